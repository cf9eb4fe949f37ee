#pragma once

// Reading the small files that discovery and the game-running guard look at,
// which belong to other programs and may be anything: a file far larger than it
// should be, a FIFO or device that would block, a link to nowhere. Nothing here
// waits for a writer or reads past its limit.

#include <cstddef>
#include <filesystem>
#include <string>

namespace velnor
{

struct LimitedRead
{
  std::string bytes;     // at most the limit
  bool complete = false; // the whole file was read
  std::string problem;   // why nothing could be read; empty when it could

  bool ok() const { return problem.empty(); }
};

/// At most limit bytes from the start of a regular file. The file is opened
/// without waiting, so a FIFO or device is refused as "not a regular file"
/// rather than blocking; a file that cannot be opened or read gives the
/// system's reason. complete says whether the file ended within the limit: a
/// file that says it is larger is not read at all (bytes empty); of one that
/// grows while it is read, or one below /proc (which all say they are empty),
/// the first limit bytes are kept.
LimitedRead ReadLimited(const std::filesystem::path& path, std::size_t limit);

} // namespace velnor

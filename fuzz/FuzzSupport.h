#pragma once

// What the three harnesses share: a private folder for the file under test,
// preferably on a memory file system so the writers' fsync costs nothing.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velnor::fuzz
{

/// The path of a file with the given name in this process's own folder.
std::string FilePath(const std::string& name);

/// Replaces the file's content with the bytes.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size);

/// The file's bytes.
std::string ReadAll(const std::string& path);

/// Stops the run, reported by libFuzzer as a crash with this input, when an
/// invariant does not hold.
void Require(bool holds, const char* what);

} // namespace velnor::fuzz

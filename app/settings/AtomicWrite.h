#pragma once

// The settings file is replaced whole, never rewritten in place, so a full disk
// or a crash during the write leaves the old file rather than half a new one.

#include <string>
#include <string_view>
#include <system_error>

namespace velnor::settings
{

/// Writes the bytes to a new file beside the target, flushes it to the disk and
/// renames it over the target. A symbolic link is followed, so the link stays
/// and the file it names is replaced; a replaced file keeps its permission bits.
/// On failure the temporary file is removed, the target is left as it was, and
/// the system's error comes back (a write that stores nothing gives "no space").
std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes);

} // namespace velnor::settings

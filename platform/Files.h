#pragma once

// C streams on paths that are UTF-8 inside the program.

#include <cstdio>
#include <string>

namespace velnor
{

/// std::fopen for the path; on Windows through the wide-character name, so any
/// name opens, not only those of the ANSI code page. Sets errno on failure.
std::FILE* OpenFile(const std::string& path, const char* mode);

} // namespace velnor

#pragma once

// Paths inside the program are byte strings: UTF-8 on Windows, the file
// system's own bytes on Linux (UTF-8 there too in practice). They become
// std::filesystem paths only here, so that Windows gets its wide-character
// names and never the ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace velnor
{

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

/// The path the bytes name.
std::filesystem::path PathFromUtf8(std::string_view path);

/// The bytes of the path, as the rest of the program keeps paths.
std::string Utf8FromPath(const std::filesystem::path& path);

/// The path of the file the bytes name, however they spell it: absolute (a
/// relative path is below the working folder), every symbolic link of the
/// part that exists followed, ".", ".." and repeated separators taken out.
/// Where the system cannot tell (no working folder), the path as given in
/// its lexical normal form.
std::string ResolvedPath(std::string_view path);

} // namespace velnor

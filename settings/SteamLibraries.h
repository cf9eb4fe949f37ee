#pragma once

// Steam keeps the list of its library folders in steamapps/libraryfolders.vdf
// below its own folder, a text in Valve's KeyValues format:
//
//   "libraryfolders"
//   {
//     "0" { "path" "/home/u/.local/share/Steam" "apps" { "2200" "..." } }
//     "1" { "path" "/mnt/games/SteamLibrary" ... }
//   }
//
// Older Steam wrote "LibraryFolders" with the paths as plain values: "1" "D:\\Steam".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// A libraryfolders.vdf larger than this is not read: real ones hold a few
/// kilobytes.
inline constexpr std::size_t MaxLibraryListSize = 1024 * 1024;

/// The library paths of a libraryfolders.vdf in the order listed: the entries
/// with a numeric name, each a path or a block holding "path"; a path that
/// holds a line break or a zero byte is left out. Quoted texts take Valve's
/// escapes (\\ for a backslash, \" for a quote). Nothing when the text is
/// not one well-formed "libraryfolders" block (names without regard to case):
/// an unclosed quote or block, a block nested deeper than a real list has, text
/// after the block.
std::optional<std::vector<std::string>> ParseLibraryFolders(std::string_view vdf);

} // namespace velnor

#pragma once

// What Serious Sam makes of a player name outside the name's own drawing: its
// menus and the server list show the name undecorated, by rules of their own
// that differ from StripTags, and the name ends at its first zero byte.

#include <string>
#include <string_view>

namespace velnor
{

/// The name as far as the game reads it: up to its first zero byte.
std::string_view SamStoredName(std::string_view name);

/// The name as the game's menus and server list show it, cut at its first zero
/// byte:
/// - "^c" with the 6 bytes after it, "^a" and "^f" with the 2 after them, and
///   "^b", "^i", "^r", "^C", "^B", "^I", "^F", "^A" and "^o" are taken out (arguments as
///   far as the name goes: the flash tag takes two, so "^fSlow" shows "ow");
/// - "^^" shows as one caret, so "^^b" shows "^b";
/// - a caret before any other byte, and a caret at the end, stay visible, so
///   "^xA" shows "^xA".
std::string SamUndecorated(std::string_view name);

} // namespace velnor

#pragma once

// The folder Enemy Territory and ET: Legacy make for a profile, from the name
// the player gives it.

#include "games/Games.h"

#include <string>
#include <string_view>

namespace velnor
{

/// The folder below <gameFolder>/profiles that the game makes for a profile of
/// this name: the name without its colour codes (by the game's rule), without
/// bytes outside 0x20 to 0x7E and the characters of profileFolderDrops, and
/// without leading dots. Empty when nothing is left.
std::string ProfileFolderName(std::string_view name, Game game);

} // namespace velnor

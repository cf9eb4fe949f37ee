#pragma once

// The game of a config file, told by its name, and what the checks ask of the
// table of games.

#include "games/Games.h"

#include <optional>
#include <string_view>

namespace velnor
{

/// The game's short name on the command line: q3a, q3ta, rtcw, sam ...
std::string_view GameKey(Game game);

/// The game's title as the window shows it.
std::string_view GameTitle(Game game);

/// True for the games that keep the name in a config file.
bool IsQuake3Engine(Game game);

/// The Quake III engine game a config file belongs to, told by its name as the
/// games name their files: wolfconfig_mp.cfg is Return to Castle Wolfenstein,
/// q3config.cfg in a folder named missionpack is Team Arena, any other file
/// Quake III Arena. Letters A to Z match in either case (trees copied from
/// Windows differ in case); both / and \ separate folders.
Game GameOfConfigPath(std::string_view path);

} // namespace velnor

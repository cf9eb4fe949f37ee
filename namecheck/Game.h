#pragma once

// The game of a config file, told by its place and name, and what the checks
// ask of the table of games.

#include <optional>
#include <string>
#include <string_view>

#include "games/Games.h"

namespace velnor
{

/// The game's short name on the command line: q3a, q3ta, rtcw, sam ...
std::string_view GameKey(Game game);

/// The game's title as the window shows it.
std::string_view GameTitle(Game game);

/// Every game's key, in the order of the table, joined by the separator.
std::string GameKeys(std::string_view separator);

/// True for the games that keep the name in a config file.
bool IsQuake3Engine(Game game);

/// The Quake III engine game a config file belongs to, asked of the table:
/// - a file in a game's folder (for Enemy Territory and ET: Legacy also in a
///   profile below it, <folder>/profiles/<profile>/) is that game's, whatever
///   its name: the game runs it from there (q3config.cfg and autoexec.cfg in
///   missionpack are Team Arena's, a renamed OSPwolfconfig_mp.cfg in main
///   Return to Castle Wolfenstein's, any .cfg in baseoa OpenArena's);
/// - else a file whose name ends with a game's config file name is the first
///   such game's of the table (etconfig.cfg elsewhere is Enemy Territory's);
/// - any other file is Quake III Arena's.
/// Letters A to Z match in either case (trees copied from Windows differ in
/// case); both / and \ separate folders.
Game GameOfConfigPath(std::string_view path);

/// Whether the game runs the file at start: its own config file (by name) or
/// autoexec.cfg; any other config runs only when something execs it later.
bool IsStartConfig(Game game, std::string_view path);

/// The game whose own config file, by its exact name, the path names (as the
/// game writes it when it exits): of the games with that config file name the
/// one whose folder holds it, else the first; nothing for another file.
std::optional<Game> GameWritingConfig(std::string_view path);

} // namespace velnor

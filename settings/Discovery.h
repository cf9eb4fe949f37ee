#pragma once

// Where today's installs keep the games, for a game path that neither the
// settings file nor the installers' registry keys give: the home folders the
// games' engines keep the player's files in, the folders a Linux distribution
// installs them to, the Steam libraries and the Proton prefixes of the games'
// Steam apps, as the table of games names them. Other programs' files are read
// only up to a limit and never waited on; a place that cannot be used is
// skipped and reported, never followed round a link loop.

#include "settings/HomePlaces.h"
#include "settings/Registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// Where a game path came from.
enum class PathSource
{
  None,       // no path
  Settings,   // the settings file
  Registry,   // the installers' registry keys
  Steam,      // a Steam library's app folder
  Proton,     // the installers' keys in the Proton prefix of a Steam app
  HomeFolder, // the home folder the game's engine reads its files from
  System      // a system install: the home folder its engine will keep the files in
};

/// "settings", "registry", "found: Steam", "found: Proton", "found: home
/// folder", "found: system install"; the empty text for None.
std::string_view SourceText(PathSource source);

/// A game path discovery found, ending with the separator, below which the
/// game's files lie: a folder that exists, or for a system install the home
/// folder where the game will keep them once it has run.
struct FoundPath
{
  GameLookup game;
  std::string path;
  PathSource source;
  bool holdsGameFile; // the Players folder of Serious Sam, the others' config (GameConfigPath)
};

/// A place discovery skipped: a Steam folder, library list, library or Proton
/// prefix it could not use, and why.
struct UnusablePlace
{
  std::optional<GameLookup> game; // the game it belongs to, when one does
  std::string path;
  std::string reason; // "Steam library: No such file or directory"
};

struct Discovery
{
  std::vector<FoundPath> found; // each game's paths: home folders, system installs, Steam, Proton
  std::vector<UnusablePlace> unusable;
};

/// Looks at every place for every game path of the table: the Linux and the
/// Windows home folders below the places given (the others are empty), each
/// system data folder, each Steam library and the Proton prefix of each Steam
/// app. A Serious Sam path is a folder; a Quake III engine path also needs its
/// game's folder below it (baseq3, missionpack, etmain ...), as Team Arena
/// shares its install folder with Quake III Arena and Urban Terror its home.
/// A system install stands for the game's first Linux home, which is found
/// whether or not the game has made it yet: its engine never writes below the
/// system's folders.
Discovery DiscoverGames(const HomePlaces& places);

/// The path start-up takes for the game: the first found path that holds the
/// game's file, else the first found path; nothing when there is none. Home
/// folders come first: when both a home folder and an install folder hold the
/// config, the engine reads the one in the home folder.
std::optional<FoundPath> ChooseFoundPath(const Discovery& discovery, GameLookup game);

} // namespace velnor

#pragma once

// Where today's installs keep the games, for a game path that neither the
// settings file nor the installers' registry keys give: the Steam libraries,
// the Proton prefixes of the games' Steam apps, and the home folders of the
// native Serious Sam port, ioquake3 and iortcw. Other programs' files are read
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
  HomeFolder  // the home folder the game's engine reads its files from
};

/// "settings", "registry", "found: Steam", "found: Proton", "found: home
/// folder"; the empty text for None.
std::string_view SourceText(PathSource source);

/// A game path discovery found: a folder that exists, ending with the
/// separator, below which the game's files lie.
struct FoundPath
{
  GameLookup game;
  std::string path;
  PathSource source;
  bool holdsGameFile; // the Players folder of Serious Sam, the config of the others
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
  std::vector<FoundPath> found; // each game's paths: home folders, Steam, Proton
  std::vector<UnusablePlace> unusable;
};

/// Looks at every place for every game. A Serious Sam path is a folder; a Quake
/// III engine path also needs its game's folder below it (baseq3, missionpack or
/// main), as Team Arena shares its install folder with Quake III Arena.
Discovery DiscoverGames(const HomePlaces& places);

/// The path start-up takes for the game: the first found path that holds the
/// game's file, else the first found path; nothing when there is none. Home
/// folders come first: when both a home folder and an install folder hold the
/// config, the engine reads the one in the home folder.
std::optional<FoundPath> ChooseFoundPath(const Discovery& discovery, GameLookup game);

} // namespace velnor

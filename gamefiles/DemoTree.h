#pragma once

// A small game tree in the shape the games write, for trying the window and for
// tests without any game installed: two Serious Sam Encounters with a few
// profiles and controls files, and the config of every Quake III engine game of
// the table, in a profile where the game keeps profiles.

#include "games/Games.h"

#include <array>
#include <string>

namespace velnor
{

/// Where WriteDemoTree puts each game path, in GameLookup order; each ends with
/// the separator.
struct DemoGamePaths
{
  std::array<std::string, std::size(AllGameLookups)> paths;

  const std::string& operator[](GameLookup game) const
  {
    return paths[static_cast<std::size_t>(game)];
  }
};

/// Writes the demo tree below the directory (created when missing) and returns
/// the game paths in it: SeriousSam/ and SeriousSamSE/ for the two Encounters,
/// a folder named after its key (q3a/, et/ ...) for every other game. Existing
/// files of the tree are replaced through the safe writer (SafeFile.h), which
/// raises IoError where it refuses one.
DemoGamePaths WriteDemoTree(const std::string& directory);

/// The bytes of a profile as the game writes it: "PLC4", the name with its
/// length, an empty team, a player GUID and the appearance block.
std::string DemoProfileBytes(const std::string& name, unsigned char guidSeed);

} // namespace velnor

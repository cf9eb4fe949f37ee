#pragma once

// A small game tree in the shape the games write, for trying the window and for
// tests without any game installed: two Serious Sam Encounters with a few
// profiles and controls files, and the three Quake III engine configs.

#include <string>

namespace velnor
{

/// Where WriteDemoTree puts each game, relative to its directory; each ends with "/".
struct DemoGamePaths
{
  std::string firstEncounter;
  std::string secondEncounter;
  std::string quake3;
  std::string teamArena;
  std::string wolfenstein;
};

/// Writes the demo tree below the directory (created when missing) and returns
/// the game paths in it. Existing files of the tree are replaced through the
/// safe writer (SafeFile.h), which raises IoError where it refuses one.
DemoGamePaths WriteDemoTree(const std::string& directory);

/// The bytes of a profile as the game writes it: "PLC4", the name with its
/// length, an empty team, a player GUID and the appearance block.
std::string DemoProfileBytes(const std::string& name, unsigned char guidSeed);

} // namespace velnor

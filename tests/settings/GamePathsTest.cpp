/*
 * Checks how the path of a game's file is put together from a game path, and that on Linux the
 * names are matched with those on disk whatever their case. The functions look at the disk when
 * they are called, so the files have to be written before a path is built.
 */
#include "settings/GamePaths.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velnor
{
namespace
{

using test::TempDir;

// A relative path written with "/" as this system writes it.
std::string Native(std::string path)
{
  // Needed because the paths are compared as text, and "/" would not equal the separator Windows
  // uses.
  std::replace(path.begin(), path.end(), '/', PathSeparator);
  return path;
}

TEST(GamePaths, NamesTheGameFilesBelowAGamePath)
{
  const TempDir dir;
  const std::string root = Utf8FromPath(dir.path()) + PathSeparator;
  EXPECT_EQ(ProfilePath(root, 3), root + Native("Players/Player3.plr"));
  EXPECT_EQ(ControlsPath(root, 7), root + Native("Controls/controls7.ctl"));
  // Each game keeps its config in a game folder of its own, so one game path can serve several
  // games.
  const struct
  {
    Game game;
    const char* config;
  } configs[] = {
    {Game::Quake3Arena,    "baseq3/q3config.cfg"},
    {Game::TeamArena,      "missionpack/q3config.cfg"},
    {Game::Wolfenstein,    "main/wolfconfig_mp.cfg"},
    {Game::OpenArena,      "baseoa/q3config.cfg"},
    {Game::EnemyTerritory, "etmain/etconfig.cfg"}, // no profile yet
    {Game::EtLegacy,       "legacy/etconfig.cfg"},
    {Game::UrbanTerror,    "q3ut4/q3config.cfg"},
    {Game::WorldOfPadman,  "wop/wopconfig.cfg"},
  };
  for (const auto& c : configs)
  {
    EXPECT_EQ(GameConfigPath(root, c.game), root + Native(c.config)) << c.config;
  }
  // Serious Sam has numbered profile and controls files instead of one config, so asking for its
  // config is a caller's error.
  EXPECT_THROW(GameConfigPath(root, Game::SeriousSam), std::invalid_argument);
  EXPECT_EQ(ProfilePath("", 0), Native("Players/Player0.plr"));
  // A game path is a prefix: without a closing separator the name is glued on.
  EXPECT_EQ(ProfilePath(root + "sam", 0), root + Native("samPlayers/Player0.plr"));
}

// Each part of a path is matched by itself: Player5.plr does not exist, so its name stays as
// asked, but the folder is still found as PLAYERS.
TEST(GamePaths, FindsFilesWhoseNamesDifferInCase)
{
#ifdef _WIN32
  GTEST_SKIP() << "Windows file systems find names whatever their case by themselves";
#endif
  const TempDir dir;
  dir.Write("sam/PLAYERS/player0.PLR", "");
  dir.Write("q3/BaseQ3/Q3CONFIG.cfg", "");
  dir.Write("q3/main/wolfconfig_mp.cfg", "");
  dir.Write("q3/MAIN/wolfconfig_mp.cfg", "");
  dir.Write("q3/missionpack/q3config.cfg", "");
  dir.Write("q3/MissionPack/Q3Config.cfg", "");
  dir.Write("q3/MISSIONPACK/Q3Config.cfg", "");
  const std::string sam = dir.path().string() + "/sam/";
  const std::string q3 = dir.path().string() + "/q3/";
  // The paths are worked out while this table is built, after the files above were written.
  const struct
  {
    const char* name;
    std::string path;
    std::string expected;
  } cases[] = {
    {"every name in another case", ProfilePath(sam, 0),  sam + "PLAYERS/player0.PLR"},
    {"missing file keeps its name", ProfilePath(sam, 5), sam + "PLAYERS/Player5.plr"},
    {"missing folder",             ControlsPath(sam, 2), sam + "Controls/controls2.ctl"},
    {"folder and file", GameConfigPath(q3, Game::Quake3Arena), q3 + "BaseQ3/Q3CONFIG.cfg"},
    {"exact case wins", GameConfigPath(q3, Game::Wolfenstein), q3 + "main/wolfconfig_mp.cfg"},
    {"exact path wins", GameConfigPath(q3, Game::TeamArena),   q3 + "missionpack/q3config.cfg"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.path, c.expected) << c.name;
  }
  // Of several names that differ only in case, the first in byte order.
  EXPECT_EQ(GameFilePath(q3, {"missionPACK", "Q3Config.cfg"}), q3 + "MISSIONPACK/Q3Config.cfg");
}

} // namespace
} // namespace velnor

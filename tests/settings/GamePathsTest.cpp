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
  std::replace(path.begin(), path.end(), '/', PathSeparator);
  return path;
}

TEST(GamePaths, NamesTheGameFilesBelowAGamePath)
{
  const TempDir dir;
  const std::string root = Utf8FromPath(dir.path()) + PathSeparator;
  EXPECT_EQ(ProfilePath(root, 3), root + Native("Players/Player3.plr"));
  EXPECT_EQ(ControlsPath(root, 7), root + Native("Controls/controls7.ctl"));
  EXPECT_EQ(Q3ConfigPath(root, 0), root + Native("baseq3/q3config.cfg"));
  EXPECT_EQ(Q3ConfigPath(root, 1), root + Native("missionpack/q3config.cfg"));
  EXPECT_EQ(Q3ConfigPath(root, 2), root + Native("main/wolfconfig_mp.cfg"));
  EXPECT_THROW(Q3ConfigPath(root, 3), std::out_of_range);
  EXPECT_EQ(ProfilePath("", 0), Native("Players/Player0.plr"));
  // A game path is a prefix: without a closing separator the name is glued on.
  EXPECT_EQ(ProfilePath(root + "sam", 0), root + Native("samPlayers/Player0.plr"));
}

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
  const struct
  {
    const char* name;
    std::string path;
    std::string expected;
  } cases[] = {
    {"every name in another case", ProfilePath(sam, 0),   sam + "PLAYERS/player0.PLR"},
    {"missing file keeps its name", ProfilePath(sam, 5),  sam + "PLAYERS/Player5.plr"},
    {"missing folder",             ControlsPath(sam, 2),  sam + "Controls/controls2.ctl"},
    {"folder and file",            Q3ConfigPath(q3, 0),   q3 + "BaseQ3/Q3CONFIG.cfg"},
    {"exact case wins",            Q3ConfigPath(q3, 2),   q3 + "main/wolfconfig_mp.cfg"},
    {"exact path wins",            Q3ConfigPath(q3, 1),   q3 + "missionpack/q3config.cfg"},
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

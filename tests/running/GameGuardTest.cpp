#include "running/GameGuard.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

struct ProcessCase
{
  const char* name;
  std::optional<GameFamily> game;
};

TEST(GameOfProcess, KnowsTheGamesAndTheirEnginesWhateverTheirBuild)
{
  const ProcessCase cases[] = {
    {"SeriousSam.exe",      GameFamily::SeriousSam},
    {"SeriousSam",          GameFamily::SeriousSam},
    {"serioussamse",        GameFamily::SeriousSam},
    {"ssam-tfe",            GameFamily::SeriousSam},
    {"QUAKE3.EXE",          GameFamily::Quake3},
    {"quake3.x86",          GameFamily::Quake3},
    {"ioquake3.x86_64",     GameFamily::Quake3},
    {"ioquake3.x86_64.exe", GameFamily::Quake3},
    {"ioquake3.aarch64",    GameFamily::Quake3},
    {"quake3e.x64.exe",     GameFamily::Quake3},
    {"WolfMP.exe",          GameFamily::Wolfenstein},
    {"iowolfmp.i386",       GameFamily::Wolfenstein},
    {"quake3config",        std::nullopt},
    {"ioq3ded.x86_64",      std::nullopt},
    {"quake3.x86_64.x86",   std::nullopt},
    {"WolfSP.exe",          std::nullopt},
    {"serioussam.sh",       std::nullopt},
    {"",                    std::nullopt},
  };
  for (const ProcessCase& c : cases)
  {
    EXPECT_EQ(GameOfProcess({1, {"bash", c.name}}), c.game) << c.name;
  }
  EXPECT_EQ(GameOfProcess({1, {}}), std::nullopt);
}

struct FileCase
{
  const char* path;
  std::optional<Game> game;
};

TEST(GameOfFile, TellsTheGameThatRewritesTheFile)
{
  const FileCase cases[] = {
    {"/g/Players/Player0.plr",            Game::SeriousSam},
    {"CONTROLS0.CTL",                     Game::SeriousSam},
    {"/g/baseq3/q3config.cfg",            Game::Quake3Arena},
    {"/g/osp/Q3Config.cfg",               Game::Quake3Arena},
    {"q3config.cfg",                      Game::Quake3Arena},
    {"/g/MissionPack/q3config.cfg",       Game::TeamArena},
    {"C:\\Q3\\missionpack\\q3config.cfg", Game::TeamArena},
    {"/g/main/wolfconfig_mp.cfg",         Game::Wolfenstein},
    {"/g/baseq3/autoexec.cfg",            std::nullopt},
    {"/g/main/wolfconfig.cfg",            std::nullopt},
    {"/g/Players/Player0.plr_Backup",     std::nullopt},
  };
  for (const FileCase& c : cases)
  {
    EXPECT_EQ(GameOfFile(c.path), c.game) << c.path;
  }
}

TEST(CheckGameRunning, AsksOnlyWhenTheGameOfTheFileRuns)
{
  const std::vector<RunningProcess> processes = {{10, {"bash"}}, {11, {"wine64", "WolfMP.exe"}}};
  EXPECT_EQ(CheckGameRunning("/g/main/wolfconfig_mp.cfg", processes),
            "Return to Castle Wolfenstein is running. It rewrites this file when it exits, so "
            "this change would be lost. Save anyway?");
  EXPECT_EQ(CheckGameRunning("/g/baseq3/q3config.cfg", processes), std::nullopt);
  // Team Arena runs in the programs of Quake III Arena.
  EXPECT_EQ(CheckGameRunning("/g/missionpack/q3config.cfg", {{12, {"quake3.exe"}}}),
            "Quake III Team Arena is running. It rewrites this file when it exits, so this "
            "change would be lost. Save anyway?");
  EXPECT_EQ(CheckGameRunning("/g/main/notes.cfg", processes), std::nullopt);
  EXPECT_EQ(CheckGameRunning("/g/main/wolfconfig_mp.cfg", {}), std::nullopt);
}

// The guard looks at the file a write lands in: a link of another name to a
// game's file is guarded as that file, and a game's file that is a link is
// rewritten by the game through it.
TEST(CheckGameRunning, FollowsLinksToTheFileTheWriteLandsIn)
{
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links are Linux's; Windows refuses to write through one";
#else
  namespace fs = std::filesystem;
  const test::TempDir dir;
  dir.Write("baseq3/q3config.cfg", "");
  dir.Write("missionpack/q3config.cfg", "");
  dir.Write("Players/Player0.plr", "");
  dir.Write("baseq3/notes.cfg", "");
  dir.Write("elsewhere/any.cfg", "");
  const fs::path root = dir.path();
  fs::create_symlink("q3config.cfg", root / "baseq3/my.cfg");
  fs::create_symlink("my.cfg", root / "baseq3/hop.cfg");
  fs::create_symlink("../missionpack/q3config.cfg", root / "baseq3/ta.cfg");
  fs::create_symlink(root / "Players/Player0.plr", root / "current");
  fs::create_symlink("notes.cfg", root / "baseq3/other.cfg");
  fs::create_symlink("../elsewhere/any.cfg", root / "missionpack/q3config.cfg.link");
  fs::create_symlink("loop.cfg", root / "baseq3/loop.cfg");
  const std::vector<RunningProcess> running = {{12, {"quake3.exe"}}, {13, {"SeriousSam.exe"}}};
  const FileCase cases[] = {
    {"baseq3/my.cfg",                 Game::Quake3Arena},
    {"baseq3/hop.cfg",                Game::Quake3Arena},
    {"baseq3/ta.cfg",                 Game::TeamArena},
    {"current",                       Game::SeriousSam},
    {"baseq3/other.cfg",              std::nullopt},
    {"missionpack/q3config.cfg.link", std::nullopt},
    {"baseq3/loop.cfg",               std::nullopt},
  };
  for (const FileCase& c : cases)
  {
    const auto question = CheckGameRunning((root / c.path).string(), running);
    EXPECT_EQ(question.has_value(), c.game.has_value()) << c.path;
    if (question && c.game)
    {
      EXPECT_TRUE(question->starts_with(std::string(GameTitle(*c.game)) + " is running"))
        << c.path << ": " << *question;
    }
  }
  // A game's file that is itself a link is rewritten through it.
  fs::remove(root / "baseq3/q3config.cfg");
  fs::create_symlink("../elsewhere/any.cfg", root / "baseq3/q3config.cfg");
  EXPECT_TRUE(CheckGameRunning((root / "baseq3/q3config.cfg").string(), running).has_value());
#endif
}

} // namespace
} // namespace velnor

#include "running/GameGuard.h"

#include <gtest/gtest.h>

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
    {"/g/baseoa/q3config.cfg",            Game::OpenArena},
    {"/g/legacy/profiles/Me/etconfig.cfg", Game::EtLegacy},
    {"/g/wop/wopconfig.cfg",              Game::WorldOfPadman},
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

} // namespace
} // namespace velnor

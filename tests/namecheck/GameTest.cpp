// The games by their short names, and the game of a config file by its name.

#include "namecheck/Game.h"

#include <gtest/gtest.h>
#include <string>

namespace velnor
{
namespace
{

TEST(GameKey, NamesEveryGameAndReadsItBack)
{
  for (const Game game : {Game::Quake3Arena, Game::TeamArena, Game::Wolfenstein, Game::SeriousSam})
  {
    EXPECT_EQ(GameOfKey(GameKey(game)), game) << GameKey(game);
  }
  EXPECT_EQ(GameKey(Game::Wolfenstein), "rtcw");
  EXPECT_EQ(GameKeys("|"), "q3a|q3ta|rtcw|oa|et|etl|urt|wop|sam");
  EXPECT_EQ(GameOfKey("Q3A"), std::nullopt);
  EXPECT_EQ(GameOfKey(""), std::nullopt);
  EXPECT_TRUE(IsQuake3Engine(Game::TeamArena));
  EXPECT_FALSE(IsQuake3Engine(Game::SeriousSam));
}

TEST(GameOfConfigPath, TellsTheGameByTheFolderAndTheFileName)
{
  const std::pair<std::string, Game> cases[] = {
      {"/games/rtcw/main/wolfconfig_mp.cfg", Game::Wolfenstein},
      {"WOLFCONFIG_MP.CFG", Game::Wolfenstein},
      {"/games/q3/missionpack/q3config.cfg", Game::TeamArena},
      {"C:\\Quake3\\MissionPack\\Q3Config.cfg", Game::TeamArena},
      {"/games/q3/baseq3/q3config.cfg", Game::Quake3Arena},
      {"/games/q3/missionpack/autoexec.cfg", Game::TeamArena},
      {"/games/q3/missionpack2/q3config.cfg", Game::Quake3Arena},
      {"missionpack/", Game::Quake3Arena},
      {"q3config.cfg", Game::Quake3Arena},
      {"", Game::Quake3Arena},
      // The games of the table by their folders and file names.
      {"/g/main/OSPwolfconfig_mp.cfg", Game::Wolfenstein},
      {"/g/baseoa/q3config.cfg", Game::OpenArena},
      {"/home/me/.q3a/q3ut4/q3config.cfg", Game::UrbanTerror},
      {"/g/wop/wopconfig.cfg", Game::WorldOfPadman},
      {"wopconfig.cfg", Game::WorldOfPadman},
      {"/g/etmain/profiles/Me/etconfig.cfg", Game::EnemyTerritory},
      {"C:\\ET\\ETMAIN\\profiles\\Me\\ETCONFIG.CFG", Game::EnemyTerritory},
      {"/g/legacy/profiles/Me/etconfig.cfg", Game::EtLegacy},
      {"/g/legacy/etconfig.cfg", Game::EtLegacy},
      {"/g/etpro/profiles/Me/etconfig.cfg", Game::EnemyTerritory},
      {"/g/legacy/me/etconfig.cfg", Game::EnemyTerritory},
      // A file in a game's folder is that game's, whatever its name.
      {"/g/baseoa/autoexec.cfg", Game::OpenArena},
      {"/g/main/my.cfg", Game::Wolfenstein},
      {"/g/Q3UT4/autoexec.cfg", Game::UrbanTerror},
      {"/g/etmain/profiles/Me/autoexec.cfg", Game::EnemyTerritory},
      {"/g/legacy/profiles/Me/other.cfg", Game::EtLegacy},
      {"/g/baseq3/wolfconfig_mp.cfg", Game::Quake3Arena},
      {"/g/wop/x/autoexec.cfg", Game::Quake3Arena},
  };
  for (const auto& [path, game] : cases)
  {
    EXPECT_EQ(GameOfConfigPath(path), game) << path;
  }
}

TEST(GameWritingConfig, TellsTheGameOnlyOfItsOwnConfigFile)
{
  const std::pair<std::string, std::optional<Game>> cases[] = {
      {"/g/baseq3/Q3Config.cfg", Game::Quake3Arena},
      {"/g/baseoa/q3config.cfg", Game::OpenArena},
      {"/g/legacy/profiles/Me/etconfig.cfg", Game::EtLegacy},
      {"/g/wop/wopconfig.cfg", Game::WorldOfPadman},
      {"/g/baseq3/wopconfig.cfg", Game::WorldOfPadman},
      {"/g/main/OSPwolfconfig_mp.cfg", std::nullopt},
      {"/g/baseq3/autoexec.cfg", std::nullopt},
      {"/g/Players/Player0.plr", std::nullopt},
  };
  for (const auto& [path, game] : cases)
  {
    EXPECT_EQ(GameWritingConfig(path), game) << path;
  }
}

} // namespace
} // namespace velnor

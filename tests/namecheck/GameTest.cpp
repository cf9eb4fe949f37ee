// The games by their short names, and the game of a config file by its name.

#include "namecheck/Game.h"

#include <gtest/gtest.h>
#include <string>

namespace velnor
{
namespace
{

// The joined list fixes both the spelling of the keys and their order, and the usage text of
// velnor-cli shows the same list. A new game or a changed order has to be carried through to both
// tests.
TEST(GameKey, NamesEveryGameAndReadsItBack)
{
  for (const Game game : {Game::Quake3Arena, Game::TeamArena, Game::Wolfenstein, Game::SeriousSam})
  {
    EXPECT_EQ(GameOfKey(GameKey(game)), game) << GameKey(game);
  }
  EXPECT_EQ(GameKey(Game::Wolfenstein), "rtcw");
  EXPECT_EQ(GameKeys("|"), "q3a|q3ta|rtcw|oa|et|etl|urt|wop|sam");
  // Keys are compared with their case. An unknown or empty key gives no game at all, unlike
  // GameOfConfigPath, which falls back to Quake3Arena.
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
      // A mod folder right below a game's home is that game's.
      {"/home/me/.local/share/OpenArena/rat/q3config.cfg", Game::OpenArena},
      {"/home/me/.openarena/rat/autoexec.cfg", Game::OpenArena},
      {"C:\\Users\\me\\AppData\\Roaming\\OpenArena\\rat\\q3config.cfg", Game::OpenArena},
      {"/home/me/.etwolf/etpro/profiles/Me/etconfig.cfg", Game::EnemyTerritory},
      {"/home/me/.etwolf/jaymod/etconfig.cfg", Game::EnemyTerritory},
      {"/home/me/.etlegacy/etpro/profiles/Me/etconfig.cfg", Game::EtLegacy},
      {"/home/me/.etlegacy/legacy/profiles/Me/etconfig.cfg", Game::EtLegacy},
      {"C:\\Users\\me\\Documents\\ETLegacy\\nq\\profiles\\Me\\etconfig.cfg", Game::EtLegacy},
      {"/home/me/.q3a/osp/q3config.cfg", Game::Quake3Arena},
      {"/home/me/.q3a/q3ut4/q3config.cfg", Game::UrbanTerror},
      {"/home/me/.urbanterror/q3ut4/q3config.cfg", Game::UrbanTerror},
      {"/home/me/.urbanterror/mymod/q3config.cfg", Game::UrbanTerror},
      {"/home/me/.local/share/worldofpadman/wop_mod/wopconfig.cfg", Game::WorldOfPadman},
      {"/home/me/.wolf/osp/wolfconfig_mp.cfg", Game::Wolfenstein},
      {"/home/me/.openarena/rat/sub/q3config.cfg", Game::Quake3Arena},
      // Enemy Territory's well-known mods wherever they lie, and a folder
      // named as a config file.
      {"/games/et/etpro/profiles/Me/etconfig.cfg", Game::EnemyTerritory},
      {"/games/et/noquarter/autoexec.cfg", Game::EnemyTerritory},
      {"/games/et/silent/x.cfg", Game::EnemyTerritory},
      {"/repo/etconfig/autoexec.cfg", Game::EnemyTerritory},
      {"/repo/wopconfig/autoexec.cfg", Game::WorldOfPadman},
  };
  // The rows also settle which rule wins when several fit. A game's own folder beats the home
  // around it, so .q3a/q3ut4 is UrbanTerror's, and the home beats a well-known mod folder, so
  // etpro below .etlegacy is EtLegacy's while elsewhere it is EnemyTerritory's. A home reaches
  // just one folder down: in .openarena/rat/sub the file name q3config.cfg is all that is left,
  // and it gives Quake3Arena.
  for (const auto& [path, game] : cases)
  {
    EXPECT_EQ(GameOfConfigPath(path), game) << path;
  }
}

// The answer depends on the game passed in as well as on the file name: q3config.cfg starts
// OpenArena but not WorldOfPadman, whose own file is wopconfig.cfg. The name is compared without
// regard to case, and a file kept for other uses below the game's folder is not a start config.
TEST(IsStartConfig, TheGamesConfigAndAutoexecRunAtStart)
{
  EXPECT_TRUE(IsStartConfig(Game::OpenArena, "/g/baseoa/Q3CONFIG.cfg"));
  EXPECT_TRUE(IsStartConfig(Game::OpenArena, "/g/baseoa/autoexec.cfg"));
  EXPECT_TRUE(IsStartConfig(Game::WorldOfPadman, "wopconfig.cfg"));
  EXPECT_FALSE(IsStartConfig(Game::WorldOfPadman, "q3config.cfg"));
  EXPECT_FALSE(IsStartConfig(Game::Quake3Arena, "/g/baseq3/names/teams/borg.cfg"));
}

// This is narrower than GameOfConfigPath. An autoexec.cfg or OSPwolfconfig_mp.cfg has a game there
// but gives none here, because only the exact name of a game's own config counts. Where several
// games share a name, as with q3config.cfg, the folder or home still tells them apart.
TEST(GameWritingConfig, TellsTheGameOnlyOfItsOwnConfigFile)
{
  // In the wopconfig.cfg row below baseq3 the file name wins over the folder, the reverse of what
  // GameOfConfigPath does with wolfconfig_mp.cfg in the same folder.
  const std::pair<std::string, std::optional<Game>> cases[] = {
      {"/g/baseq3/Q3Config.cfg", Game::Quake3Arena},
      {"/g/baseoa/q3config.cfg", Game::OpenArena},
      {"/g/legacy/profiles/Me/etconfig.cfg", Game::EtLegacy},
      {"/g/wop/wopconfig.cfg", Game::WorldOfPadman},
      {"/g/baseq3/wopconfig.cfg", Game::WorldOfPadman},
      {"/g/main/OSPwolfconfig_mp.cfg", std::nullopt},
      {"/g/baseq3/autoexec.cfg", std::nullopt},
      {"/g/Players/Player0.plr", std::nullopt},
      {"/home/me/.openarena/rat/q3config.cfg", Game::OpenArena},
      {"/home/me/.etwolf/etpro/profiles/Me/etconfig.cfg", Game::EnemyTerritory},
      {"/home/me/.openarena/rat/autoexec.cfg", std::nullopt},
  };
  for (const auto& [path, game] : cases)
  {
    EXPECT_EQ(GameWritingConfig(path), game) << path;
  }
}

} // namespace
} // namespace velnor

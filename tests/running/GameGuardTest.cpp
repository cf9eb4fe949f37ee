/*
 * Tests how a running program and a file path are each matched to a game, and how CheckGameRunning
 * joins the two into the question asked before a save. The processes are built by hand as id,
 * names and arguments, so no game has to run. Empty arguments and std::nullopt differ throughout:
 * the first is a command line known to hold no arguments, the second one that could not be read,
 * which leaves every game of the program's kind possible. Most tests are tables whose rows carry
 * the expected game, with std::nullopt for none.
 */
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

using Arguments = std::vector<std::string>;

struct ProgramCase
{
  // Also printed when the row fails, to tell which one it was.
  const char* name;
  std::optional<Game> game;
};

TEST(GameOfProcess, KnowsTheGamesProgramsWhateverTheirBuild)
{
  // Case does not matter, and a build's ending is taken off before the name is compared:
  // ioquake3.x86_64.exe loses .exe, then .x86_64, and leaves ioquake3. What is left must match as
  // a whole, so quake3config is no game, and quake3.x86_64.x86 with its two processor endings is
  // none either.
  const ProgramCase cases[] = {
    {"SeriousSam.exe",        Game::SeriousSam},
    {"SeriousSam",            Game::SeriousSam},
    {"serioussamse",          Game::SeriousSam},
    {"ssam-tfe",              Game::SeriousSam},
    {"QUAKE3.EXE",            Game::Quake3Arena},
    {"quake3.x86",            Game::Quake3Arena},
    {"ioquake3.x86_64",       Game::Quake3Arena},
    {"ioquake3.x86_64.exe",   Game::Quake3Arena},
    {"ioquake3.aarch64",      Game::Quake3Arena},
    {"quake3e.x64.exe",       Game::Quake3Arena},
    {"WolfMP.exe",            Game::Wolfenstein},
    {"iowolfmp.i386",         Game::Wolfenstein},
    {"openarena.x86_64",      Game::OpenArena},
    {"ET.exe",                Game::EnemyTerritory},
    {"etl.x86_64",            Game::EtLegacy},
    {"Quake3-UrT.x86_64",     Game::UrbanTerror},
    {"wop.exe",               Game::WorldOfPadman},
    {"ioq3ded.x86_64",        std::nullopt}, // a dedicated server
    {"oa_ded.x86_64",         std::nullopt},
    {"etlded",                std::nullopt},
    {"quake3config",          std::nullopt},
    {"quake3.x86_64.x86",     std::nullopt},
    {"WolfSP.exe",            std::nullopt},
    {"serioussam.sh",         std::nullopt},
    {"",                      std::nullopt},
  };
  for (const ProgramCase& c : cases)
  {
    // The tested name stands second, after one that is no game's, so a match has to be found
    // beyond the first name. The arguments are known and empty, which leaves the name alone to
    // decide.
    EXPECT_EQ(GameOfProcess({1, {"bash", c.name}, Arguments{}}), c.game) << c.name;
  }
  // A process without a single name has no game; the row with the empty name above still has bash
  // beside it.
  EXPECT_EQ(GameOfProcess({1, {}, Arguments{}}), std::nullopt);
}

struct ArgumentsCase
{
  // Only a label for the failure message; the process gets its name from program.
  const char* name;
  const char* program;
  Arguments arguments;
  std::optional<Game> game;
};

TEST(GameOfProcess, TheArgumentsChooseTheGameFolderAndTheServer)
{
  // Settings count when given as +set, a name and a value, and a later one replaces an earlier
  // one: fs_game missionpack followed by fs_game baseq3 ends as Quake III Arena. A folder that
  // belongs to no other game, such as osp or excessiveplus, leaves the game that the program and
  // com_basegame chose. A dedicated value of 1 or 2 makes the process a server, which has no game,
  // whatever else is set; 0 does not.
  const ArgumentsCase cases[] = {
    // What Debian's /usr/games/openarena runs.
    {"OpenArena in ioquake3", "ioquake3",
     {"+set", "com_basegame", "baseoa", "+set", "fs_basepath", "/usr/lib/openarena", "+set",
      "com_homepath", ".openarena"},
     Game::OpenArena},
    {"Team Arena", "quake3.exe", {"+set", "fs_game", "missionpack"}, Game::TeamArena},
    {"in one argument", "quake3.exe", {"+set fs_game missionpack"}, Game::TeamArena},
    {"quoted", "quake3.exe", {"+set", "fs_game", "\"MissionPack\""}, Game::TeamArena},
    {"a mod keeps the game", "quake3.exe", {"+set", "fs_game", "osp"}, Game::Quake3Arena},
    {"a mod of OpenArena", "ioquake3",
     {"+set", "com_basegame", "baseoa", "+set", "fs_game", "excessiveplus"}, Game::OpenArena},
    {"the last setting wins", "ioquake3",
     {"+set", "fs_game", "missionpack", "+set", "fs_game", "baseq3"}, Game::Quake3Arena},
    {"Urban Terror in ioquake3", "ioquake3", {"+set", "fs_game", "q3ut4"}, Game::UrbanTerror},
    {"the legacy mod of Enemy Territory", "et", {"+set", "fs_game", "legacy"}, Game::EtLegacy},
    {"set alone counts", "quake3.exe", {"+seta", "fs_game", "missionpack"}, Game::Quake3Arena},
    {"other commands", "quake3.exe", {"+connect", "x", "+map", "q3dm17"}, Game::Quake3Arena},
    // What Debian's openarena-server and its service run.
    {"OpenArena's server", "ioq3ded",
     {"+set", "com_basegame", "baseoa", "+set", "com_homepath", "server.oa", "+exec",
      "etc/openarena-server/server.cfg"},
     std::nullopt},
    {"a client program as a server", "ioquake3", {"+set", "dedicated", "1"}, std::nullopt},
    {"an internet server", "etl", {"+set", "dedicated", "2", "+set", "fs_game", "legacy"},
     std::nullopt},
    {"no server", "quake3", {"+set", "dedicated", "0"}, Game::Quake3Arena},
    // Under Wine the arguments start with the Windows program's path.
    {"under Wine", "quake3.exe", {"C:\\Quake3\\quake3.exe", "+set", "fs_game", "missionpack"},
     Game::TeamArena},
  };
  for (const ArgumentsCase& c : cases)
  {
    EXPECT_EQ(GameOfProcess({1, {c.program}, c.arguments}), c.game) << c.name;
  }
}

TEST(MayRewriteFilesOf, AProgramWhoseArgumentsAreUnknownMayPlayAnyGameOfItsKind)
{
  // With std::nullopt the program could have been started with any fs_game or com_basegame, so the
  // answer leans towards asking: a needless question costs less than a lost change.
  const RunningProcess quake3 = {1, {"quake3.exe"}, std::nullopt};
  EXPECT_TRUE(MayRewriteFilesOf(quake3, Game::Quake3Arena));
  EXPECT_TRUE(MayRewriteFilesOf(quake3, Game::TeamArena));
  // Enemy Territory has programs of its own, yet it counts as the same kind as Quake III Arena
  // here; Serious Sam, below, does not.
  EXPECT_TRUE(MayRewriteFilesOf(quake3, Game::EnemyTerritory));
  EXPECT_FALSE(MayRewriteFilesOf(quake3, Game::SeriousSam));
  // A dedicated server is known by its name alone, so missing arguments do not make it a possible
  // game.
  EXPECT_FALSE(MayRewriteFilesOf({2, {"ioq3ded"}, std::nullopt}, Game::Quake3Arena));
  EXPECT_TRUE(MayRewriteFilesOf({3, {"SeriousSam.exe"}, std::nullopt}, Game::SeriousSam));

  // Known arguments say which game.
  const RunningProcess teamArena = {4, {"quake3.exe"}, Arguments{"+set", "fs_game", "missionpack"}};
  EXPECT_TRUE(MayRewriteFilesOf(teamArena, Game::TeamArena));
  // The same program as quake3 above, but now fs_game is known, and the answer narrows from the
  // whole kind to one game.
  EXPECT_FALSE(MayRewriteFilesOf(teamArena, Game::Quake3Arena));
}

// A file and the game that rewrites it, std::nullopt if none does. The test of links further down
// uses it too, with paths relative to its temporary folder.
struct FileCase
{
  const char* path;
  std::optional<Game> game;
};

TEST(GameOfFile, TellsTheGameThatRewritesTheFile)
{
  // The file's whole name decides, in any case, so Player0.plr_Backup and q3config_server.cfg are
  // no game's files. For q3config.cfg the folder matters as well: missionpack makes it Team
  // Arena's, while baseq3, osp or no folder at all give Quake III Arena. Backslashes separate
  // folders too, on every platform.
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
    {"/g/baseoa/q3config_server.cfg",     std::nullopt},
  };
  for (const FileCase& c : cases)
  {
    EXPECT_EQ(GameOfFile(c.path), c.game) << c.path;
  }
  // The other games' configs are configs too; GameOfConfigPath tells whose.
  for (const char* path : {"/g/etmain/profiles/Bob/etconfig.cfg", "/g/wop/wopconfig.cfg"})
  {
    // The expected game comes from GameOfConfigPath, so what is checked is that the two functions
    // agree on these paths.
    EXPECT_EQ(GameOfFile(path), GameOfConfigPath(path)) << path;
  }
}

TEST(CheckGameRunning, AsksOnlyWhenTheGameOfTheFileRuns)
{
  // The game's name comes second in process 11, behind Wine's own program, and must still be
  // found.
  const std::vector<RunningProcess> processes = {{10, {"bash"}, Arguments{}},
                                                 {11, {"wine64", "WolfMP.exe"}, Arguments{}}};
  // The whole sentence is compared, so a change of its wording has to be made here too.
  EXPECT_EQ(CheckGameRunning("/g/main/wolfconfig_mp.cfg", processes),
            "Return to Castle Wolfenstein is running. It rewrites this file when it exits, so "
            "this change would be lost. Save anyway?");
  EXPECT_EQ(CheckGameRunning("/g/baseq3/q3config.cfg", processes), std::nullopt);
  // Team Arena runs in the programs of Quake III Arena.
  EXPECT_EQ(CheckGameRunning("/g/missionpack/q3config.cfg",
                             {{12, {"quake3.exe"}, Arguments{"+set", "fs_game", "missionpack"}}}),
            "Quake III Team Arena is running. It rewrites this file when it exits, so this "
            "change would be lost. Save anyway?");
  // The same program and file as before, but known empty arguments mean plain Quake III Arena,
  // which does not write Team Arena's config. With std::nullopt instead of Arguments{} the
  // question would be asked.
  EXPECT_EQ(CheckGameRunning("/g/missionpack/q3config.cfg", {{12, {"quake3.exe"}, Arguments{}}}),
            std::nullopt);
  // The game in this folder runs, but notes.cfg is not a file it rewrites.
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
  // A relative target is resolved from the folder of the link, not from the working folder, so
  // this one leads to baseq3/q3config.cfg.
  fs::create_symlink("q3config.cfg", root / "baseq3/my.cfg");
  // A link to a link: hop.cfg leads to my.cfg and that to q3config.cfg, so following one step is
  // not enough.
  fs::create_symlink("my.cfg", root / "baseq3/hop.cfg");
  // The link lies in baseq3 but the file in missionpack, so the folder must be taken from the
  // target for the question to name Team Arena.
  fs::create_symlink("../missionpack/q3config.cfg", root / "baseq3/ta.cfg");
  fs::create_symlink(root / "Players/Player0.plr", root / "current");
  fs::create_symlink("notes.cfg", root / "baseq3/other.cfg");
  fs::create_symlink("../elsewhere/any.cfg", root / "missionpack/q3config.cfg.link");
  // A link to itself never reaches a file; the check has to come back without a question instead
  // of throwing or hanging.
  fs::create_symlink("loop.cfg", root / "baseq3/loop.cfg");
  // With unknown arguments quake3.exe may play both Quake III Arena and Team Arena, so the title
  // in the question depends on the file alone.
  const std::vector<RunningProcess> running = {
    {12, {"quake3.exe"}, std::nullopt}, {13, {"SeriousSam.exe"}, std::nullopt}};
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
    // Both are tested, as the check above does not stop the test and reading an empty optional is
    // undefined.
    if (question && c.game)
    {
      EXPECT_TRUE(question->starts_with(std::string(GameTitle(*c.game)) + " is running"))
        << c.path << ": " << *question;
    }
  }
  // A game's file that is itself a link is rewritten through it.
  fs::remove(root / "baseq3/q3config.cfg");
  // The old file had to be removed first, since create_symlink fails on an existing path. This
  // comes after the table because my.cfg and hop.cfg now end at any.cfg as well.
  fs::create_symlink("../elsewhere/any.cfg", root / "baseq3/q3config.cfg");
  // The target is no game's file, so here the link's own name has to raise the question.
  EXPECT_TRUE(CheckGameRunning((root / "baseq3/q3config.cfg").string(), running).has_value());
#endif
}

// An OpenArena server (and OpenArena itself) ran in ioquake3's programs, which
// made every save of a Quake III Arena config ask.
TEST(CheckGameRunning, AnOpenArenaServerLeavesQuakeIIIArenaAlone)
{
  // Two servers, one of them known by its name alone, and an OpenArena client. None of them plays
  // a game that writes the files below.
  const std::vector<RunningProcess> processes = {
      {20, {"ioq3ded"}, Arguments{"+set", "com_basegame", "baseoa", "+set", "dedicated", "1"}},
      {21, {"ioquake3"}, Arguments{"+set", "com_basegame", "baseoa"}},
      {22, {"etlded.x86_64"}, Arguments{}}};
  for (const char* path : {"/g/baseq3/q3config.cfg", "/g/missionpack/q3config.cfg",
                           "/g/main/wolfconfig_mp.cfg", "/g/Players/Player0.plr"})
  {
    EXPECT_EQ(CheckGameRunning(path, processes), std::nullopt) << path;
  }
}

} // namespace
} // namespace velnor

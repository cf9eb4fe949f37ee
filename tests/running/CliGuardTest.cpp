// velnor-cli refusing to write a file while the game that rewrites it runs.

#include "tests/support/FakeGameProcess.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using test::Result;

Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args)
{
  return test::RunProgram(VELNOR_CLI, args, dir);
}

// Begins with a space because the game's name goes in front of it. It covers the rest of the error
// output to the last line end, so comparing the whole output also shows that nothing else was
// printed.
const std::string Refusal = " is running. It rewrites this file when it exits, so this change "
                            "would be lost. Save anyway?\nvelnor-cli: --force writes it anyway\n";

// Takes one config through refusal, forced write and free write. The names old, new and again
// differ, so the file tells which command wrote last.
TEST(VelnorCliGuard, NameSetRefusesWhileTheGameRunsUnlessForced)
{
  const test::TempDir dir;
  // The mod folder decides which game is named in the refusal: Team Arena, although the program is
  // quake3.exe.
  const std::string cfg = dir.Write("missionpack/q3config.cfg", "seta name \"old\"\n");
  // Team Arena runs in Quake III Arena's program.
  test::FakeGameProcess game(dir, "quake3.exe", "", {"+set", "fs_game", "missionpack"});

  // Asks for a backup as well, to show that the refusal comes before any file is made.
  const Result refused = RunCli(dir, {"name", "set", cfg, "new", "--backup"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "velnor-cli: Quake III Team Arena" + Refusal);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"old\"\n");
  // A backup left by a refused command would suggest that something had been changed.
  EXPECT_FALSE(std::filesystem::exists(cfg + "_Backup"));

  // The game still runs here, so it is --force alone that lets the write through.
  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "new", "--force"}).status, 0);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"new\"\n");

  game.Stop();
  // The same command without --force: once the game has stopped, nothing is remembered from the
  // refusal.
  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "again"}).status, 0);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"again\"\n");
}

// Tries each talk command that changes the file, then one that just reads it, against the same
// running game.
TEST(VelnorCliGuard, TalkCommandsThatWriteRefuseWhileSeriousSamRuns)
{
  const test::TempDir dir;
  const std::string controls = "Button\n Name: TTRS Fire\n Key1: Left Control\n Key2: None\n"
                               " Pressed: f;\n Released: g;\n";
  const std::string ctl = dir.Write("Controls/controls0.ctl", controls);
  test::FakeGameProcess game(dir, "SeriousSam.exe");

  // Each list names its type, since nested braces alone give the loop nothing to deduce from.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"talk", "add", ctl, "T", "hi"},
        std::vector<std::string>{"talk", "remove", ctl, "0"},
        std::vector<std::string>{"talk", "set", ctl, "0", "T", "hi"}})
  {
    const Result refused = RunCli(dir, args);
    EXPECT_EQ(refused.status, 1) << args[1];
    // The file has no talk entry yet, so remove and set name an entry 0 that does not exist. The
    // error is still the refusal, which shows that the guard speaks first.
    EXPECT_EQ(refused.err, "velnor-cli: Serious Sam" + Refusal) << args[1];
  }
  // Checked once after all three commands; a write by one of them would show here.
  EXPECT_EQ(dir.Read("Controls/controls0.ctl"), controls);
  // Reading is harmless while the game runs.
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).status, 0);
  // Prints the index of the new entry: 0, as the refused add before it left nothing behind.
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "T", "hi", "--force"}).out, "0\n");
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out, "T\tZARQ Talk hi\thi\n");
}

// The guard decides by the file the write lands in, once links are followed,
// and counts only a game that runs: one that has exited but is not yet reaped
// (a zombie) rewrites nothing.
TEST(VelnorCliGuard, TheGuardFollowsLinksAndLeavesOutAGameThatHasExited)
{
#ifdef _WIN32
  // Reports the test as skipped on Windows instead of letting it count as passed.
  GTEST_SKIP() << "symbolic links and unreaped processes as Linux has them";
#else
  struct Case
  {
    const char* name;
    const char* file; // below baseq3/, which holds q3config.cfg and notes.cfg
    // An exited process keeps its entry in the process table until its parent collects it, so
    // finding the entry is not enough to call the game running.
    bool ended;       // the game has exited, not yet reaped
    // True in one row: the link leads to the game's config and the game runs. Changing either of
    // the two lets the write through.
    bool refused;
    bool later; // a file the game runs later, not at start: a finding says so
  } const cases[] = {
      {"a link to the game's config", "my.cfg", false, true, false},
      {"the config, the game exited", "q3config.cfg", true, false, false},
      {"a link to the config, the game exited", "my.cfg", true, false, false},
      {"a link to another file", "other.cfg", false, false, true},
  };
  for (const Case& c : cases)
  {
    // Names the row in each failure message below, which would otherwise look alike for all of
    // them.
    SCOPED_TRACE(c.name);
    // A new folder for each row, so that neither a written name nor a link is carried over.
    const test::TempDir dir;
    const std::string config = dir.Write("baseq3/q3config.cfg", "seta name \"old\"\n");
    dir.Write("baseq3/notes.cfg", "seta name \"notes\"\n");
    // The target is relative and is resolved from the folder of the link, so both names lie in
    // baseq3.
    std::filesystem::create_symlink("q3config.cfg", dir.path() / "baseq3" / "my.cfg");
    std::filesystem::create_symlink("notes.cfg", dir.path() / "baseq3" / "other.cfg");
    test::FakeGameProcess game(dir, "quake3.x86");
    if (c.ended)
    {
      // Done before the command runs, so the guard meets the exited process and not a running one.
      game.EndWithoutReaping();
    }
    // The path keeps the link's name; following it is left to the program.
    const std::string path = (dir.path() / "baseq3" / c.file).string();
    const Result result = RunCli(dir, {"name", "set", path, "new"});
    EXPECT_EQ(result.status, c.refused ? 1 : 0) << result.err;
    const std::string later = c.later ? "velnor-cli: other.cfg is not a file Quake III Arena runs "
                                        "at start: it is read as a file run later by exec, when a "
                                        "bare name line sets the name too\n"
                                      : "";
    // The remark about a file run later goes to the error output as well, even when the write
    // succeeds with status 0, so it has to be part of the expected text.
    EXPECT_EQ(result.err, later + (c.refused ? "velnor-cli: Quake III Arena" + Refusal : ""));
    // Reading follows the link too, so this looks at the bytes of the file behind it.
    EXPECT_EQ(test::ReadBytes(path) == "seta name \"new\"\n", !c.refused);
  }
#endif
}

// One decision from the file itself: however the path spells the file (as
// the working folder sees it, with ".", "..", doubled separators, a linked
// folder, a hard link, --game), a running game guards exactly the files it
// rewrites: its config in its game folder below its home, not a copy
// elsewhere, not the same names below another home.
TEST(VelnorCliGuard, AGameGuardsItsOwnFilesHoweverTheyAreNamed)
{
#ifdef _WIN32
  GTEST_SKIP() << "links, hard links and the working folder of a shell as Linux has them";
#else
  namespace fs = std::filesystem;
  struct Case
  {
    const char* name;
    const char* program;                // below bin/
    // Tells the game its home and mod folder. A row without arguments leaves both at the game's
    // defaults.
    std::vector<std::string> arguments; // {home} stands for the game's home
    // Where this row's game keeps its config, which is not always the file the command is pointed
    // at.
    const char* file;                   // the game's file, below the test's folder
    // Empty means the test's folder itself. The path in args is relative to this one.
    const char* from;                   // the working folder, below the test's folder
    // The file comes last, behind options such as --game, because the check further down reads it
    // from the end of the list.
    std::vector<std::string> args;      // before the name
    bool refused;
  } const cases[] = {
      {"as the game names it",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"q3/missionpack/q3config.cfg"},
       true},
      {"with a dot",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"q3/missionpack/./q3config.cfg"},
       true},
      {"with a doubled separator",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"q3/missionpack//q3config.cfg"},
       true},
      {"through another folder and ..",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"q3/baseq3/../missionpack/q3config.cfg"},
       true},
      {"from its folder",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "q3/missionpack",
       {"q3config.cfg"},
       true},
      {"from its folder with --game",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "q3/missionpack",
       {"--game", "q3ta", "q3config.cfg"},
       true},
      {"in a linked folder",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"mplink/q3config.cfg"},
       true},
      {"by a hard link",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"hard.cfg"},
       true},
      {"ET: Legacy's, from its profile",
       "etl.x86_64",
       {"+set", "fs_homepath", "{home}"},
       "q3/legacy/profiles/Me/etconfig.cfg",
       "q3/legacy/profiles/Me",
       {"etconfig.cfg"},
       true},
      {"a copy elsewhere",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"tmp/q3config.cfg"},
       false},
      {"the same names below another home",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"other/missionpack/q3config.cfg"},
       false},
      {"another game folder of the home",
       "quake3.x86",
       {"+set", "fs_homepath", "{home}", "+set", "fs_game", "missionpack"},
       "q3/missionpack/q3config.cfg",
       "",
       {"q3/baseq3/q3config.cfg"},
       false},
      // Debian's OpenArena: its home is named below the user's.
      {"OpenArena's home below the user's",
       "ioquake3",
       {"+set", "com_basegame", "baseoa", "+set", "com_homepath", ".openarena"},
       "home/.openarena/baseoa/q3config.cfg",
       "",
       {"home/.openarena/baseoa/q3config.cfg"},
       true},
      {"a copy of OpenArena's elsewhere",
       "ioquake3",
       {"+set", "com_basegame", "baseoa", "+set", "com_homepath", ".openarena"},
       "home/.openarena/baseoa/q3config.cfg",
       "",
       {"tmp/baseoa/q3config.cfg"},
       false},
      // Without a home set, id's engines also write below their install.
      {"below the install",
       "quake3.x86",
       {},
       "bin/baseq3/q3config.cfg",
       "",
       {"bin/baseq3/q3config.cfg"},
       true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    const fs::path root = dir.path();
    // Made for all rows alike. A path such as q3/baseq3/../missionpack needs baseq3 to exist,
    // although the file is not in it.
    for (const char* folder : {"bin", "tmp", "home", "q3/baseq3", "other/missionpack"})
    {
      fs::create_directories(root / folder);
    }
    const std::string config = "seta name \"old\"\n";
    // Written before the hard link below, which needs an existing file; a symbolic link does not.
    dir.Write(c.file, config);
    // The copies hold the same text as the real config, so neither content nor file name can tell
    // them apart, just the place.
    dir.Write("tmp/q3config.cfg", config);
    dir.Write("tmp/baseoa/q3config.cfg", config);
    dir.Write("other/missionpack/q3config.cfg", config);
    dir.Write("q3/baseq3/q3config.cfg", config);
    // In rows whose game has no missionpack folder this link leads nowhere, which does no harm as
    // they do not use it.
    fs::create_symlink(root / "q3/missionpack", root / "mplink");
    // A second name for the same file, with no target to follow. Comparing resolved paths would
    // miss it; the identity of the file has to be compared.
    fs::create_hard_link(root / c.file, root / "hard.cfg");
    // A copy, since the table is const and the home is known only once the folder exists.
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments)
    {
      // Replaces an argument that is exactly {home}; the others pass unchanged.
      argument = argument == "{home}" ? (root / "q3").string() : argument;
    }
    // The program lies in bin, which makes bin the install folder, so the last row expects its
    // config below bin/baseq3.
    test::FakeGameProcess game(dir, std::string("bin/") + c.program, "", arguments);

    // env changes the folder and sets HOME for the command alone, so the test program keeps its
    // own. HOME lies inside the test's folder, where OpenArena's .openarena is looked for.
    std::vector<std::string> command = {
        "-C", (root / c.from).string(), "HOME=" + (root / "home").string(), VELNOR_CLI, "name",
        "set"};
    command.insert(command.end(), c.args.begin(), c.args.end());
    // The new name follows the file, as the command expects it.
    command.push_back("new");
    const Result result = test::RunProgram("env", command, dir);
    // Read by the same spelling the command was given, from the same starting folder, so it is the
    // file the write was aimed at.
    const std::string written = test::ReadBytes(root / c.from / c.args.back());
    if (c.refused)
    {
      EXPECT_EQ(result.status, 1) << result.err;
      // Searches for the common part, because the name of the game in front of it differs between
      // rows.
      EXPECT_NE(result.err.find(Refusal), std::string::npos) << result.err;
      EXPECT_EQ(written, config);
    }
    else
    {
      // Reached without --force while the game runs: it does not own this file, so the write goes
      // through.
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(written, "seta name \"new\"\n") << "the file keeps its line ends";
    }
  }
#endif
}

} // namespace
} // namespace velnor

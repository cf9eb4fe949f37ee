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

const std::string Refusal = " is running. It rewrites this file when it exits, so this change "
                            "would be lost. Save anyway?\nvelnor-cli: --force writes it anyway\n";

TEST(VelnorCliGuard, NameSetRefusesWhileTheGameRunsUnlessForced)
{
  const test::TempDir dir;
  const std::string cfg = dir.Write("missionpack/q3config.cfg", "seta name \"old\"\n");
  // Team Arena runs in Quake III Arena's program.
  test::FakeGameProcess game(dir, "quake3.exe", "", {"+set", "fs_game", "missionpack"});

  const Result refused = RunCli(dir, {"name", "set", cfg, "new", "--backup"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "velnor-cli: Quake III Team Arena" + Refusal);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"old\"\n");
  EXPECT_FALSE(std::filesystem::exists(cfg + "_Backup"));

  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "new", "--force"}).status, 0);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"new\"\n");

  game.Stop();
  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "again"}).status, 0);
  EXPECT_EQ(dir.Read("missionpack/q3config.cfg"), "seta name \"again\"\n");
}

TEST(VelnorCliGuard, TalkCommandsThatWriteRefuseWhileSeriousSamRuns)
{
  const test::TempDir dir;
  const std::string controls = "Button\n Name: TTRS Fire\n Key1: Left Control\n Key2: None\n"
                               " Pressed: f;\n Released: g;\n";
  const std::string ctl = dir.Write("Controls/controls0.ctl", controls);
  test::FakeGameProcess game(dir, "SeriousSam.exe");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"talk", "add", ctl, "T", "hi"},
        std::vector<std::string>{"talk", "remove", ctl, "0"},
        std::vector<std::string>{"talk", "set", ctl, "0", "T", "hi"}})
  {
    const Result refused = RunCli(dir, args);
    EXPECT_EQ(refused.status, 1) << args[1];
    EXPECT_EQ(refused.err, "velnor-cli: Serious Sam" + Refusal) << args[1];
  }
  EXPECT_EQ(dir.Read("Controls/controls0.ctl"), controls);
  // Reading is harmless while the game runs.
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).status, 0);
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "T", "hi", "--force"}).out, "0\n");
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out, "T\tZARQ Talk hi\thi\n");
}

// The guard decides by the file the write lands in, once links are followed,
// and counts only a game that runs: one that has exited but is not yet reaped
// (a zombie) rewrites nothing.
TEST(VelnorCliGuard, TheGuardFollowsLinksAndLeavesOutAGameThatHasExited)
{
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links and unreaped processes as Linux has them";
#else
  struct Case
  {
    const char* name;
    const char* file; // below baseq3/, which holds q3config.cfg and notes.cfg
    bool ended;       // the game has exited, not yet reaped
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
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    const std::string config = dir.Write("baseq3/q3config.cfg", "seta name \"old\"\n");
    dir.Write("baseq3/notes.cfg", "seta name \"notes\"\n");
    std::filesystem::create_symlink("q3config.cfg", dir.path() / "baseq3" / "my.cfg");
    std::filesystem::create_symlink("notes.cfg", dir.path() / "baseq3" / "other.cfg");
    test::FakeGameProcess game(dir, "quake3.x86");
    if (c.ended)
    {
      game.EndWithoutReaping();
    }
    const std::string path = (dir.path() / "baseq3" / c.file).string();
    const Result result = RunCli(dir, {"name", "set", path, "new"});
    EXPECT_EQ(result.status, c.refused ? 1 : 0) << result.err;
    const std::string later = c.later ? "velnor-cli: other.cfg is not a file Quake III Arena runs "
                                        "at start: it is read as a file run later by exec, when a "
                                        "bare name line sets the name too\n"
                                      : "";
    EXPECT_EQ(result.err, later + (c.refused ? "velnor-cli: Quake III Arena" + Refusal : ""));
    EXPECT_EQ(test::ReadBytes(path) == "seta name \"new\"\n", !c.refused);
  }
#endif
}

} // namespace
} // namespace velnor

// The guard seeing a program the test starts under a game's name. These tests
// run alone (SERIAL): every other test's guard would see the program too.

#include "running/GameGuard.h"
#include "running/ProcessList.h"
#include "tests/support/FakeGameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using Names = std::vector<std::string>;
using test::TempDir;

const RunningProcess* Find(const std::vector<RunningProcess>& processes, long id)
{
  const auto found = std::find_if(processes.begin(), processes.end(),
                                  [&](const RunningProcess& process) { return process.id == id; });
  return found == processes.end() ? nullptr : &*found;
}

TEST(ListRunningProcesses, SeesAProgramRunningUnderAGamesName)
{
#ifdef _WIN32
  GTEST_SKIP() << "the names of Linux's native engines and of Wine's loader; velnor-cli's guard "
                  "tests see a Windows program running under a game's name";
#endif
  const TempDir dir;
  test::FakeGameProcess engine(dir, "ioquake3.x86_64");
  // Under Wine the process shows the Windows program's path first.
  test::FakeGameProcess wine(dir, "wine64-preloader", "C:\\Games\\Serious Sam\\Bin\\SeriousSam.exe");

  const std::vector<RunningProcess> running = ListRunningProcesses();
  const RunningProcess* quake = Find(running, engine.id());
  ASSERT_NE(quake, nullptr);
  EXPECT_EQ(quake->names, (Names{"ioquake3.x86_64", "ioquake3.x86_64"}));
  EXPECT_EQ(GameOfProcess(*quake), Game::Quake3Arena);
  const RunningProcess* sam = Find(running, wine.id());
  ASSERT_NE(sam, nullptr);
  EXPECT_EQ(sam->names, (Names{"wine64-preloade", "SeriousSam.exe"}));
  EXPECT_EQ(GameOfProcess(*sam), Game::SeriousSam);
  EXPECT_EQ(CheckGameRunning((dir.path() / "baseq3" / "q3config.cfg").string(), running),
            "Quake III Arena is running. It rewrites this file when it exits, so this change "
            "would be lost. Save anyway?");

  const long ended = engine.id();
  engine.Stop();
  EXPECT_EQ(Find(ListRunningProcesses(), ended), nullptr);
}

// A game that has exited but that its parent has not yet reaped (a zombie)
// rewrites nothing any more: the guard does not count it.
TEST(ListRunningProcesses, LeavesOutAGameThatHasExitedButIsNotReaped)
{
#ifdef _WIN32
  GTEST_SKIP() << "a process that waits to be reaped is Linux's";
#else
  const TempDir dir;
  test::FakeGameProcess game(dir, "quake3.x86");
  game.EndWithoutReaping();
  const std::string stat = test::ReadBytes("/proc/" + std::to_string(game.id()) + "/stat");
  ASSERT_NE(stat.find(") Z "), std::string::npos) << "a zombie, still listed: " << stat;
  EXPECT_EQ(Find(ListRunningProcesses(), game.id()), nullptr);
#endif
}

// One engine program runs several games; its arguments say which.
TEST(ListRunningProcesses, TellsTheGameOfAnEngineProgramByItsArguments)
{
#ifdef _WIN32
  GTEST_SKIP() << "the names of Linux's native engines; velnor-cli's guard tests see the "
                  "arguments of a Windows program";
#endif
  const TempDir dir;
  const std::string q3a = (dir.path() / "baseq3" / "q3config.cfg").string();
  const std::string teamArena = (dir.path() / "missionpack" / "q3config.cfg").string();
  const auto question = [](const std::string& title)
  { return title + " is running. It rewrites this file when it exits, so this change would be "
                   "lost. Save anyway?"; };

  // Debian's OpenArena and its server run ioquake3's programs.
  const Names openArena = {"+set", "com_basegame", "baseoa", "+set", "fs_basepath",
                           "/usr/lib/openarena", "+set", "com_homepath", ".openarena"};
  test::FakeGameProcess client(dir, "ioquake3", "/usr/lib/ioquake3/ioquake3", openArena);
  test::FakeGameProcess server(dir, "ioq3ded", "/usr/lib/ioquake3/ioq3ded",
                               {"+set", "com_basegame", "baseoa", "+set", "com_homepath",
                                "server.oa", "+exec", "etc/openarena-server/server.cfg"});
  std::vector<RunningProcess> running = ListRunningProcesses();
  const RunningProcess* oa = Find(running, client.id());
  ASSERT_NE(oa, nullptr);
  EXPECT_EQ(oa->arguments, openArena);
  EXPECT_EQ(GameOfProcess(*oa), Game::OpenArena);
  ASSERT_NE(Find(running, server.id()), nullptr);
  EXPECT_EQ(GameOfProcess(*Find(running, server.id())), std::nullopt);
  EXPECT_EQ(CheckGameRunning(q3a, running), std::nullopt);
  EXPECT_EQ(CheckGameRunning(teamArena, running), std::nullopt);

  // Team Arena in Quake III Arena's program; a dedicated server of it.
  test::FakeGameProcess missionpack(dir, "quake3.x86", "", {"+set", "fs_game", "missionpack"});
  test::FakeGameProcess dedicated(dir, "quake3e.x64", "",
                                  {"+set", "dedicated", "2", "+set", "fs_game", "baseq3"});
  running = ListRunningProcesses();
  EXPECT_EQ(CheckGameRunning(teamArena, running), question("Quake III Team Arena"));
  EXPECT_EQ(CheckGameRunning(q3a, running), std::nullopt);

  // A mod of Quake III Arena is Quake III Arena, which writes the config of
  // the mod's folder.
  test::FakeGameProcess mod(dir, "ioquake3.x86_64", "", {"+set", "fs_game", "osp"});
  running = ListRunningProcesses();
  EXPECT_EQ(CheckGameRunning((dir.path() / "osp" / "q3config.cfg").string(), running),
            question("Quake III Arena"));
  EXPECT_EQ(CheckGameRunning(q3a, running), std::nullopt);
}

} // namespace
} // namespace velnor

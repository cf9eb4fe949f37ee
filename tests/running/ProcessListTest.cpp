/*
 * Tests how Linux's process folders become RunningProcess entries: ProcessNames works on the text
 * of cmdline and comm, and ListRunningProcesses on a whole folder. That folder is a parameter, so
 * a temporary one with made-up processes takes the place of /proc. On Windows the tests are
 * compiled out.
 */
#include "running/ProcessList.h"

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

struct NamesCase
{
  const char* name;
  std::string cmdline;
  // The kernel's short name for the process, which it cuts to 15 characters: wine64-preloader,
  // with 16, arrives as wine64-preloade.
  std::string comm;
  Names names;
};

#ifndef _WIN32
// Windows lists processes by their executables; these read Linux's /proc.
TEST(ProcessNames, TakeTheNameTheProgramAndWhatWinesLoaderRuns)
{
  using namespace std::string_literals;
  // Arguments end in a zero byte, and the s suffix keeps those bytes, where a plain literal would
  // stop at the first. The name from comm comes first, then the program's file name; further
  // arguments add names only behind Wine's loader, so vim editing quake3.exe is not taken for the
  // game.
  const NamesCase cases[] = {
    {"native engine", "/usr/lib/ioquake3/ioquake3.x86_64\0+set\0fs_game\0missionpack\0"s,
     "ioquake3.x86_64\n", {"ioquake3.x86_64", "ioquake3.x86_64"}},
    {"as Wine shows a program", "C:\\Games\\Quake3\\quake3.exe\0"s, "quake3.exe\n",
     {"quake3.exe", "quake3.exe"}},
    {"Wine's loader", "/usr/bin/wine64-preloader\0/usr/bin/wine64\0Z:\\Sam\\Bin\\SeriousSam.exe\0"s,
     "wine64-preloade\n", {"wine64-preloade", "wine64-preloader", "wine64", "SeriousSam.exe"}},
    {"another program's arguments", "/usr/bin/vim\0quake3.exe\0"s, "vim\n", {"vim", "vim"}},
    {"no command line", "", "kthreadd\n", {"kthreadd"}},
    {"no closing zero", "WolfMP.exe", "", {"WolfMP.exe"}},
  };
  for (const NamesCase& c : cases)
  {
    EXPECT_EQ(ProcessNames(c.cmdline, c.comm), c.names) << c.name;
  }
}

TEST(ListRunningProcesses, ReadsEveryNumberedFolderOfAProcessStillRunning)
{
  const TempDir proc;
  // The length is given so that the zero bytes stay in the string: 20 for the program, then 5, 8
  // and 12 for the arguments make 45.
  proc.Write("12/cmdline", std::string("/opt/q3/quake3e.x64\0+set\0fs_game\0missionpack\0", 45));
  proc.Write("12/comm", "quake3e.x64\n");
  proc.Write("12/stat", "12 (quake3e.x64) S 1 12 12 0 -1");
  proc.Write("34/comm", "kworker\n"); // a process without a command line
  proc.Write("56/status", "");        // ended between listing and reading
  // Exited, not yet reaped by its parent: a zombie, whose name stays, and one
  // going; a bracket in the name does not hide the state.
  proc.Write("78/comm", "quake3.exe\n");
  proc.Write("78/stat", "78 (quake3.exe) Z 1 78 78 0 -1");
  proc.Write("79/comm", "a) R (b\n");
  // The state follows the last closing bracket. Reading after the first would find R, a running
  // process, instead of X.
  proc.Write("79/stat", "79 (a) R (b) X 1 79 79 0 -1");
  proc.Write("self/comm", "velnor\n");
  proc.Write("sys/comm", "x\n");

  std::vector<RunningProcess> processes = ListRunningProcesses(proc.path());
  // Folders are listed in no particular order, so the entries are sorted before they are checked
  // by position.
  std::sort(processes.begin(), processes.end(),
            [](const RunningProcess& a, const RunningProcess& b) { return a.id < b.id; });
  // Only 12 and 34 remain: 56 has no name to read, 78 and 79 have ended, and self and sys are not
  // numbers.
  ASSERT_EQ(processes.size(), 2U);
  EXPECT_EQ(processes[0].id, 12);
  EXPECT_EQ(processes[0].names, (Names{"quake3e.x64", "quake3e.x64"}));
  EXPECT_EQ(processes[0].arguments, (Names{"+set", "fs_game", "missionpack"}));
  EXPECT_EQ(processes[1].id, 34);
  EXPECT_EQ(processes[1].names, Names{"kworker"});
  EXPECT_EQ(processes[1].arguments, std::nullopt) << "no command line to read them from";
  EXPECT_TRUE(ListRunningProcesses(proc.path() / "missing").empty());
}
#endif

} // namespace
} // namespace velnor

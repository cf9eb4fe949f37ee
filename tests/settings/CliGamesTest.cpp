// velnor-cli games, run as a program in a fake home.

#include "tests/support/FakeHome.h"
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;

TEST(VelnorCliGames, PrintsTheChosenPathsAndWithAllEveryCandidate)
{
#ifdef _WIN32
  // Skipping returns from the test here; the rest is still compiled on Windows.
  GTEST_SKIP() << "Linux's Steam library and Wine prefix below the home folder";
#endif
  test::FakeHome fake;
  const std::string home = fake.home().string();
  const std::string steam = home + "/.local/share/Steam/";
  const std::string q3 = steam + "steamapps/common/Quake 3 Arena/";
  const std::string unplugged = (fake.dir().path() / "unplugged").string();
  // Names two Steam libraries. The second folder is never created, so --all must report it as
  // missing.
  fake.dir().Write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
                   "\"libraryfolders\" { \"0\" { \"path\" \"" + steam +
                     "\" } \"1\" { \"path\" \"" + unplugged + "\" } }");
  fake.dir().Write("home/.local/share/Steam/steamapps/common/Quake 3 Arena/baseq3/q3config.cfg",
                   "seta name \"x\"\n");
  // A Proton prefix without system.reg, which --all lists as unusable.
  fake.Folder("home/.local/share/Steam/steamapps/compatdata/9010/pfx");
  fake.dir().Write("home/.wolf/main/wolfconfig_mp.cfg", "seta name \"x\"\n");
  fake.Folder("home/.etlegacy/legacy");
  // The Wine prefix of the home folder gives Quake III Arena from its installer's key.
  fake.dir().Write("home/.wine/system.reg",
                   "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake III Arena] 1\n"
                   "\"INSTALLPATH\"=\"C:\\\\Quake3\"\n");
  fake.Folder("home/.wine/dosdevices");
  // Wine's drives are links in dosdevices. The target is relative to that folder, so C:\Quake3
  // from the registry becomes .wine/drive_c/Quake3.
  fs::create_symlink("../drive_c", fake.home() / ".wine/dosdevices/c:");
  // A path in the settings is printed as it stands, although nothing here creates /mine/.
  const std::string ini = fake.dir().Write("Velnor.ini", "[Editor]\r\nSamTSEPath=/mine/\r\n");
  const std::string registryQ3 = home + "/.wine/drive_c/Quake3/";

  const test::Result chosen = test::RunProgram(VELNOR_CLI, {"games", "--ini", ini}, fake.dir());
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  // Each game has its line in a fixed order, with an empty value when nothing was found. Quake III
  // Arena is in both the registry and the Steam library, and the registry's path is chosen.
  EXPECT_EQ(chosen.out, "SamTSEPath=/mine/\nSamTFEPath=\nQ3APath=" + registryQ3 +
                          "\nQ3TAPath=\nRtCWPath=" + home +
                          "/.wolf/\nOAPath=\nETPath=\nETLPath=" + home +
                          "/.etlegacy/\nUrTPath=\nWoPPath=\n");

  const test::Result all =
    test::RunProgram(VELNOR_CLI, {"games", "--all", "--ini", ini}, fake.dir());
  EXPECT_EQ(all.status, 0) << all.err;
  // With --all a line holds key, path and source between tabs, and games without a candidate are
  // left out. Both Quake III Arena paths appear, the chosen one first. Unusable places come last,
  // with a dash for the key where no game is known, as for the missing library.
  EXPECT_EQ(all.out, "SamTSEPath\t/mine/\tsettings\n"
                     "Q3APath\t" + registryQ3 + "\tregistry\n"
                     "Q3APath\t" + q3 + "\tfound: Steam\n"
                     "RtCWPath\t" + home + "/.wolf/\tfound: home folder\n"
                     "ETLPath\t" + home + "/.etlegacy/\tfound: home folder\n"
                     "-\t" + unplugged + "/\tunusable: Steam library: missing\n"
                     "RtCWPath\t" + steam + "steamapps/compatdata/9010/pfx/\t"
                     "unusable: Proton prefix: no system.reg\n");

  // An unknown option ends the program with status 2, not 0.
  EXPECT_EQ(test::RunProgram(VELNOR_CLI, {"games", "--every"}, fake.dir()).status, 2);
}

} // namespace
} // namespace velnor

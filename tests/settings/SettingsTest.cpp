/*
 * Checks how the settings travel between Velnor.ini and the Settings struct, in both directions
 * and on real files in a temporary folder. Reading takes the file's values first, then fills empty
 * game paths from the registry or the home folder, and last derives LastOpenPath from the First
 * Encounter path if the file gives none. Writing replaces keys where they stand and adds missing
 * ones, and the tests compare bytes as well as reading the file back. The fake registry records
 * its lookups, so the tests can check which keys were asked and in what order.
 */
#include "settings/Settings.h"

#include "settings/GamePaths.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;
using test::FakeRegistry;
using test::ReadBytes;
using test::TempDir;

// The build must define VELNOR_SETTINGS_DATA; the folder holds the expected files that are
// compared byte by byte below.
const fs::path Data = VELNOR_SETTINGS_DATA;

// No home folder: discovery has nowhere to look.
const HomePlaces NoPlaces;

// The lookups of a start with no path known, in the order they must happen. The later games have
// no entry: they are not looked up in the registry.
const std::vector<std::string> AllFiveLookups = {test::TfeKey, test::TseKey, test::Q3aKey,
                                                 test::Q3taKey, test::RtcwKey};

TEST(ReadSettingsFile, FirstStartWithoutFileOrGamesGivesTheDefaults)
{
  const TempDir dir;
  const FakeRegistry registry;
  const Settings settings = ReadSettingsFile((dir.path() / "Velnor.ini").string(), registry, NoPlaces);

  Settings expected;
  // The First Encounter path is empty here, and adding Players to it leaves a relative folder.
  expected.LastOpenPath = std::string("Players") + PathSeparator;
  EXPECT_EQ(settings, expected);
  // The struct above takes its defaults from Settings itself, so a changed default would go
  // unnoticed there; these lines pin the actual values.
  EXPECT_EQ(settings.ColorBack, 20480);
  EXPECT_EQ(settings.AddTrans, "ff");
  EXPECT_EQ(settings.LastPage, 4);
  EXPECT_TRUE(settings.ActiveDblClick && settings.MakeBackup);
  EXPECT_EQ(registry.lookups, AllFiveLookups);
}

// One text goes under three keys at once, to show how an integer, a boolean and a string each take
// it.
struct ValueCase
{
  const char* name;
  const char* value;
  std::int32_t colorBack;
  bool makeBackup;
  const char* addTrans;
};

TEST(ReadSettingsFile, ValueRules)
{
  // Text that is not a number leaves the integer and the boolean at their defaults, 20480 and
  // true, while the string takes it as it stands. An empty value counts as absent for all three,
  // so AddTrans falls back to ff. Quotes are gone before the conversion, which is why "12" in
  // quotes still gives the number 12.
  const ValueCase cases[] = {
    {"decimal",  "255",       255,   true,  "255"},
    {"dollar",   "$FF",       255,   true,  "$FF"},
    {"0x",       "0xFF",      255,   true,  "0xFF"},
    {"word",     "red",       20480, true,  "red"},
    {"two",      "2",         2,     true,  "2"},
    {"no",       "no",        20480, true,  "no"},
    {"zero",     "0",         0,     false, "0"},
    {"wraps",    "$FFFFFFFF", -1,    true,  "$FFFFFFFF"},
    {"empty",    "",          20480, true,  "ff"},
    {"quoted",   "\"12\"",    12,    true,  "12"},
  };
  const TempDir dir;
  const FakeRegistry registry;
  for (const ValueCase& c : cases)
  {
    const std::string v = c.value;
    const std::string ini = dir.Write("Velnor.ini", "[Editor]\r\nColorBack=" + v + "\r\nMakeBackup=" +
                                                      v + "\r\nAddTrans=" + v + "\r\n");
    const Settings settings = ReadSettingsFile(ini, registry, NoPlaces);
    EXPECT_EQ(settings.ColorBack, c.colorBack) << c.name;
    EXPECT_EQ(settings.MakeBackup, c.makeBackup) << c.name;
    EXPECT_EQ(settings.AddTrans, c.addTrans) << c.name;
  }
}

TEST(ReadSettingsFile, SeriousSamKeysRunCrosswise)
{
  const TempDir dir;
  const FakeRegistry registry;
  // SamTSEPath holds the First Encounter path and SamTFEPath the Second Encounter one.
  // Straightening the names out in the reader would swap the two games for files that already
  // exist.
  const std::string ini =
    dir.Write("Velnor.ini", "[Editor]\r\nSamTSEPath=/first/\r\nSamTFEPath=/second/\r\n");
  const Settings settings = ReadSettingsFile(ini, registry, NoPlaces);
  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), "/first/");
  EXPECT_EQ(GamePathOf(settings, GameLookup::SecondEncounter), "/second/");
  EXPECT_EQ(settings.LastOpenPath, std::string("/first/Players") + PathSeparator);
}

TEST(ReadSettingsFile, TheRegistryIsAskedOnlyForEmptyPathsInTableOrder)
{
  const TempDir dir;
  FakeRegistry registry;
  // The First Encounter value is set although it must not be used: if the registry overrode the
  // file, this path would show up in the results.
  Set(registry, test::TfeKey, "C:\\Registry\\TFE");
  Set(registry, test::TseKey, "C:\\Registry\\TSE");
  Set(registry, test::Q3aKey, "C:\\Quake3");
  Set(registry, test::Q3taKey, "C:\\TeamArena");
  Set(registry, test::RtcwKey, "C:\\Games\\RtCW\\WolfMP.exe");
  // The file's own First Encounter path wins; Q3APath is there but empty.
  const std::string ini = dir.Write(
    "Velnor.ini", "[Editor]\r\nSamTSEPath=C:\\Games\\Sam\\\r\nQ3APath=\r\nLastOpenPath=\r\n");

  const Settings settings = ReadSettingsFile(ini, registry, NoPlaces);

  // TfeKey is missing because the file names that path. Q3aKey is asked even though Q3APath is in
  // the file, since an empty value counts as no path.
  EXPECT_EQ(registry.lookups,
            (std::vector<std::string>{test::TseKey, test::Q3aKey, test::Q3taKey, test::RtcwKey}));
  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), "C:\\Games\\Sam\\");
  EXPECT_EQ(GamePathOf(settings, GameLookup::SecondEncounter), "C:\\Registry\\TSE\\");
  EXPECT_EQ(GamePathOf(settings, GameLookup::Quake3Arena), "C:\\Quake3\\");
  EXPECT_EQ(GamePathOf(settings, GameLookup::TeamArena), "C:\\TeamArena\\");
  EXPECT_EQ(GamePathOf(settings, GameLookup::Wolfenstein), "C:\\Games\\RtCW\\");
  // The empty LastOpenPath in the file is replaced as well, built from the First Encounter path
  // that won.
  EXPECT_EQ(settings.LastOpenPath, std::string("C:\\Games\\Sam\\Players") + PathSeparator);
}

TEST(ReadSettingsFile, AnEmptyFirstEncounterPathComesFromTheFirstEncounterKey)
{
  const TempDir dir;
  FakeRegistry registry;
  Set(registry, test::TfeKey, "C:\\TFE");
  // The file does not exist, which is read like an empty one and raises no error.
  const Settings settings = ReadSettingsFile((dir.path() / "none.ini").string(), registry, NoPlaces);
  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), "C:\\TFE\\");
  EXPECT_EQ(GamePathOf(settings, GameLookup::SecondEncounter), "");
  EXPECT_EQ(settings.LastOpenPath, std::string("C:\\TFE\\Players") + PathSeparator);
}

// Velnor.ini as it was before the five later games had keys of their own.
TEST(ReadSettingsFile, AnOldFileReadsAsBeforeAndLeavesTheNewPathsToDiscovery)
{
  const TempDir dir;
  const FakeRegistry registry;
  const std::string old = "[Editor]\r\nSamTSEPath=/tfe/\r\nSamTFEPath=/tse/\r\nQ3APath=/q3a/\r\n"
                          "Q3TAPath=/q3ta/\r\nRtCWPath=/rtcw/\r\nLastPage=1\r\n";
  const std::string ini = dir.Write("Velnor.ini", old);
  // A config file in the game's folder under home is what discovery finds here; the settings file
  // says nothing about this game.
  dir.Write("home/.openarena/baseoa/q3config.cfg", "seta name \"x\"\n");
  HomePlaces places;
  places.home = (dir.path() / "home").string();

  const Settings settings = ReadSettingsFile(ini, registry, places);

  // The path found is the .openarena folder itself, not the baseoa folder in which the config file
  // lies.
  const std::string oaHome = places.home + PathSeparator + ".openarena" + PathSeparator;
  // The entries follow the order of AllGameLookups, so a game added to or moved in that table
  // shifts this list and the list of sources below.
  const std::array<std::string, std::size(AllGameLookups)> paths = {
    "/tfe/", "/tse/", "/q3a/", "/q3ta/", "/rtcw/", oaHome, "", "", "", ""};
  EXPECT_EQ(settings.GamePaths, paths);
  // The source is kept per game beside its path: Settings for a path from the file, HomeFolder for
  // the one discovered, None where the path stayed empty.
  EXPECT_EQ(settings.PathSources,
            (std::array{PathSource::Settings, PathSource::Settings, PathSource::Settings,
                        PathSource::Settings, PathSource::Settings, PathSource::HomeFolder,
                        PathSource::None, PathSource::None, PathSource::None, PathSource::None}));
  EXPECT_EQ(settings.LastPage, 1);
}

TEST(WriteSettingsFile, EveryGamePathGoesUnderItsKeyOfTheTable)
{
  const TempDir dir;
  const FakeRegistry registry;
  const std::string ini = dir.Write("Velnor.ini", "[Editor]\r\nQ3APath=/old/\r\n");
  Settings settings;
  // A path made from its own key, such as /Q3APath/, shows at once if two games were written under
  // each other's keys.
  for (const GameLookup game : AllGameLookups)
  {
    GamePathOf(settings, game) = "/" + std::string(GamePathKey(game)) + "/";
  }
  WriteSettingsFile(ini, settings);

  const std::string written = ReadBytes(ini);
  // Q3APath was in the file already and keeps its place at the top; the other keys follow in write
  // order. The text is cut at LastOpenPath because just the game paths matter here.
  EXPECT_EQ(written.substr(0, written.find("LastOpenPath")),
            "[Editor]\r\nQ3APath=/Q3APath/\r\nSamTSEPath=/SamTSEPath/\r\n"
            "SamTFEPath=/SamTFEPath/\r\nQ3TAPath=/Q3TAPath/\r\nRtCWPath=/RtCWPath/\r\n"
            "OAPath=/OAPath/\r\nETPath=/ETPath/\r\nETLPath=/ETLPath/\r\nUrTPath=/UrTPath/\r\n"
            "WoPPath=/WoPPath/\r\n");
  EXPECT_EQ(ReadSettingsFile(ini, registry, NoPlaces).GamePaths, settings.GamePaths);
}

// Settings for a write and read round trip. Quake III Arena and Wolfenstein are left without a
// path on purpose, and their sources must then be None for the comparison after reading to hold.
Settings FreshSettings()
{
  Settings settings;
  GamePathOf(settings, GameLookup::FirstEncounter) = "/games/tfe/";
  GamePathOf(settings, GameLookup::SecondEncounter) = "/games/tse/";
  GamePathOf(settings, GameLookup::TeamArena) = "/q3/ta/";
  settings.LastOpenPath = "/games/tfe/Players/";
  // Here and in Fade1 a negative number has to survive being written and read.
  settings.SamGame = -1;
  settings.FlashBack = 3;
  settings.ColorBack = 255;
  settings.AddColor = "ff0000";
  settings.AddFlash = "5";
  settings.AddTrans = "80";
  settings.Fade1 = -1;
  settings.Fade2 = 0;
  settings.LastPage = 2;
  settings.ActiveDblClick = false;
  // As reading it back reports them; writing ignores them.
  settings.PathSources = {PathSource::Settings, PathSource::Settings, PathSource::None,
                          PathSource::Settings, PathSource::None};
  return settings;
}

TEST(WriteSettingsFile, AFreshFileListsTheKeysInWriteOrderAndReadsBack)
{
  const TempDir dir;
  const std::string ini = (dir.path() / "Velnor.ini").string();
  WriteSettingsFile(ini, FreshSettings());
  // Bytes are compared, so the order of the keys, the spelling of numbers and the line ends all
  // count.
  EXPECT_EQ(ReadBytes(ini), ReadBytes(Data / "fresh" / "expected.ini"));

  const FakeRegistry registry;
  // The empty paths make the reader ask the registry, which is empty as well, so they come back
  // empty.
  EXPECT_EQ(ReadSettingsFile(ini, registry, NoPlaces), FreshSettings());
}

TEST(WriteSettingsFile, ReplacesKeysWhereTheyStandAndKeepsEveryOtherLine)
{
  const TempDir dir;
  // The fixture is copied to the temporary folder, so that the write does not change the file it
  // came from.
  const std::string ini = dir.Write("Velnor.ini", ReadBytes(Data / "kept-lines" / "Velnor.ini"));
  const FakeRegistry registry;
  Settings settings = ReadSettingsFile(ini, registry, NoPlaces);
  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), "C:\\Old\\TFE\\");
  EXPECT_EQ(settings.ColorBack, 255);
  EXPECT_EQ(settings.LastPage, 4);

  // Two values change and the rest go back as they were read; any other difference from the
  // expected file is a fault of the writer.
  GamePathOf(settings, GameLookup::FirstEncounter) = "/new/tfe/";
  settings.LastOpenPath = "/new/tfe/Players/";
  WriteSettingsFile(ini, settings);
  EXPECT_EQ(ReadBytes(ini), ReadBytes(Data / "kept-lines" / "expected.ini"));
}

// The window's place: kept where the keys stand, read back as written; a file of
// an older version, without the keys, reads as no place, and so does a size
// that is not above 0.
TEST(WriteSettingsFile, TheWindowsPlaceIsKeptInKeysOfItsOwn)
{
  const TempDir dir;
  const std::string old = "[Editor]\r\nLastPage=1\r\nWindowTop=5\r\nUnknown=kept\r\n";
  const std::string ini = dir.Write("Velnor.ini", old);
  const FakeRegistry registry;
  Settings settings = ReadSettingsFile(ini, registry, NoPlaces);
  EXPECT_EQ(settings.Window, std::nullopt) << "no width or height";

  // Window holds no place now. Writing must then leave WindowTop=5 alone, neither removing it nor
  // filling in the missing keys.
  WriteSettingsFile(ini, settings);
  EXPECT_NE(ReadBytes(ini).find("WindowTop=5\r\nUnknown=kept\r\n"), std::string::npos)
      << "no place known: the lines stay";

  // The members are left, top, width, height and maximized. The negative left edge is a valid
  // position, as on a second screen to the left; just the size has to be above 0.
  settings.Window = WindowPlace{-20, 40, 900, 612, true};
  WriteSettingsFile(ini, settings);
  const std::string written = ReadBytes(ini);
  // WindowTop stood in the file and is replaced there, ahead of Unknown, while the four window
  // keys that were missing are added after MakeBackup, at the end.
  EXPECT_NE(written.find("LastPage=1\r\nWindowTop=40\r\nUnknown=kept\r\n"), std::string::npos)
      << written;
  EXPECT_NE(written.find("MakeBackup=1\r\nWindowLeft=-20\r\nWindowWidth=900\r\n"
                         "WindowHeight=612\r\nWindowMaximized=1\r\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(ReadSettingsFile(ini, registry, NoPlaces), settings);

  // One bad value is enough to drop the whole place, and a word that is no number counts as bad
  // too.
  for (const char* size : {"WindowWidth=0", "WindowHeight=-5", "WindowWidth=wide"})
  {
    std::string changed = written;
    const std::string key = std::string(size).substr(0, std::string(size).find('='));
    const std::size_t line = changed.find(key + "=");
    // Replaces the line up to its CR, so the line end stays: WindowWidth=900 becomes WindowWidth=0
    // and the other window keys keep their good values.
    changed.replace(line, changed.find('\r', line) - line, size);
    test::WriteBytes(ini, changed);
    EXPECT_EQ(ReadSettingsFile(ini, registry, NoPlaces).Window, std::nullopt) << size;
  }
}

// A value read from the registry may hold a line break; written as it stood it
// would add lines of its own (MakeBackup=1, LastPage=4) to the file.
TEST(WriteSettingsFile, AValueHoldingALineBreakOrZeroKeepsItsOldLine)
{
  const TempDir dir;
  const std::string old = "[Editor]\r\nSamTSEPath=/games/tfe/\r\nQ3APath=/games/q3/\r\n";
  const std::string ini = dir.Write("Velnor.ini", old);
  struct Case
  {
    const char* name;
    std::string bad;
  };
  // The length 4 is needed to keep the zero byte and the y after it; made from the bare literal,
  // the string would end at /x and be a valid value.
  const Case cases[] = {{"LF", "/x\nMakeBackup=1"}, {"CR", "/x\rLastPage=4"},
                        {"zero", std::string("/x\0y", 4)}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The write below changes the file even though it raises an error, so each round has to start
    // from the old text.
    test::WriteBytes(ini, old);
    Settings settings;
    // Two bad values and a good one: the error has to name both keys, in write order, and the good
    // value must still reach the file.
    GamePathOf(settings, GameLookup::FirstEncounter) = c.bad;
    GamePathOf(settings, GameLookup::Quake3Arena) = c.bad;
    GamePathOf(settings, GameLookup::Wolfenstein) = "/games/rtcw/";
    try
    {
      WriteSettingsFile(ini, settings);
      // FAIL leaves the test function at once, so the checks after the catch block run only when
      // the error was raised.
      FAIL() << "no error";
    }
    catch (const SettingsError& error)
    {
      EXPECT_EQ(std::string(error.what()),
                "Cannot write settings file " + ini +
                  ": the values of SamTSEPath and Q3APath hold a line break or a zero byte; the "
                  "rest was written and their lines were left as before");
    }
    const std::string written = ReadBytes(ini);
    const FakeRegistry registry;
    const Settings read = ReadSettingsFile(ini, registry, NoPlaces);
    // The paths of the two refused values come back as the old file had them, not empty and not
    // cut off at the line break.
    EXPECT_EQ(GamePathOf(read, GameLookup::FirstEncounter), "/games/tfe/");
    EXPECT_EQ(GamePathOf(read, GameLookup::Quake3Arena), "/games/q3/");
    EXPECT_EQ(GamePathOf(read, GameLookup::Wolfenstein), "/games/rtcw/");
    // One section header, ten game paths and twelve other keys make 23 lines; no window keys are
    // written, as no place is set. A line smuggled in by a value would make it 24.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 23) << written;
  }
}

TEST(WriteSettingsFile, AnUnwritableFileRaisesAnErrorNamingIt)
{
  const TempDir dir;
  // The folder is missing, not just the file: writing settings does not create folders, and the
  // system's reason must reach the message.
  const std::string ini = (dir.path() / "missing" / "Velnor.ini").string();
  try
  {
    WriteSettingsFile(ini, Settings());
    FAIL() << "no error";
  }
  catch (const SettingsError& error)
  {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write settings file " + ini + ": No such file or directory");
  }
}

TEST(WriteSettingsFile, AFailedWriteLeavesNothingBehind)
{
  const TempDir dir;
  // A directory where the file should be can be neither read nor replaced.
  const std::string ini = (dir.path() / "Velnor.ini").string();
  // Writing a file below Velnor.ini makes Velnor.ini a folder, and one that is not empty, so it
  // cannot be replaced by a file.
  dir.Write("Velnor.ini/inside", "x");
  EXPECT_THROW(WriteSettingsFile(ini, Settings()), SettingsError);
  EXPECT_EQ(dir.Read("Velnor.ini/inside"), "x");
  // The folder itself must be the single entry; a temporary file left by the failed write would be
  // counted as a second.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WriteSettingsFile, ReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
#ifdef _WIN32
  GTEST_SKIP() << "links and permission bits as Linux has them";
#endif
  const TempDir dir;
  const std::string real = dir.Write("real/Velnor.ini", "[Editor]\r\nLastPage=1\r\n");
  // Owner read and write plus group read is unlikely to be what a newly made file gets by default,
  // so the check below can notice lost permissions.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = dir.path() / "Velnor.ini";
  fs::create_symlink("real/Velnor.ini", link);

  WriteSettingsFile(link.string(), Settings());

  // Replacing the link itself would put a plain file here and leave the real one with its old
  // contents.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const FakeRegistry registry;
  // The old file said 1; the default 4 shows that the write went through the link to the real
  // file.
  EXPECT_EQ(ReadSettingsFile(real, registry, NoPlaces).LastPage, 4);
  // No temporary file may stay beside the real file either, in the folder the link leads to.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "real"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace velnor

/*
 * Checks the way from a game to its install folder: which registry key is asked, how the value
 * becomes a folder, and how a Windows path becomes a Linux one. The first tests use a fake
 * registry or plain registry text, so they need no Wine prefix. The later ones build a small
 * prefix on disk and run the reader, the drive mapping and the settings start-up against it.
 * Failure has one form throughout, the empty text, so several tests also show that nearly the same
 * input does give a value.
 */
#include "settings/Registry.h"

#include "settings/Settings.h"
#include "settings/WineRegistry.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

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

// The build must define VELNOR_SETTINGS_DATA as the folder with the fixture system.reg, whose
// contents the expected texts below depend on.
const fs::path Data = VELNOR_SETTINGS_DATA;

// No home folder: discovery has nowhere to look.
const HomePlaces NoPlaces;

// lookup is a reference, so it must name a string that outlives the table, as the constants in
// test do.
struct LookupCase
{
  const char* name;
  GameLookup game;
  const std::string& lookup;
  const char* value;
  const char* path;
};

TEST(LookUpGamePath, MakesThePathFromTheValue)
{
  // Wolfenstein's value names an icon file, so it is cut after its last backslash or colon,
  // whichever comes later: in C:\a:b the colon is later, leaving C:\a: as the folder. With neither
  // there is no folder. The other games' values are folders and get a closing backslash, except
  // that an empty value stays empty and does not turn into a lone backslash.
  const LookupCase cases[] = {
    {"value and a backslash",   GameLookup::Quake3Arena,             test::Q3aKey,  "C:\\Quake3",   "C:\\Quake3\\"},
    {"First Encounter key",     GameLookup::FirstEncounter,  test::TfeKey,  "C:\\TFE",      "C:\\TFE\\"},
    {"Second Encounter key",    GameLookup::SecondEncounter, test::TseKey,  "C:\\TSE",      "C:\\TSE\\"},
    {"Team Arena key",          GameLookup::TeamArena,            test::Q3taKey, "C:\\TA",       "C:\\TA\\"},
    {"not found",               GameLookup::Quake3Arena,             test::Q3aKey,  "",             ""},
    {"icon: up to backslash",   GameLookup::Wolfenstein, test::RtcwKey, "C:\\Games\\RtCW\\WolfMP.exe", "C:\\Games\\RtCW\\"},
    {"icon: up to colon",       GameLookup::Wolfenstein,            test::RtcwKey, "C:WolfMP.exe", "C:"},
    {"icon: the later of both", GameLookup::Wolfenstein,            test::RtcwKey, "C:\\a:b",      "C:\\a:"},
    {"icon: neither",           GameLookup::Wolfenstein,            test::RtcwKey, "WolfMP.exe",   ""},
  };
  for (const LookupCase& c : cases)
  {
    // A fresh registry for each row keeps its record of lookups down to this one call, which must
    // ask for exactly one value.
    FakeRegistry registry;
    Set(registry, c.lookup, c.value);
    EXPECT_EQ(LookUpGamePath(registry, c.game), c.path) << c.name;
    EXPECT_EQ(registry.lookups, std::vector<std::string>{c.lookup}) << c.name;
  }
}

struct ValueCase
{
  const char* name;
  const char* key;
  const char* valueName;
  std::string expected;
};

TEST(ReadWineRegistryValue, DecodesWhatWineWrites)
{
  // The rows keep pointers into this string, so it has to live as long as the table.
  const std::string escapes = "Software\\Velnor Test\\Escapes";
  // An empty expected text stands for a missing key, a missing value, a type that is not a string,
  // and a string with a CR, LF or zero inside; zeros at the very end are merely dropped. A
  // surrogate without its partner becomes U+FFFD, the bytes EF BF BD. The literal before "cole" is
  // split because c is a hex digit and would otherwise be read as part of \xA9.
  const ValueCase cases[] = {
    {"plain string",         "Software\\Croteam\\SeriousSam", "Path", "C:\\Native View\\Serious Sam"},
    {"leading backslash",    "\\Software\\Croteam\\SeriousSam", "Path", "C:\\Native View\\Serious Sam"},
    {"names without case",   "SOFTWARE\\croteam\\seriousSAM", "PATH", "C:\\Native View\\Serious Sam"},
    {"default value",        escapes.c_str(), "",         "the default"},
    {"quote and backslash",  escapes.c_str(), "Quote",    "say \"hi\" \\o/"},
    {"control escapes",      escapes.c_str(), "Controls", "a\tb\ae\v"},
    {"CR inside: not found", escapes.c_str(), "Cr",       ""},
    {"LF inside: not found", escapes.c_str(), "Lf",       ""},
    {"hex escapes as UTF-8", escapes.c_str(), "latin",    "caf\xC3\xA9 \xC3\xA9" "cole"},
    {"surrogate pair",       escapes.c_str(), "Emoji",    "\xF0\x9F\x98\x80!"},
    {"lone surrogate",       escapes.c_str(), "Lone",     "\xEF\xBF\xBDx"},
    {"octal escapes",        escapes.c_str(), "Octal",    "AA2"},
    {"zero inside: not found", escapes.c_str(), "Zero",   ""},
    {"closing zeros dropped", escapes.c_str(), "Trailing", "C:\\Games"},
    {"expandable as stored", escapes.c_str(), "Expand",   "%ProgramFiles%\\Quake3"},
    {"escaped value name",   escapes.c_str(), "With \"Quote\" In Name", "found"},
    {"empty",                escapes.c_str(), "Empty",    ""},
    {"number",               escapes.c_str(), "Number",   ""},
    {"binary",               escapes.c_str(), "Binary",   ""},
    {"multi-string",         escapes.c_str(), "Multi",    ""},
    {"missing value",        escapes.c_str(), "Nope",     ""},
    {"missing key",          "Software\\Nope", "Path",    ""},
    {"escaped key name",     "Software\\Velnor Test\\Caf\xC3\xA9 [Key]", "Path", "escaped key name"},
    {"other case, escaped",  "software\\velnor test\\CAF\xC3\xA9 [key]", "path", "escaped key name"},
    {"key prefix only",      "Software\\Croteam", "Path", ""},
  };
  const std::string text = ReadBytes(Data / "system.reg");
  for (const ValueCase& c : cases)
  {
    EXPECT_EQ(ReadWineRegistryValue(text, c.key, c.valueName), c.expected) << c.name;
  }
}

TEST(ReadWineRegistryValue, AMalformedFileGivesTheEmptyText)
{
  // A well-formed first line and key line, so that a row built on them is broken in its value line
  // alone.
  const std::string head = "WINE REGISTRY Version 2\n";
  const std::string key = "[Software\\\\Id\\\\Quake III Arena] 1\n";
  // The last row passes its length, 8, because a string made from the bare literal would end at
  // the first zero byte.
  const struct
  {
    const char* name;
    std::string text;
  } cases[] = {
    {"empty file",           ""},
    {"no first line",        key + "\"INSTALLPATH\"=\"C:\\\\Q3\"\n"},
    {"unclosed key",         head + "[Software\\\\Id\\\\Quake III Arena\n\"INSTALLPATH\"=\"C:\\\\Q3\"\n"},
    {"unclosed value",       head + key + "\"INSTALLPATH\"=\"C:\\\\Q3\n"},
    {"escape at line end",   head + key + "\"INSTALLPATH\"=\"C:\\\\Q3\\"},
    {"unclosed name",        head + key + "\"INSTALLPATH=\"C:\\\\Q3\"\n"},
    {"no equals sign",       head + key + "\"INSTALLPATH\" \"C:\\\\Q3\"\n"},
    {"nothing after equals", head + key + "\"INSTALLPATH\"="},
    {"zero bytes",           head + std::string("[\0\0\xff]\n\"\0", 8)},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(ReadWineRegistryValue(c.text, "\\Software\\Id\\Quake III Arena", "INSTALLPATH"), "")
      << c.name;
  }
  // The same lines, well formed, do give the value.
  EXPECT_EQ(ReadWineRegistryValue(head + key + "\"INSTALLPATH\"=\"C:\\\\Q3\"\n",
                                  "\\Software\\Id\\Quake III Arena", "INSTALLPATH"),
            "C:\\Q3");
}

TEST(WinePrefix, IsWinePrefixElseDotWineAtHome)
{
  // The first argument wins unless it is null or empty, two cases that must act alike. With no
  // home either, the result is an empty path and not a relative .wine.
  EXPECT_EQ(WinePrefix("/p", "/h"), fs::path("/p"));
  EXPECT_EQ(WinePrefix("", "/h"), fs::path("/h/.wine"));
  EXPECT_EQ(WinePrefix(nullptr, "/h"), fs::path("/h/.wine"));
  EXPECT_EQ(WinePrefix(nullptr, nullptr), fs::path());
}

// A Wine prefix with the fixture's system.reg, drive C: linked to drive_c as
// Wine links it, Z: to the root, and no D:.
class WinePrefixTest : public ::testing::Test
{
protected:
  // A skip raised here also keeps the test bodies of this fixture from running.
  void SetUp() override
  {
#ifdef _WIN32
    GTEST_SKIP() << "only the Linux build reads a Wine prefix";
#endif
    // The prefix gets its own copy of system.reg, since one test below changes the file's size.
    m_dir.Write("prefix/system.reg", ReadBytes(Data / "system.reg"));
    // These names are in lower case while the registry says Games\Serious Sam, so the tests pass
    // only if folders are matched without regard to case.
    fs::create_directories(Prefix() / "drive_c" / "games" / "serious sam");
    fs::create_directories(Prefix() / "dosdevices");
    // A relative link target is resolved from the folder holding the link, hence the step up out
    // of dosdevices.
    fs::create_symlink("../drive_c", Prefix() / "dosdevices" / "c:");
    fs::create_symlink("/", Prefix() / "dosdevices" / "z:");
  }

  fs::path Prefix() const { return m_dir.path() / "prefix"; }
  std::string DriveC() const { return (Prefix() / "drive_c").string(); }

  TempDir m_dir;
};

TEST_F(WinePrefixTest, LooksInThe32BitViewFirstThenThePlainKey)
{
  // The fixture has Serious Sam in both views: read directly, the plain key gives C:\Native
  // View\Serious Sam, so C:\Games\Serious Sam shows that the 32-bit view was tried first.
  const WineRegistryReader registry(Prefix());
  EXPECT_EQ(registry.ReadRegistryString("\\Software\\Croteam\\SeriousSam", "Path"),
            "C:\\Games\\Serious Sam");
  EXPECT_EQ(registry.ReadRegistryString(
              "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle "
              "Wolfenstein",
              "DisplayIcon"),
            "C:\\Games\\RtCW\\WolfMP.exe");
  EXPECT_EQ(registry.ReadRegistryString("\\Software\\Id\\Quake III Team Arena", "INSTALLPATH"), "");
}

TEST_F(WinePrefixTest, AReaderOfTextReadBeforeFindsWhatTheFileGives)
{
  const WineRegistryReader fromFile(Prefix());
  // This reader is handed the text of system.reg, while the one above has just the prefix and gets
  // the text from the file itself.
  const WineRegistryReader fromText(Prefix(), ReadBytes(Prefix() / "system.reg"));
  const std::pair<const char*, const char*> lookups[] = {
    {"\\Software\\Croteam\\SeriousSam", "Path"},
    {"\\Software\\Croteam\\SeriousSamSE", "Path"},
    {"\\Software\\Id\\Quake III Arena", "INSTALLPATH"},
    {"\\Software\\Id\\Quake III Team Arena", "INSTALLPATH"},
    {"Software\\Velnor Test\\Escapes", "Quote"},
    {"Software\\Velnor Test\\Caf\xC3\xA9 [Key]", "Path"},
    {"Software\\Nope", "Path"},
  };
  for (const auto& [key, value] : lookups)
  {
    EXPECT_EQ(fromText.ReadRegistryString(key, value), fromFile.ReadRegistryString(key, value))
      << key;
  }
  // Two readers that found nothing at all would agree as well, so one lookup is held against a
  // known value.
  EXPECT_EQ(fromText.ReadRegistryString("\\Software\\Croteam\\SeriousSam", "Path"),
            "C:\\Games\\Serious Sam");
}

TEST_F(WinePrefixTest, MapsDriveLettersThroughDosdevices)
{
  const WineRegistryReader registry(Prefix());
  const struct
  {
    const char* windowsPath;
    std::string expected;
  } cases[] = {
    {"C:\\Games\\Serious Sam\\", DriveC() + "/games/serious sam/"},
    {"c:\\GAMES\\\\",            DriveC() + "/games/"},
    {"C:",                       DriveC() + "/"},
    {"C:\\Games\\nowhere",       DriveC() + "/games/nowhere"},
    {"Z:\\tmp\\",                "/tmp/"},
    {"D:\\Sam SE\\",             ""},
    {"\\\\server\\share\\",      ""},
    {"Games\\",                  ""},
    {"",                         ""},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(registry.MapWindowsPath(c.windowsPath), c.expected) << c.windowsPath;
  }
}

TEST_F(WinePrefixTest, StartUpFillsTheGamePathsFromThePrefix)
{
  // No Velnor.ini is written in this folder, so the paths all start out empty and the registry is
  // asked for them.
  const WineRegistryReader registry(Prefix());
  const Settings settings = ReadSettingsFile((m_dir.path() / "Velnor.ini").string(), registry, NoPlaces);
  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), DriveC() + "/games/serious sam/");
  EXPECT_EQ(GamePathOf(settings, GameLookup::SecondEncounter), ""); // drive D: has no link
  // SetUp makes no such folder, so this path keeps the registry's spelling below drive_c; a mapped
  // path is no proof that the folder exists.
  EXPECT_EQ(GamePathOf(settings, GameLookup::Quake3Arena),
            DriveC() + "/Program Files (x86)/Quake III Arena/");
  EXPECT_EQ(GamePathOf(settings, GameLookup::TeamArena), "");            // a number, not a string
  EXPECT_EQ(GamePathOf(settings, GameLookup::Wolfenstein), DriveC() + "/games/RtCW/");
  EXPECT_EQ(settings.LastOpenPath, DriveC() + "/games/serious sam/Players/");
}

TEST_F(WinePrefixTest, AMissingOrHugeRegistryFileGivesTheEmptyText)
{
  const std::string key = "\\Software\\Id\\Quake III Arena";
  // Neither a prefix folder that does not exist nor an empty prefix path may raise an error; a
  // machine without Wine must simply find no games.
  EXPECT_EQ(WineRegistryReader(m_dir.path() / "elsewhere").ReadRegistryString(key, "INSTALLPATH"), "");
  EXPECT_EQ(WineRegistryReader(fs::path()).ReadRegistryString(key, "INSTALLPATH"), "");

  const WineRegistryReader registry(Prefix());
  // Without this check the last expectation would pass just as well if the key had never been
  // found.
  ASSERT_NE(registry.ReadRegistryString(key, "INSTALLPATH"), "");
  // Grown past the limit (sparse, so the test writes nothing), the file is not read.
  fs::resize_file(Prefix() / "system.reg", WineRegistryReader::MaxFileSize + 1);
  // The same reader gave a value a moment ago, so the size must be looked at when a value is read,
  // not just when the reader is made.
  EXPECT_EQ(registry.ReadRegistryString(key, "INSTALLPATH"), "");
}

} // namespace
} // namespace velnor

/*
 * Checks how the profiles of Enemy Territory and ET: Legacy are read and how they decide where a
 * game's config lies. FirstToken takes the name out of a data file's text, DefaultProfile applies
 * it to defaultprofile.dat, and GameConfigPath leads into that profile's folder or, without a
 * usable name, to the game folder. ListProfiles lists the profile folders on disk and marks the
 * default one.
 */
#include "settings/GameProfiles.h"

#include "settings/GamePaths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using namespace std::string_literals;
using test::TempDir;

// A data file's text and the first word that must be read from it; an empty token means that there
// is none.
struct TokenCase
{
  const char* name;
  std::string text;
  std::string token;
};

TEST(FirstToken, ReadsAsTheGamesReadTheirDataFiles)
{
  // Whatever follows the token is ignored. A quote inside an unquoted word belongs to the word, so
  // Bob"x" comes back whole. An unclosed comment swallows the rest of the text, while an unclosed
  // quote still gives what was read.
  const TokenCase cases[] = {
      {"quoted, as the game writes it", "\"Bob\"",                        "Bob"},
      {"quoted with blanks and codes",  "\"^1Big Bob\" \"x\"",            "^1Big Bob"},
      {"unquoted",                      "  Bob Other\n",                  "Bob"},
      {"ends at a quote",               "Bob\"x\"",                       "Bob\"x\""},
      {"comments first",                "// mine\n/* old: \"x\" */ \"y\"", "y"},
      {"an unclosed quote",             "\"Bob",                          "Bob"},
      {"an unclosed comment",           "/* \"Bob\"",                     ""},
      {"a high byte is a blank",        "Bo\xE9z",                        "Bo"},
      {"a zero byte ends the text",     "\0Bob"s,                         ""},
      {"empty quotes",                  "\"\" Bob",                       ""},
      {"nothing",                       " \r\n\t",                        ""},
  };
  for (const TokenCase& c : cases)
  {
    EXPECT_EQ(FirstToken(c.text), c.token) << c.name;
  }
}

// Each test gets an empty temporary folder that serves as the game path, so profiles exist only
// where the test writes them.
class GameProfilesTest : public ::testing::Test
{
protected:
  // The game path of Enemy Territory below the temporary folder.
  std::string Path() const { return Utf8FromPath(dir.path()) + PathSeparator; }

  // The file below the temporary folder, written with "/" as this system writes it.
  std::string File(std::string relative) const
  {
    std::replace(relative.begin(), relative.end(), '/', PathSeparator);
    return Path() + relative;
  }

  // A profile as the game makes it: its name in profile.dat, its config.
  void Profile(const std::string& folder, const std::string& name) const
  {
    // The folder and the name are given separately because they may differ: the name keeps colour
    // codes and blanks that the folder lacks.
    dir.Write("etmain/profiles/" + folder + "/profile.dat", "\"" + name + "\"");
    dir.Write("etmain/profiles/" + folder + "/etconfig.cfg", "seta name \"" + name + "\"\n");
  }

  TempDir dir;
};

// Both ways of having no profile, no profiles folder at all and a defaultprofile.dat with only a
// comment in it, lead to the config in etmain.
TEST_F(GameProfilesTest, WithoutAProfileTheConfigLiesInTheGameFolder)
{
  EXPECT_EQ(DefaultProfile(Path(), Game::EnemyTerritory), std::nullopt);
  EXPECT_EQ(GameConfigPath(Path(), Game::EnemyTerritory), File("etmain/etconfig.cfg"));
  EXPECT_TRUE(ListProfiles(Path(), Game::EnemyTerritory).empty());

  // A profiles folder whose defaultprofile.dat names nothing.
  dir.Write("etmain/profiles/defaultprofile.dat", "// nothing\n");
  // A folder counts as a profile only if it holds profile.dat or etconfig.cfg; a readme makes it
  // none.
  dir.Write("etmain/profiles/empty/readme.txt", "x");
  EXPECT_EQ(GameConfigPath(Path(), Game::EnemyTerritory), File("etmain/etconfig.cfg"));
  EXPECT_TRUE(ListProfiles(Path(), Game::EnemyTerritory).empty()) << "a folder without either file";
}

TEST_F(GameProfilesTest, OneProfileIsTheOneTheGameStartsWith)
{
  Profile("Bob", "^1Bob");
  dir.Write("etmain/profiles/defaultprofile.dat", "\"Bob\"");
  EXPECT_EQ(DefaultProfile(Path(), Game::EnemyTerritory), "Bob");
  EXPECT_EQ(GameConfigPath(Path(), Game::EnemyTerritory), File("etmain/profiles/Bob/etconfig.cfg"));
  // The four values are the folder, the name from profile.dat, the config's path and whether it is
  // the default profile.
  EXPECT_EQ(ListProfiles(Path(), Game::EnemyTerritory),
            (std::vector<GameProfile>{
                {"Bob", "^1Bob", File("etmain/profiles/Bob/etconfig.cfg"), true}}));
  // Another game's folder is another game's.
  EXPECT_TRUE(ListProfiles(Path(), Game::EtLegacy).empty());
  EXPECT_EQ(GameConfigPath(Path(), Game::EtLegacy), File("legacy/etconfig.cfg"));
}

// The list is in byte order of the folders, so "Bobs" comes before "alice". The folder "nameless"
// has a config but no profile.dat and is listed with an empty name, and the plain files beside the
// folders are not listed.
TEST_F(GameProfilesTest, OfSeveralProfilesDefaultProfileDatNamesTheOne)
{
  // Folders as the game makes them from the names: codes, blanks and quotes left out.
  Profile("BigBob", "^1Big ^7Bob");
  Profile("Bobs", "Bob's");
  Profile("alice", "^5alice");
  dir.Write("etmain/profiles/nameless/etconfig.cfg", "");
  dir.Write("etmain/profiles/defaultprofile.dat", "// the last one used\n\"BigBob\"\n");
  dir.Write("etmain/profiles/notes.txt", "x");

  const std::vector<GameProfile> expected = {
      {"BigBob", "^1Big ^7Bob", File("etmain/profiles/BigBob/etconfig.cfg"), true},
      {"Bobs", "Bob's", File("etmain/profiles/Bobs/etconfig.cfg"), false},
      {"alice", "^5alice", File("etmain/profiles/alice/etconfig.cfg"), false},
      {"nameless", "", File("etmain/profiles/nameless/etconfig.cfg"), false},
  };
  EXPECT_EQ(ListProfiles(Path(), Game::EnemyTerritory), expected);
  EXPECT_EQ(GameConfigPath(Path(), Game::EnemyTerritory),
            File("etmain/profiles/BigBob/etconfig.cfg"));
}

// The name is used as a folder's name without changes and without asking whether the folder
// exists: "New" gives legacy/profiles/New/etconfig.cfg. A name that would lead out of the profiles
// folder is refused, and the config is then legacy/etconfig.cfg.
TEST_F(GameProfilesTest, TheNameInDefaultProfileDatIsTakenAsItStands)
{
  struct Case
  {
    const char* name;
    std::string dat;
    std::optional<std::string> profile;
  } const cases[] = {
      {"quoted",                "\"Bob\"",         "Bob"},
      {"unquoted",              "Bob\n",           "Bob"},
      {"colour codes stay",     "\"^1Bob\"",       "^1Bob"},
      {"a profile not made yet", "\"New\"",        "New"},
      {"out of the folder",     "\"../../x\"",     std::nullopt},
      {"empty quotes",          "\"\"",            std::nullopt},
  };
  for (const Case& c : cases)
  {
    // Written anew for each case, so the cases do not depend on their order.
    dir.Write("legacy/profiles/defaultprofile.dat", c.dat);
    EXPECT_EQ(DefaultProfile(Path(), Game::EtLegacy), c.profile) << c.name;
    const std::string config = c.profile ? "legacy/profiles/" + *c.profile + "/etconfig.cfg"
                                         : "legacy/etconfig.cfg";
    EXPECT_EQ(GameConfigPath(Path(), Game::EtLegacy), File(config)) << c.name;
  }
  // A game without profiles never reads one.
  dir.Write("baseq3/profiles/defaultprofile.dat", "\"Bob\"");
  EXPECT_EQ(DefaultProfile(Path(), Game::Quake3Arena), std::nullopt);
}

#ifndef _WIN32
// The file says "BOB" and the folder is "Bob". The config's path takes the spelling on disk, and
// the comparison that marks the default profile must ignore case too, or no profile would be
// marked.
TEST_F(GameProfilesTest, NamesThatDifferInCaseAreFoundOnLinux)
{
  Profile("Bob", "Bob");
  dir.Write("etmain/profiles/defaultprofile.dat", "\"BOB\"");
  EXPECT_EQ(GameConfigPath(Path(), Game::EnemyTerritory), File("etmain/profiles/Bob/etconfig.cfg"));
  EXPECT_TRUE(ListProfiles(Path(), Game::EnemyTerritory).front().isDefault);
}
#endif

} // namespace
} // namespace velnor

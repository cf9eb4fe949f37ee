#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using Lines = std::vector<std::string>;

class ConfigTest : public ::testing::Test
{
protected:
  std::string Read(const std::string& bytes, const char* file = "q3config.cfg")
  {
    path = dir.Write(file, bytes);
    std::string name = "left over";
    EXPECT_TRUE(files.ReadConfigName(path, name));
    return name;
  }

  test::TempDir dir;
  GameFiles files;
  std::string path;
};

TEST_F(ConfigTest, ReadFindsTheLastNameLineAndKeepsTheOthers)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* playerName;
    std::ptrdiff_t index;
    bool seta;
    Lines others;
  };
  const Case cases[] = {
    {"seta name third of five", "a\nb\nseta name \"^1Sarge\"\nd\ne\n", "^1Sarge", 2, true,
     {"a", "b", "d", "e"}},
    {"bare name, capitals", "NAME \"Sam\"\r\n", "Sam", 0, false, {}},
    {"mixed-case seta", "SeTa NaMe \"x y\"", "x y", 0, true, {}},
    {"leading blank", " name \"x\"\n\tseta name \"y\"\n", "", -1, false,
     {" name \"x\"", "\tseta name \"y\""}},
    {"first word continues", "nameX\n", "X", 0, false, {}},
    {"seta with two blanks", "seta  name \"x\"\n", "", -1, false, {"seta  name \"x\""}},
    {"key alone", "a\nname\nb", "", 1, false, {"a", "b"}},
    {"two quotes", "name \"\"", "\"\"", 0, false, {}},
    {"one character quoted", "name \"a\"", "a", 0, false, {}},
    {"quote at the front only", "name \"abc", "abc", 0, false, {}},
    {"quote at the end only", "name abc\"", "abc", 0, false, {}},
    {"two characters kept", "name \"a", "\"a", 0, false, {}},
    {"blanks inside quotes", "name \" a \"\t", " a ", 0, false, {}},
    {"unquoted", "seta name  Sam ", "Sam", 0, true, {}},
    {"two name lines", "name \"one\"\nx\nseta name \"two\"\ny\nz\nw\n", "two", 2, true,
     {"x", "y", "z", "w"}},
    {"1A ends the reading", "a\n\x1A" "name \"x\"\nb\n", "", -1, false, {"a"}},
    {"empty file", "", "", -1, false, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    GameFiles fresh;
    const std::string file = dir.Write("case.cfg", c.bytes);
    std::string name = "left over";
    EXPECT_TRUE(fresh.ReadConfigName(file, name));
    EXPECT_EQ(name, c.playerName);
    EXPECT_EQ(fresh.NameLineIndex(), c.index);
    EXPECT_EQ(fresh.NameIsSeta(), c.seta);
    EXPECT_EQ(fresh.OtherLines(), c.others);
  }
}

TEST_F(ConfigTest, NameIsSetaIsCarriedOverFilesWithoutANameLine)
{
  Read("seta name \"a\"\n");
  EXPECT_TRUE(files.NameIsSeta());
  Read("bind x y\n");
  EXPECT_TRUE(files.NameIsSeta());
  std::string name;
  EXPECT_FALSE(files.ReadConfigName("", name));
  EXPECT_TRUE(files.NameIsSeta());
  Read("name \"b\"\n");
  EXPECT_FALSE(files.NameIsSeta());
}

TEST_F(ConfigTest, EmptyPathAndMissingFileEmptyTheKeptLines)
{
  Read("name \"a\"\nkept\n");
  std::string name = "left over";
  EXPECT_FALSE(files.ReadConfigName("", name));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(files.OtherLines().empty());
  EXPECT_EQ(files.NameLineIndex(), -1);

  Read("name \"a\"\nkept\n");
  const std::string missing = (dir.path() / "missing.cfg").string();
  const IoError error = test::CatchIoError([&] { files.ReadConfigName(missing, name); });
  EXPECT_EQ(error.code(), ENOENT);
  EXPECT_EQ(name, "");
  EXPECT_TRUE(files.OtherLines().empty());
  EXPECT_EQ(files.NameLineIndex(), -1);
}

TEST_F(ConfigTest, WriteRebuildsTheFileWithOneNameLine)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* newName;
    std::string written;
  };
  const Case cases[] = {
    {"same name back", "a\r\nb\r\nseta name \"^1Sarge\"\r\nd\r\ne\r\n", "^1Sarge",
     "a\r\nb\r\nseta name \"^1Sarge\"\r\nd\r\ne\r\n"},
    {"key written in lower case", "NAME \"x\"\nSETA CL_RUN 1\n", "y",
     "name \"y\"\r\nSETA CL_RUN 1\r\n"},
    {"name line last", "a\nb\nname \"x\"", "z", "a\r\nb\r\nname \"z\"\r\n"},
    {"no name line, a name", "a\nb\n", "^2Sam", "seta name \"^2Sam\"\r\na\r\nb\r\n"},
    {"no name line, empty name", "a\nb", "", "a\r\nb\r\n"},
    {"empty file, a name", "", "x", "seta name \"x\"\r\n"},
    {"empty file, empty name", "", "", ""},
    {"key alone, empty name", "a\nname\nb\n", "", "a\r\nname \"\"\r\nb\r\n"},
    {"two name lines", "name \"0\"\n1\nseta name \"2\"\n3\n4\n5\n", "n",
     "1\r\n3\r\nseta name \"n\"\r\n4\r\n5\r\n"},
    {"line rules", "a\rb\nc\r\n\nd", "", "ab\r\nc\r\n\r\nd\r\n"},
    {"1A drops the rest", "name \"x\"\nkept\n\x1A" "lost\n", "x", "name \"x\"\r\nkept\r\n"},
    {"markup and high bytes", "seta name \"a\"\n", "^c00ff00\xE9\x7F;\\",
     "seta name \"^c00ff00\xE9\x7F;\\\"\r\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    GameFiles fresh;
    const std::string file = dir.Write("case.cfg", c.bytes);
    std::string name;
    ASSERT_TRUE(fresh.ReadConfigName(file, name));
    fresh.WriteConfigName(file, c.newName);
    EXPECT_EQ(dir.Read("case.cfg"), c.written);
  }
}

TEST_F(ConfigTest, AFileWithoutNameLineGetsSetaWhateverWasReadBefore)
{
  Read("name \"bare\"\n", "other.cfg");
  ASSERT_FALSE(files.NameIsSeta());
  Read("bind t messagemode\n");
  files.WriteConfigName(path, "first");
  EXPECT_EQ(dir.Read("q3config.cfg"), "seta name \"first\"\r\nbind t messagemode\r\n");
  // A second write with no read in between keeps the line in place and form.
  files.WriteConfigName(path, "second");
  EXPECT_EQ(dir.Read("q3config.cfg"), "seta name \"second\"\r\nbind t messagemode\r\n");
  EXPECT_EQ(files.NameLineIndex(), 0);
  EXPECT_FALSE(files.NameIsSeta());

  // A file's own bare name line keeps its form.
  Read("bind t messagemode\nname \"x\"\n");
  files.WriteConfigName(path, "y");
  EXPECT_EQ(dir.Read("q3config.cfg"), "bind t messagemode\r\nname \"y\"\r\n");
}

TEST_F(ConfigTest, LineBreaksZeroBytesAndQuotesAreRefusedInTheName)
{
  const std::string original = "seta name \"a\"\nbind x y\n";
  Read(original);
  for (const std::string& bad : {std::string("a\rb"), std::string("a\nseta rconpassword x"),
                                 std::string("a\0b", 3), std::string("a\"b"),
                                 std::string("\"")})
  {
    for (const bool check : {true, false})
    {
      const IoError error = test::CatchIoError([&] {
        check ? files.CheckConfigWritable(path, bad) : files.WriteConfigName(path, bad);
      });
      EXPECT_EQ(error.kind(), IoError::Kind::BadCharacter) << bad;
      EXPECT_EQ(error.code(), IoError::BadCharacterCode);
    }
  }
  EXPECT_EQ(dir.Read("q3config.cfg"), original);
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"q3config.cfg"}));
  files.WriteConfigName(path, "a;b\\c^1");
  EXPECT_EQ(dir.Read("q3config.cfg"), "seta name \"a;b\\c^1\"\r\nbind x y\r\n");
}

TEST_F(ConfigTest, ReadingAConfigLeavesButtonsAndTalks)
{
  const std::string controls = dir.Write(
    "controls0.ctl", "Button\n Name: Fire\n Key1: X\n Key2: None\n Pressed: a\n Released: b\n"
                     "Button\n Name: ZARQ Talk hi\n Key1: H\n Key2: None\n Pressed:  say(\"hi\");\n"
                     " Released: ;\n");
  ASSERT_TRUE(files.ReadControlsFile(controls));
  Read("name \"x\"\nother\n");
  EXPECT_EQ(files.Buttons().size(), 1u);
  EXPECT_EQ(files.Talks().Count(), 1);
  EXPECT_EQ(files.OtherLines(), (Lines{"other"}));
}

} // namespace
} // namespace velnor

/*
 * Runs GameFiles against real config files in a temporary folder: a test writes bytes, reads the
 * player name from them, often writes a new one, and compares what is then on disk byte for byte.
 * A read comes before any write, because GameFiles keeps what it learned from the last config
 * read, such as the setting to rewrite, and the write relies on it. Refused writes are checked
 * twice over, by the kind of error and by the file being unchanged. Larger cases cover a config
 * close to the engine's buffer size, files run later by exec, and start files that affect one
 * another.
 */
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velnor
{
namespace
{

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so what GameFiles remembers carries over between
// the steps of one test but not into the next.
class ConfigTest : public ::testing::Test
{
protected:
  // The name starts as "left over" so that a read which fails to assign it shows up in the result.
  // The path is kept in the fixture for the writes that follow.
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

TEST_F(ConfigTest, ReadGivesTheNameTheEngineAppliesLast)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* playerName;
    std::size_t line; // of the setting the writer rewrites; 0: none
  };
  // "key alone" and "two quotes" both give an empty name, and only the line tells them apart: 0
  // where nothing was set, 1 where the name was set to nothing.
  const Case cases[] = {
    {"seta name third of five", "a\nb\nseta name \"^1Sarge\"\nd\ne\n", "^1Sarge", 3},
    // At start the setting does not exist yet: a bare name line sets nothing.
    {"bare name", "NAME \"Sam\"\r\n", "", 0},
    {"bare name once a set made the setting", "seta name a\nname \"b\"\n", "b", 2},
    {"mixed-case seta", "SeTa NaMe \"x y\"", "x y", 1},
    {"indented, tab", " name \"x\"\n\tseta name \"y\"\n", "y", 2},
    {"first word continues", "nameX\nseta namex 1\nseta name_color 3\n", "", 0},
    {"several blanks", "seta  name   \"x\"\n", "x", 1},
    {"set, setu, after a semicolon", "set name a; setu name \"b\"\n", "b", 1},
    {"key alone", "a\nseta name\nb", "", 0},
    {"two quotes", "seta name \"\"", "", 1},
    {"unclosed quote", "seta name \"abc", "abc", 1},
    {"trailing comment", "seta name \"^3Reaper\"   // Player name\n", "^3Reaper", 1},
    {"blanks inside quotes", "seta name \" a \"\t", " a ", 1},
    {"unquoted", "seta name  Sam ", "Sam", 1},
    {"two name lines", "seta name \"one\"\nx\nseta name \"two\"\ny\n", "two", 3},
    {"1A is a blank to the engine", "a\n\x1A" "seta name \"x\"\nb\n", "x", 2},
    {"empty file", "", "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new object for each case, so a setting remembered from the case before cannot pass for
    // this one's.
    GameFiles fresh;
    const std::string file = dir.Write("q3config.cfg", c.bytes);
    std::string name = "left over";
    EXPECT_TRUE(fresh.ReadConfigName(file, name));
    EXPECT_EQ(name, c.playerName);
    EXPECT_EQ(fresh.ConfigNameSetting() ? fresh.ConfigNameSetting()->line : 0u, c.line);
  }
}

TEST_F(ConfigTest, TheEngineComesFromTheFilesGameOrIsGiven)
{
  // Return to Castle Wolfenstein's own engine takes exactly one value after
  // "seta name"; Quake III Arena's players mostly run id's engine too, and
  // Team Arena lives in missionpack.
  const std::string bytes = "seta name \"one\"\nseta name a b\n";
  // The second line has two values. Wolfenstein's engine rejects it and keeps "one" from the
  // first, while OpenArena's and ET's join them to "a b", so the result shows whose rules were
  // used.
  std::string name;
  EXPECT_TRUE(files.ReadConfigName(dir.Write("main/wolfconfig_mp.cfg", bytes), name));
  EXPECT_EQ(name, "one");
  // Naming the game overrides what the path suggests: without it a q3config.cfg is read by the
  // rules of id's engine, which would ignore the second line.
  EXPECT_TRUE(files.ReadConfigName(dir.Write("q3config.cfg", bytes), name, Game::OpenArena));
  EXPECT_EQ(name, "a b");
  EXPECT_TRUE(files.ReadConfigName(dir.Write("etconfig.cfg", bytes), name, Game::EnemyTerritory));
  EXPECT_EQ(name, "a b");
}

TEST_F(ConfigTest, AFindingSaysWhenTheOtherEngineTakesAnotherName)
{
  std::string name;
  files.ReadConfigName(dir.Write("q3config.cfg", "seta name \"x\"\n\nseta name a b\n"), name);
  EXPECT_EQ(name, "x");
  EXPECT_EQ(files.ConfigFindings(),
            (Lines{"Engines differ: id's Quake III Arena 1.32 engine takes \"x\" from line 1, the ioquake3 "
                   "engine takes \"a b\" from line 3"}));
  // Both engines agree here, and the finding of the read before must be gone: findings belong to
  // the last read and do not pile up.
  files.ReadConfigName(dir.Write("q3config.cfg", "seta name \"x\"\n"), name);
  EXPECT_TRUE(files.ConfigFindings().empty());
  // OpenArena's players run one engine only.
  files.ReadConfigName(dir.Write("q3config.cfg", "seta name a b\n"), name, Game::OpenArena);
  EXPECT_TRUE(files.ConfigFindings().empty());
}

TEST_F(ConfigTest, EmptyPathAndMissingFileLeaveNothingToWrite)
{
  // Loads a setting first, so that the empty path below has something to clear.
  Read("seta name \"a\"\nkept\n");
  std::string name = "left over";
  EXPECT_FALSE(files.ReadConfigName("", name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(files.ConfigNameSetting());
  // The file is still there and its path is valid, yet the write is refused: the read with an
  // empty path has dropped the state it needs.
  EXPECT_EQ(test::CatchIoError([&] { files.WriteConfigName(path, "x"); }).kind(),
            IoError::Kind::NotLoaded);

  Read("seta name \"a\"\nkept\n");
  const std::string missing = (dir.path() / "missing.cfg").string();
  // Unlike an empty path, which returns false, a missing file throws. The name and the remembered
  // setting are cleared all the same, so a caller that catches the error holds nothing stale.
  const IoError error = test::CatchIoError([&] { files.ReadConfigName(missing, name); });
  EXPECT_EQ(error.code(), ENOENT);
  EXPECT_EQ(name, "");
  EXPECT_FALSE(files.ConfigNameSetting());
}

TEST_F(ConfigTest, WriteChangesOnlyTheValueOfTheLastNameSetting)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* newName;
    std::string written;
  };
  // In "line ends as they were" the lone CR does not count as a line end. The last one before the
  // unended "d" is LF, so LF both closes that line and ends the added one.
  const Case cases[] = {
      {"same name back", "a\r\nb\r\nseta name \"^1Sarge\"\r\nd\r\ne\r\n", "^1Sarge",
       "a\r\nb\r\nseta name \"^1Sarge\"\r\nd\r\ne\r\n"},
      {"command word kept as typed", "SETA NAME \"x\"\nSETA CL_RUN 1\n", "y",
       "SETA NAME \"y\"\nSETA CL_RUN 1\n"},
      {"name line last", "a\nb\nseta name x", "z", "a\nb\nseta name \"z\""},
      {"no name setting: a line at the end", "a\nb\n", "^2Sam", "a\nb\nseta name \"^2Sam\"\n"},
      {"no name setting, empty name", "a\r\nb", "", "a\r\nb\r\nseta name \"\"\r\n"},
      {"empty file, a name", "", "x", "seta name \"x\"\r\n"},
      {"two name lines: the later one changes", "seta name \"0\"\n1\nseta name \"2\"\n3\n", "n",
       "seta name \"0\"\n1\nseta name \"n\"\n3\n"},
      {"line ends as they were", "a\rb\nc\r\n\nd", "", "a\rb\nc\r\n\nd\nseta name \"\"\n"},
      {"1A and all after it carried through",
       "seta name \"x\"\nkept\n\x1A"
       "lost\nnot\r\n",
       "y",
       "seta name \"y\"\nkept\n\x1A"
       "lost\nnot\r\n"},
      {"markup and high bytes", "seta name \"a\"\n", "^c00ff00\xE9\x7F;\\",
       "seta name \"^c00ff00\xE9\x7F;\\\"\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    GameFiles fresh;
    const std::string file = dir.Write("q3config.cfg", c.bytes);
    std::string name;
    // The read has to succeed before the write, which takes the place of the value from it.
    ASSERT_TRUE(fresh.ReadConfigName(file, name));
    fresh.WriteConfigName(file, c.newName);
    EXPECT_EQ(dir.Read("q3config.cfg"), c.written);
    ASSERT_TRUE(fresh.ReadConfigName(file, name));
    EXPECT_EQ(name, c.newName);
  }
}

// The first write adds a line, so the setting known from the read is out of date. WriteConfigName
// has to remember the line it added, or the second call would add another.
TEST_F(ConfigTest, ASecondWriteWithoutAReadChangesTheSameValue)
{
  Read("bind t messagemode\n");
  files.WriteConfigName(path, "first");
  EXPECT_EQ(dir.Read("q3config.cfg"), "bind t messagemode\nseta name \"first\"\n");
  files.WriteConfigName(path, "second");
  EXPECT_EQ(dir.Read("q3config.cfg"), "bind t messagemode\nseta name \"second\"\n");
}

// The check before the backup copy refuses what the writer would refuse.
TEST_F(ConfigTest, ANameTheEngineWouldNotTakeIsRefusedAndNothingIsWritten)
{
  struct Case
  {
    const char* name;
    const char* bytes;
    // In the first case the name is too long for a command, and a line added instead would fall
    // into the open comment. In the second there is no setting to change, so an added line is the
    // only way, and the comment takes it in.
    std::string newName;
  } const cases[] = {
      {"too long for a command", "seta name \"a\"\n/* left open\n", std::string(1020, 'x')},
      {"a comment never closed swallows the added line", "bind x y\n/* left open\n", "Me"},
  };
  for (const Case& c : cases)
  {
    for (const bool check : {true, false})
    {
      SCOPED_TRACE(std::string(c.name) + (check ? ", checked" : ", written"));
      // Written and read anew for both the check and the write, so each starts from the same file
      // and the same state.
      path = dir.Write("q3config.cfg", c.bytes);
      std::string name;
      // OpenArena's engine lets a comment run across lines. The classic engines see comments only
      // within a command, so under their rules the added line would count.
      ASSERT_TRUE(files.ReadConfigName(path, name, Game::OpenArena));
      const IoError error = test::CatchIoError(
          [&] {
            check ? files.CheckConfigWritable(path, c.newName)
                  : files.WriteConfigName(path, c.newName);
          });
      EXPECT_EQ(error.kind(), IoError::Kind::NotApplied);
      EXPECT_EQ(error.code(), IoError::NotAppliedCode);
      EXPECT_EQ(dir.Read("q3config.cfg"), c.bytes);
    }
  }
}

TEST_F(ConfigTest, LineBreaksZeroBytesAndQuotesAreRefusedInTheName)
{
  const std::string original = "seta name \"a\"\nbind x y\n";
  Read(original);
  // A quote would end the value early, and a line break would let the rest of the name run as a
  // command of its own, as "seta rconpassword x" would. The length 3 keeps the zero byte in the
  // string.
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
  // No other file may appear in the folder: the refusal comes before anything is created beside
  // the config.
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"q3config.cfg"}));
  files.WriteConfigName(path, "a;b\\c^1");
  EXPECT_EQ(dir.Read("q3config.cfg"), "seta name \"a;b\\c^1\"\nbind x y\n");
}

// A config the game wrote with a long bind list, as id's engine writes it (LF
// line ends), a little under its 16 KiB command buffer.
std::string FullConfig(std::size_t size, std::string_view end)
{
  std::string head = "// generated by quake, do not modify\nunbindall\n";
  std::string tail = "seta name \"^1Old\"\nseta cl_run \"1\"\n";
  // std::ref makes the loop change head and tail themselves; a plain list of strings would hold
  // copies.
  for (std::string& part : {std::ref(head), std::ref(tail)})
  {
    std::string ended;
    for (std::size_t at = 0; at < part.size();)
    {
      // Both texts must end in a line feed. Otherwise find gives npos, adding 1 wraps it to 0, and
      // the loop starts over without end.
      const std::size_t lf = part.find('\n', at);
      ended.append(part, at, lf - at).append(end);
      at = lf + 1;
    }
    part = ended;
  }
  std::string binds;
  // Stopping 40 bytes short leaves room for the comment line. The longest bind line at these sizes
  // is 23 bytes, with a three-digit key and CR LF, so at least 18 stay free and the unsigned
  // subtraction below cannot wrap.
  for (int key = 0; head.size() + binds.size() + tail.size() + 40 < size; ++key)
  {
    binds += "bind K" + std::to_string(key) + " \"say hello\"" + std::string(end);
  }
  // A comment line fills up to the size.
  const std::size_t left = size - head.size() - binds.size() - tail.size();
  binds += "//" + std::string(left - 2 - end.size(), '-') + std::string(end);
  return head + binds + tail;
}

TEST_F(ConfigTest, AFullConfigTakesANameWithOnlyItsValueChanged)
{
  // Two real shapes: 16,093 and 16,109 bytes with LF ends; CR LF lines one
  // byte longer each would no longer fit id's command buffer.
  for (const auto& [size, end] : {std::pair<std::size_t, std::string_view>{16100, "\n"},
                                  {16093, "\n"},
                                  {16109, "\n"},
                                  {16300, "\r\n"}})
  {
    SCOPED_TRACE(std::to_string(size) + (end.size() == 2 ? " CR LF" : " LF"));
    std::string bytes = FullConfig(size, end);
    ASSERT_EQ(bytes.size(), size);
    std::string name;
    GameFiles fresh;
    path = dir.Write("baseq3/q3config.cfg", bytes);
    ASSERT_TRUE(fresh.ReadConfigName(path, name));
    EXPECT_EQ(name, "^1Old");
    fresh.WriteConfigName(path, "^2New");
    // Old and new name are both five bytes long, so the file keeps its size and still fits. The
    // replace changes bytes itself, which is why it comes last.
    const std::size_t at = bytes.find("^1Old");
    EXPECT_EQ(dir.Read("baseq3/q3config.cfg"), bytes.replace(at, 5, "^2New"));
  }
}

TEST_F(ConfigTest, AFileTheGameRunsLaterIsReadSoWithAFinding)
{
  std::string name;
  path = dir.Write("baseq3/names/teams/borg.cfg", "Name \"^x2CBorg\"\n");
  ASSERT_TRUE(files.ReadConfigName(path, name));
  EXPECT_EQ(name, "^x2CBorg");
  EXPECT_EQ(files.ConfigFindings(),
            (Lines{"borg.cfg is not a file Quake III Arena runs at start: it is read as a file "
                   "run later by exec, when a bare name line sets the name too"}));
  // No run mode is passed here: GameFiles has to keep it from the read, or the bare line would
  // count for nothing and a seta line would be added.
  files.WriteConfigName(path, "^1New");
  EXPECT_EQ(dir.Read("baseq3/names/teams/borg.cfg"), "Name \"^1New\"\n");
  // The game's own config and autoexec.cfg run at start, when a bare name does nothing.
  for (const char* start : {"baseq3/q3config.cfg", "baseq3/autoexec.cfg", "wop/WOPCONFIG.CFG"})
  {
    // The same bare line now gives an empty name and no finding. WOPCONFIG.CFG shows that the file
    // name is matched without regard to case.
    ASSERT_TRUE(files.ReadConfigName(dir.Write(start, "Name \"x\"\n"), name));
    EXPECT_EQ(name, "") << start;
    EXPECT_TRUE(files.ConfigFindings().empty()) << start;
  }
}

TEST_F(ConfigTest, ANameAnOpenCommentOfAnotherStartFileWouldSwallowIsRefused)
{
  const std::string original = "exec f0\nseta name \"Old\"\n";
  path = dir.Write("wop/wopconfig.cfg", original);
  dir.Write("wop/f0.cfg", "bind x y\n/*\n");
  std::string name;
  ASSERT_TRUE(files.ReadConfigName(path, name));
  EXPECT_EQ(name, "Old") << "the file alone sets it";
  // Reading looked at the one file and found "Old"; writing also follows "exec f0" to f0.cfg,
  // whose open comment would swallow the name line after it. The error therefore names f0.cfg and
  // not the file being written.
  const IoError error = test::CatchIoError([&] { files.WriteConfigName(path, "New"); });
  EXPECT_EQ(error.kind(), IoError::Kind::NotApplied);
  EXPECT_NE(
      std::string(error.what()).find("f0.cfg (line 2) opens a comment /* that is never closed"),
      std::string::npos)
      << error.what();
  EXPECT_EQ(dir.Read("wop/wopconfig.cfg"), original);
  // Once the comment is closed the name is written.
  dir.Write("wop/f0.cfg", "bind x y\n/* */\n");
  // There is no new read in between, so the write must look at f0.cfg as it is now and not as it
  // was at the refused attempt.
  files.WriteConfigName(path, "New");
  EXPECT_EQ(dir.Read("wop/wopconfig.cfg"), "exec f0\nseta name \"New\"\n");
}

TEST_F(ConfigTest, ReadingAConfigLeavesButtonsAndTalks)
{
  const std::string controls = dir.Write(
    "controls0.ctl", "Button\n Name: Fire\n Key1: X\n Key2: None\n Pressed: a\n Released: b\n"
                     "Button\n Name: ZARQ Talk hi\n Key1: H\n Key2: None\n Pressed:  say(\"hi\");\n"
                     " Released: ;\n");
  ASSERT_TRUE(files.ReadControlsFile(controls));
  // Read after the controls file, so a config read that cleared or added to the controls would
  // show in the counts below. The line "other" must not turn up in OtherLines either.
  Read("seta name \"x\"\nother\n");
  EXPECT_EQ(files.Buttons().size(), 1u);
  EXPECT_EQ(files.Talks().Count(), 1);
  EXPECT_TRUE(files.OtherLines().empty());
}

} // namespace
} // namespace velnor

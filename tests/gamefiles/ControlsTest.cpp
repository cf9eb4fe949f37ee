/*
 * Checks how a controls file is split into talk actions, plain buttons and other lines, and which
 * bytes come back when those three lists are written. The tests put bytes into a temporary folder,
 * read them through one GameFiles object, and compare its lists or the file written from them. The
 * object keeps its state between calls, so a read has to come first: it fills the lists and sets
 * the path the later write goes to. Refusals are tried through the check and through the write,
 * and the file must then be as before.
 */
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "gamefiles/KeyNames.h"
#include "gamefiles/TextLines.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using Lines = std::vector<std::string>;

// A talk block exactly as the writer writes it.
std::string TalkBlock(const std::string& name, const std::string& key, const std::string& said)
{
  // The first three lines end in a bare line feed and the last three in CR LF; the byte
  // comparisons depend on this mix. The text goes in without escaping, so one with a quote or a
  // backslash needs its own expected bytes.
  return "Button\n Name: " + name + "\n Key1: " + key + "\n Key2: None\r\n Pressed:  say(\"" +
         said + "\");\r\n Released: ;\r\n";
}

// Takes all five values verbatim, so a test can build blocks the writer would not produce for a
// new talk action, such as one with an empty Key2. The line ends match those of TalkBlock.
std::string ButtonBlock(const std::string& name, const std::string& key1, const std::string& key2,
                        const std::string& pressed, const std::string& released)
{
  return "Button\n Name: " + name + "\n Key1: " + key1 + "\n Key2: " + key2 +
         "\r\n Pressed:  " + pressed + "\r\n Released: " + released + "\r\n";
}

bool Has(const std::vector<std::string>& list, const std::string& entry)
{
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// Flattens the lists in the fixed order talks, buttons, other lines, whatever their order in the
// file: a line "a" before a button X gives button[X||||]line[a]. Whether a talk is carried does
// not show here and needs its own check.
std::string Describe(const GameFiles& files)
{
  std::string text;
  for (const TalkList::Entry& entry : files.Talks().Entries())
  {
    text += "talk[" + entry.name + "|" + entry.talk.Key + "|" + entry.talk.Text + "]";
  }
  for (const TControl& b : files.Buttons())
  {
    text += "button[" + b.Name + "|" + b.Key1 + "|" + b.Key2 + "|" + b.Pressed + "|" + b.Released +
            "]";
  }
  for (const std::string& line : files.OtherLines())
  {
    text += "line[" + line + "]";
  }
  return text;
}

class ControlsTest : public ::testing::Test
{
protected:
  // A fatal assertion in a helper ends the helper and not the test that called it, so later checks
  // still run on whatever a failed read left. The path is stored for Written.
  void Read(const std::string& bytes)
  {
    path = dir.Write("controls0.ctl", bytes);
    ASSERT_TRUE(files.ReadControlsFile(path));
  }
  // Overwrites the file Read made, so it must follow a Read, and returns what is on disk rather
  // than what is in memory.
  std::string Written()
  {
    files.WriteControlsFile(path);
    return dir.Read("controls0.ctl");
  }

  test::TempDir dir;
  GameFiles files;
  std::string path;
};

TEST_F(ControlsTest, ATalkBlockReadsAsATalkActionAndWritesBackTheSameBytes)
{
  const std::string block = TalkBlock("ZARQ Talk TextYouTipped", "x", "TextYouTipped");
  Read(block);
  EXPECT_EQ(Describe(files), "talk[ZARQ Talk TextYouTipped|x|TextYouTipped]");
  // A talk action does not use up its key: all 96 names stay free, X among them although the block
  // is bound to x.
  EXPECT_EQ(files.FreeKeys().size(), 96u);
  EXPECT_TRUE(Has(files.FreeKeys(), "X"));
  EXPECT_EQ(Written(), block);
  // 47 bytes: Button (6) and a line feed, the name line (7 for the label and its blanks, 23 for
  // the name) and a line feed, the key line (8) and a line feed. Spelled out here, the bare line
  // feeds are checked without relying on TalkBlock.
  EXPECT_EQ(block.substr(0, 6 + 1 + 30 + 1 + 8 + 1), "Button\n Name: ZARQ Talk TextYouTipped\n"
                                                      " Key1: x\n");
}

TEST_F(ControlsTest, ReadSplitsBlocksAndLines)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    const char* parts;
  };
  // A line beginning with "button" in any case opens a block, and the next five lines belong to it
  // whatever they hold. In the swallowing case four lines are used up by Pressed, so the second
  // Button becomes the Released value and "Name: E" is left over. A label is cut out where it
  // stands: "Fire Name: x" keeps the blanks on both sides of it. A talk name needs a blank before
  // and after the word once trimmed, which "ZARQ Talk" lacks.
  const Case cases[] = {
    {"ordinary button", ButtonBlock("Fire", "Left Control", "None", "fire=1;", "fire=0;"),
     "button[Fire|Left Control|None|fire=1;|fire=0;]"},
    {"block start in any case", "BUTTON\n name:Fire\nKEY1:A\n\n\n\nButtons\n",
     "button[Fire|A|||]button[||||]"},
    {"leading blank is no block", " Button\nx\n", "line[ Button]line[x]"},
    {"missing lines read empty", "a\nButton\n Name: X", "button[X||||]line[a]"},
    {"1A ends the block", "Button\n Name: X\n\x1A Key1: Y\n", "button[X||||]"},
    {"four-line block swallows the next start",
     "Button\nName: A\nKey1: B\nKey2: C\nPressed: D\nButton\nName: E\n",
     "button[A|B|C|D|Button]line[Name: E]"},
    {"key word anywhere", "Button\nFire Name: x\n", "button[Fire  x||||]"},
    {"talk needs blanks around the word",
     ButtonBlock("Team talk mode", "M", "N", "cmd_x=1;", "y") +
       ButtonBlock("Talkback", "A", "", "", "") + ButtonBlock("ZARQ Talk", "B", "", "", "") +
       ButtonBlock("a TALK b", "C", "", "x", ""),
     "talk[Team talk mode|M|cmd_x=1;]talk[a TALK b|C|x]button[Talkback|A|||]"
     "button[ZARQ Talk|B|||]"},
    {"empty file", "", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The same GameFiles object serves all cases, so each also shows that a read drops the lists
    // of the one before.
    Read(c.bytes);
    EXPECT_EQ(Describe(files), c.parts);
  }
}

TEST_F(ControlsTest, FreeKeysLoseTheKeysOfOtherButtonsOnly)
{
  Read(ButtonBlock("Fire", "left control", "None", "", "") +
       ButtonBlock("Jump", "Space", "Mouse Button 2", "", "") + TalkBlock("ZARQ Talk x", "T", "x"));
  // Built from the full name list, so the order is compared too. The bound "left control" takes
  // out "Left Control", so case does not matter. Mouse Button 2, bound only as a Key2, and T of
  // the talk action are not taken out of the expected list.
  std::vector<std::string> expected;
  FillKeyNames(expected);
  std::erase(expected, "Left Control");
  std::erase(expected, "Space");
  EXPECT_EQ(files.FreeKeys(), expected);
}

TEST_F(ControlsTest, WriteGivesTalksThenButtonsThenOtherLines)
{
  Read("// first\r\n// second\n" + ButtonBlock("Fire", "A", "B", "f;", "g;") + "\n" +
       TalkBlock("ZARQ Talk hi", "H", "hi") + "Axis \"move u/d\" \"None\" 100 0\n" +
       "Button\n Name: Team talk mode\n Key1: T\n Key2: Y\n Pressed: no say form \n Released: r;\n" +
       "GlobalSensitivity 25");
  // Talks come first in file order, Team talk mode included, then the buttons. The other lines
  // keep their order, the empty one too, and each ends in CR LF, even the last, which was read
  // without a line end. The blanks around "no say form" are trimmed.
  EXPECT_EQ(Written(), TalkBlock("ZARQ Talk hi", "H", "hi") +
                           ButtonBlock("Team talk mode", "T", "Y", "no say form", "r;") +
                           ButtonBlock("Fire", "A", "B", "f;", "g;") +
                           "// first\r\n// second\r\n\r\nAxis \"move u/d\" \"None\" 100 0\r\n"
                           "GlobalSensitivity 25\r\n");
}

// A talk block that does more than say one text is kept whole: it is not
// taken apart into a key and a text, its keys are bound, it cannot be
// changed, and it is written back as read while other actions change. An
// action Velnor did not change keeps its five values too; one it changed is
// written in the game's form.
TEST_F(ControlsTest, HandWrittenTalkBlocksAreCarriedWhole)
{
  // Only a single say with no second key and nothing on release is taken apart. Key2 may be empty,
  // None or none, Released may be empty or a lone semicolon, and say may be in capitals, which is
  // why the last two rows are not carried.
  struct Case
  {
    const char* name;
    TControl block;
    bool carried;
  } const cases[] = {
      {"a command after the say",
       {"ZARQ Talk Hi", "K", "F5", "say(\"Hi\"); ctl_bFire=1;", "ctl_bFire=0;"},
       true},
      {"two says", {"ZARQ Talk a", "K", "None", "say(\"a\"); say(\"b\");", ";"}, true},
      {"a second key", {"ZARQ Talk Hi", "K", "F5", "say(\"Hi\");", ";"}, true},
      {"a command on release", {"ZARQ Talk Hi", "K", "None", "say(\"Hi\");", "ctl_bFire=0;"}, true},
      {"no say at all", {"Team talk mode", "K", "None", "hello", ";"}, true},
      {"no closing quote", {"ZARQ Talk Hi", "K", "None", "say(\"Hi);", ";"}, true},
      {"plain, Key2 and Released empty", {"ZARQ Talk Hi", "K", "", "say(\"Hi\");", ""}, false},
      {"plain, an escaped quote", {"ZARQ Talk a\"b", "K", "none", "SAY(\"a\\\"b\");", ";"}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const TControl& b = c.block;
    const std::string block = ButtonBlock(b.Name, b.Key1, b.Key2, b.Pressed, b.Released);
    Read(block + TalkBlock("ZARQ Talk other", "O", "other"));
    ASSERT_EQ(files.Talks().Count(), 2);
    const TalkList::Entry& entry = files.Talks().At(0);
    EXPECT_EQ(entry.Carried(), c.carried) << entry.carried;
    // A carried block binds its key as a plain button does, so K leaves the free list; a block
    // that was taken apart leaves K free.
    EXPECT_EQ(Has(files.FreeKeys(), "K"), !c.carried);
    if (c.carried)
    {
      // With nothing taken apart, the text is the whole Pressed value. The change is rejected even
      // though it keeps the key, and the write below shows that the entry stayed as it was.
      EXPECT_EQ(entry.talk.Text, b.Pressed);
      EXPECT_THROW(files.Talks().ChangeTalk(0, "ZARQ Talk New", "K", "New"), std::invalid_argument);
    }
    // Another action changes, one is added: this block stays as it was read.
    files.Talks().ChangeTalk(1, "ZARQ Talk changed", NotChange, "changed");
    files.Talks().AddTalk("ZARQ Talk new", "N", "new");
    // This holds for the rows that are not carried too: an empty Key2 and Released come back
    // empty, not as None and a semicolon. NotChange kept key O for the changed action.
    EXPECT_EQ(Written(), block + TalkBlock("ZARQ Talk changed", "O", "changed") +
                             TalkBlock("ZARQ Talk new", "N", "new"));
  }
  // A plain action that is changed takes the game's form.
  Read(ButtonBlock("ZARQ Talk Hi", "K", "", "say(\"Hi\");", ""));
  // Only the key changes, yet the whole block is rewritten: the empty Key2 becomes None and the
  // empty Released a semicolon.
  files.Talks().ChangeTalk(0, NotChange, "L", NotChange);
  EXPECT_EQ(Written(), TalkBlock("ZARQ Talk Hi", "L", "Hi"));
}

TEST_F(ControlsTest, EmptyButtonsAndEmptyFilesWriteBack)
{
  // A block cut off after its first line still has five values, all empty, and is written with
  // every label. An empty file has neither block nor line, so it is written as zero bytes.
  Read("Button");
  EXPECT_EQ(Written(), "Button\n Name: \n Key1: \n Key2: \r\n Pressed:  \r\n Released: \r\n");
  Read("");
  EXPECT_EQ(Written(), "");
}

// A block is a talk action by its trimmed name alone, so one written without
// " talk " comes back as a plain button: no longer listed, not removable, its
// key no longer free. The writer refuses such an action; the reader keeps
// taking blocks so named for buttons.
TEST_F(ControlsTest, ActionsTheNextReadWouldNotListAreRefused)
{
  const std::string original = TalkBlock("ZARQ Talk a", "A", "a");
  // The blank ending the second name is trimmed on reading, which leaves none after the word Talk,
  // so both blocks become buttons.
  Read(TalkBlock("New", "None", "") + TalkBlock("ZARQ Talk ", "F1", "^cff0000"));
  EXPECT_EQ(Describe(files), "button[New|None|None|say(\"\");|;]"
                             "button[ZARQ Talk|F1|None|say(\"^cff0000\");|;]");
  struct Case
  {
    const char* name;
    const char* text;
  };
  // The window's fresh action, and the names the window and velnor-cli give
  // an empty text, a text of tags only and one of blanks.
  const Case cases[] = {
    {"New", ""}, {"ZARQ Talk ", ""}, {"ZARQ Talk ", "^cff0000^b"}, {"ZARQ Talk   ", "  "}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Reading again drops the action added by the case before, so the refusal can come from this
    // one only.
    Read(original);
    files.Talks().AddTalk(c.name, "None", c.text);
    for (const bool check : {true, false})
    {
      const IoError error = test::CatchIoError(
        [&] { check ? files.CheckControlsWritable(path) : files.WriteControlsFile(path); });
      EXPECT_EQ(error.kind(), IoError::Kind::NoTalkText);
      EXPECT_EQ(error.code(), IoError::NoTalkTextCode);
      EXPECT_NE(std::string(error.what()).find("the talk action \"" +
                                               std::string(TrimBlanks(c.name)) + "\""),
                std::string::npos)
        << error.what();
    }
    EXPECT_EQ(dir.Read("controls0.ctl"), original);
  }
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"controls0.ctl"}));
}

TEST_F(ControlsTest, TalkTextsAreEscapedAndReadBackUnchanged)
{
  // Some of these would break the say form if written raw: a trailing backslash would escape the
  // closing quote, and the third text looks like the end of the call. The empty text is accepted
  // because the name still reads as a talk action.
  const Lines texts = {"He said \"hi\"", "C:\\games\\", "\");", "  blanks  ", "^b^cff0000Red",
                       "@@NotChange@@", ""};
  Read("");
  for (const std::string& text : texts)
  {
    // All the actions share one name and key; duplicates are not merged, so the texts can be
    // compared by count and order.
    files.Talks().AddTalk("ZARQ Talk x", "A", text);
  }
  const std::string written = Written();
  EXPECT_NE(written.find(" Pressed:  say(\"He said \\\"hi\\\"\");\r\n"), std::string::npos);
  EXPECT_NE(written.find(" Pressed:  say(\"C:\\\\games\\\\\");\r\n"), std::string::npos);
  ASSERT_TRUE(files.ReadControlsFile(path));
  Lines read;
  for (const TalkList::Entry& entry : files.Talks().Entries())
  {
    read.push_back(entry.talk.Text);
  }
  EXPECT_EQ(read, texts);
  // Writing what was just read gives the same bytes, so escapes do not pile up from one round to
  // the next.
  EXPECT_EQ(Written(), written);
}

TEST_F(ControlsTest, LineBreaksAndZeroBytesAreRefusedInTalkActions)
{
  const std::string original = TalkBlock("ZARQ Talk a", "A", "a");
  // The explicit length keeps the zero byte; built from the pointer alone, the string would end
  // after x.
  const std::string bad[] = {"x\ry", "x\ny", std::string("x\0y", 3)};
  for (int part = 0; part < 3; ++part)
  {
    for (const std::string& text : bad)
    {
      Read(original);
      // Part 0 puts the bad text in the name, 1 in the key and 2 in the text. The change itself is
      // taken; the check and the write refuse it. These bad names also lack the word talk, yet the
      // error is BadCharacter and not NoTalkText.
      files.Talks().ChangeTalk(0, part == 0 ? text : std::string(NotChange),
                               part == 1 ? text : std::string(NotChange),
                               part == 2 ? text : std::string(NotChange));
      for (const bool check : {true, false})
      {
        const IoError error = test::CatchIoError(
          [&] { check ? files.CheckControlsWritable(path) : files.WriteControlsFile(path); });
        EXPECT_EQ(error.kind(), IoError::Kind::BadCharacter) << part;
      }
      EXPECT_EQ(dir.Read("controls0.ctl"), original);
    }
  }
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"controls0.ctl"}));
}

TEST_F(ControlsTest, EmptyPathEmptiesEverythingAndRefillsFreeKeys)
{
  Read(ButtonBlock("Fire", "A", "B", "", "") + TalkBlock("ZARQ Talk x", "T", "x") + "line\n");
  // An empty path is no error: the call returns false and still clears the lists.
  EXPECT_FALSE(files.ReadControlsFile(""));
  EXPECT_EQ(Describe(files), "");
  EXPECT_EQ(files.FreeKeys().size(), 96u);
}

TEST_F(ControlsTest, AFailedReadKeepsWhatWasReadBeforeTheFailure)
{
  Read(ButtonBlock("Fire", "A", "B", "", "") + "line\n");
  const std::string missing = (dir.path() / "missing.ctl").string();
  EXPECT_THROW(files.ReadControlsFile(missing), IoError);
  // The missing file yields no line, and what the earlier read left is gone as well, so Fire no
  // longer holds its key.
  EXPECT_EQ(Describe(files), "");
  EXPECT_EQ(files.FreeKeys().size(), 96u);
}

} // namespace
} // namespace velnor

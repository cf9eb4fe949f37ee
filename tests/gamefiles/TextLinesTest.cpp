/*
 * Checks how a file is cut into lines, how a key is taken off a line, and how say commands are
 * read and written. The line tests go through a real file in a temporary folder, as LineReader
 * takes an InputFile and no string. The last test ties SayCommand to TalkTextOf: what one writes,
 * the other must read back unchanged.
 */
#include "gamefiles/InputFile.h"
#include "gamefiles/TalkText.h"
#include "gamefiles/TextLines.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velnor
{
namespace
{

std::vector<std::string> ReadLines(const test::TempDir& dir, const std::string& bytes)
{
  InputFile file(dir.Write("lines.txt", bytes), ConfigSizeLimit);
  LineReader reader(file);
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line))
  {
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.Next(line)) << "the reading stays ended";
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, FollowsTheLineRules)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  // A 1A byte ends the reading only as the first byte of a line; even a dropped CR before it makes
  // it text. Literals are split after \x1A because a hex escape would swallow a following a or b
  // as a further digit.
  const Case cases[] = {
    {"empty file", "", {}},
    {"no final break", "a", {"a"}},
    {"final LF adds no line", "a\n", {"a"}},
    {"CR LF", "a\r\nb\r\n", {"a", "b"}},
    {"mixed breaks", "a\nb\r\nc", {"a", "b", "c"}},
    {"lone CR dropped", "a\rb\r\n", {"ab"}},
    {"CR before CR LF", "a\r\r\n", {"a"}},
    {"only CR", "\r", {""}},
    {"blank lines", "\n\r\n\n", {"", "", ""}},
    {"1A at file start", "\x1A" "a\n", {}},
    {"1A at a line start", "a\n\x1A\nb\n", {"a"}},
    {"1A inside a line", "a\x1A" "b\n", {"a\x1A" "b"}},
    {"1A after a lone CR", "a\n\r\x1A", {"a", "\x1A"}},
    {"zero bytes kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases)
  {
    test::TempDir dir;
    EXPECT_EQ(ReadLines(dir, c.bytes), c.lines) << c.name;
  }
}

TEST(LineReader, LinesCrossTheReadBufferWithoutLimit)
{
  test::TempDir dir;
  const std::string longLine(200000, 'x');
  // The break of the first line falls on the first read's last byte, so the
  // 1A is the first byte of the second read.
  const std::string edge(65535, 'y');
  EXPECT_EQ(ReadLines(dir, longLine + "\r\nz"), (Lines{longLine, "z"}));
  EXPECT_EQ(ReadLines(dir, edge + "\n\x1A" "after"), (Lines{edge}));
  // Here the CR is byte 65536 and the LF opens the second read, so the pair must be recognised
  // across the two.
  EXPECT_EQ(ReadLines(dir, edge + "\r\nb"), (Lines{edge, "b"}));
}

TEST(StripKey, TakesOutTheFirstOccurrenceAndTrims)
{
  struct Case
  {
    const char* key;
    std::string line;
    const char* expected;
  };
  // Case is ignored for ASCII letters only: C4 does not match E4. Blanks are trimmed at the ends,
  // not where the key stood, so "a key b" keeps two; a vertical tab is not trimmed.
  const Case cases[] = {
    {"Name:", " Name: Fire", "Fire"},
    {"Name:", " name:Fire", "Fire"},
    {"Name:", "Fire", "Fire"},
    {"Name:", "\t Fire \r\n", "Fire"},
    {"key", "a key b", "a  b"},
    {"key", "keykey", "key"},
    {"KEY", "xkeyy", "xy"},
    {"name", "NAME \"x\"", "\"x\""},
    {"\xC4", "a\xE4" "b", "a\xE4" "b"},
    {"\xC4", "a\xC4" "b", "ab"},
    {"x", "\v a x \v", "\v a  \v"},
    {"", "  a  ", "a"},
    {"key", "", ""},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(StripKey(c.key, c.line), c.expected) << c.key << " in \"" << c.line << "\"";
  }
}

TEST(TalkTextOf, ReadsEscapedLiteralsAndOtherwiseTheOlderRule)
{
  struct Case
  {
    const char* pressed;
    const char* text;
  };
  // A literal counts as closed when its first unescaped quote is followed by ); and at most
  // blanks. Otherwise say(" and "); are cut out wherever they stand and backslashes stay:
  // say("a"); b gives a b.
  const Case cases[] = {
    {"say(\"TextYouTipped\");", "TextYouTipped"},
    {"SAY(\"x\");", "x"},
    {"say(\"\");", ""},
    {"say(\"a\\\"b\");", "a\"b"},
    {"say(\"a\\\\b\");", "a\\b"},
    {"say(\"a\\qb\");", "aqb"},
    {"say(\"  blanks  \");", "  blanks  "},
    {"say(\"x\");  ", "x"},
    {"say(\"a\\\");b\");", "a\");b"},
    // Not a closed literal: the older rule, as files written before read.
    {"say(\"He said \"hi\"\");", "He said \"hi\""},
    {"say(\"abc\\\");", "abc\\"},
    {"say(\"a\"); b", "a b"},
    {"say(\"a\" );", "a\" );"},
    {"say(\"x\"", "x\""},
    {"con_bTalk=1;", "con_bTalk=1;"},
    {"x say(\"y\");", "x y"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(TalkTextOf(c.pressed), c.text) << c.pressed;
  }
}

TEST(SayCommand, EscapesBackslashAndQuoteAndReadsBackUnchanged)
{
  EXPECT_EQ(SayCommand("a\"b\\c"), "say(\"a\\\"b\\\\c\");");
  // These texts hold the syntax itself, such as "); or a final backslash, which would end the
  // literal early or leave it open if written unescaped.
  for (const char* text :
       {"", "plain", "He said \"hi\"", "C:\\dir\\", "\\", "\"", "\");", "  both  ", "\tx\t",
        "say(\"x\");", "^cff0000Red^r", "\\\"", "a\x1A" "b"})
  {
    EXPECT_EQ(TalkTextOf(SayCommand(text)), text) << text;
  }
}

} // namespace
} // namespace velnor

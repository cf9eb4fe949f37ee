/*
 * Checks the helpers that read and write colour tags, mostly by running tables of inputs through
 * them and naming the failing row in the message. The readers count positions from 1 and return -1
 * when the text there is too short or holds a wrong character. Colours are integers with red in
 * the low byte, so ff8000 is 255 + 128 * 256 = 33023. The tests share no state and can run in any
 * order.
 */
#include "markup/Markup.h"
#include "games/Colours.h"
#include "markup/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace velnor
{
namespace
{

struct ReadCase
{
  // The text is read from position from; expected is -1 where the read must fail.
  const char* text;
  int from;
  int expected;
};

TEST(HexToColor, ReadsSixDigitsAsRrggbb)
{
  // A position below 1 reads from the start, as the rows with 0 and -5 show. A sign, a $ or a
  // blank among the digits fails the whole read, and "^cff000" fails from 3 because only five
  // digits are left.
  const ReadCase cases[] = {
    {"ff8000", 1, 33023},     {"FF8000", 1, 33023},  {"ff80 0", 1, -1},  {"ff800g", 1, -1},
    {"+f8000", 1, -1},        {"$f8000", 1, -1},     {"abc", 0, -1},     {"^cff0000", 3, 255},
    {"^cff000", 3, -1},       {"0000ff", 0, 16711680}, {"00ff00", -5, 65280}, {"", 1, -1},
  };
  for (const ReadCase& c : cases)
  {
    EXPECT_EQ(HexToColor(c.text, c.from), c.expected) << c.text << " at " << c.from;
  }
}

TEST(HexByteAt, ReadsTwoDigits)
{
  const ReadCase cases[] = {
    {"7F", 1, 127}, {"7g", 1, -1}, {"7", 1, -1}, {"^aff", 3, 255}, {"^a0", 3, -1}, {"00", 0, 0},
  };
  for (const ReadCase& c : cases)
  {
    EXPECT_EQ(HexByteAt(c.text, c.from), c.expected) << c.text;
  }
}

TEST(DecimalAt, ReadsOneDigit)
{
  const ReadCase cases[] = {
    {"5", 1, 5}, {"0", 1, 0}, {"9", 1, 9}, {" ", 1, -1}, {"-", 1, -1},
    {"+", 1, -1}, {"x", 1, -1}, {"$", 1, -1}, {"a", 1, -1}, {"", 1, -1},
  };
  for (const ReadCase& c : cases)
  {
    EXPECT_EQ(DecimalAt(c.text, c.from, 1), c.expected) << "'" << c.text << "'";
  }
  EXPECT_EQ(DecimalAt("^f42", 3, 2), 42);
  // Two digits are asked for and one is left, so the read fails instead of giving 4.
  EXPECT_EQ(DecimalAt("^f4", 3, 2), -1);
}

TEST(PadZeros, FillsInFrontAndNeverShortens)
{
  EXPECT_EQ(PadZeros("ff", 6), "0000ff");
  EXPECT_EQ(PadZeros("", 2), "00");
  EXPECT_EQ(PadZeros("1234567", 6), "1234567");
  EXPECT_EQ(PadZeros("8", 2), "08");
}

TEST(ColorToHex, WritesUpperCaseRrggbb)
{
  EXPECT_EQ(ColorToHex(33023), "FF8000");
  EXPECT_EQ(ColorToHex(0), "000000");
  EXPECT_EQ(ColorToHex(16711680), "0000FF");
  // The top byte is written too when it is not zero, which makes the result seven or eight digits
  // long.
  EXPECT_EQ(ColorToHex(0x01000000), "1000000");
  EXPECT_EQ(ColorToHex(-1), "FFFFFFFF");
}

TEST(ColorToHex, RoundTripsThroughHexToColor)
{
  // 16777215 is 0xFFFFFF, the largest colour that still fits the six digits HexToColor reads.
  for (TColor colour : {0, 1, 255, 256, 65535, 0x123456, 0xABCDEF, 16777215})
  {
    EXPECT_EQ(HexToColor(ColorToHex(colour), 1), colour);
  }
}

TEST(StripTags, RemovesTagsBySamLengths)
{
  // A tag goes by its length even when its digits are bad: ^aZZ takes four characters, ^fT three,
  // and ^cool is swallowed whole although it is shorter than a full colour tag.
  const std::pair<const char*, const char*> cases[] = {
    {"^cff0000Red^CBlue", "RedBlue"},
    {"^AOpaque", "Opaque"},
    {"^FSlow", "Slow"},
    {"^b^iBoth^r!", "Both!"},
    {"^aZZtext", "text"},
    {"^fText", "ext"},
    {"abc^", "abc"},
    {"^^b", "b"},
    {"^1Red^7White", "RedWhite"},
    {"^cool", ""},
    {"^Rx", "x"},
    {"plain", "plain"},
    {"", ""},
  };
  for (const auto& [text, visible] : cases)
  {
    EXPECT_EQ(StripTags(text), visible) << text;
  }
}

// Kill all tags and the game list take out what the game's clients read as
// codes, and leave every character they draw.
TEST(StripQ3Codes, TakesOutTheCodesOfTheGameAndLeavesWhatItDraws)
{
  // In the last row the literal is split after \x07 because the letter a would otherwise be read
  // as one more hex digit of the escape.
  struct Case
  {
    const ColourCodes& codes;
    std::string text;
    std::string drawn;
  } const cases[] = {
      {Quake3Colours, "^cool^7Guy", "oolGuy"},
      {Quake3Colours, "^1Red^7White", "RedWhite"},
      {Quake3Colours, "end^", "end^"},  // a caret at the end makes no code
      {Quake3Colours, "^^x", "^"},      // ^^ is none: the caret is drawn, then ^x is a code
      {Quake3Colours, "^^^1a", "^^a"},
      {IoQuake3Colours, "^.a^b", "^.a"}, // only a letter or digit after the caret
      {OpenArenaColours, "^9^8a^x", "^9a^x"},
      {UrbanTerrorColours, "^9x^ay", "x^ay"},
      {EnemyTerritoryColours, "^*a^Ob", "ab"},
      {EtLegacyColours, "^\x07" "a^*b", "^\x07" "ab"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(StripQ3Codes(c.text, c.codes), c.drawn) << c.text;
  }
}

TEST(Q3Palette, HasTheTenColours)
{
  // Entries 8 and 9 repeat 0 and 1.
  const TColor expected[] = {0, 255, 65280, 65535, 16711680, 16776960, 16711935, 16777215, 0, 255};
  for (std::size_t i = 0; i < 10; ++i)
  {
    EXPECT_EQ(Q3Palette[i], expected[i]) << i;
  }
}

TEST(Text, FoldsOnlyAsciiLetters)
{
  // The bytes C4 and E4 are one letter's two cases in Latin-1 and must stay distinct.
  EXPECT_EQ(FoldCase(std::string("ABC xyz \xC4\xE4")), std::string("abc xyz \xC4\xE4"));
  EXPECT_TRUE(EqualsIgnoringCase("Page Up", "page up"));
  EXPECT_FALSE(EqualsIgnoringCase("\xC4", "\xE4"));
  EXPECT_TRUE(StartsWithIgnoringCase("SETA name x", "seta name"));
  EXPECT_FALSE(StartsWithIgnoringCase(" seta", "seta"));
}

} // namespace
} // namespace velnor

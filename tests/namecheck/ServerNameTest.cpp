// The Quake III engine server's cleaning of a name, case by case as the games
// were measured to do it.

#include "namecheck/ServerName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

// Cleans received names by each game's server rules and compares the text and what was taken out
// on the way. One table goes through id's rules in detail, and a second shows where the other
// games differ, selected by the game info handed to CleanServerName. The colour number that marks
// a code as black is tested by itself, as are the two steps a name passes before the server: the
// engine's byte filter and the wire translation.
struct CleanCase
{
  const char* why;
  std::string received;
  std::string text;
  // Counts the characters of the cleaned text, spaces included and codes left out. A name that
  // comes out empty counts the 13 letters of UnnamedPlayer.
  std::size_t visible;
  // Spaces taken off the front, also behind a removed black code: "^0 x" loses one. The defaults
  // from here on let a row end at its last unusual value.
  std::size_t leadingSpaces = 0;
  // Spaces beyond three in a run, added up over the name. A code does not end a run in id's rules:
  // "a  ^1  b" has four spaces and loses one.
  std::size_t extraSpaces = 0;
  // Removed codes as written, in the order they stood.
  std::vector<std::string> blackCodes = {};
  bool trailingCaret = false;
  // Set when something that would have been kept did not fit. A black code after 35 bytes takes no
  // room and leaves it false.
  bool cut = false;
};

// With a code of two bytes these reach exactly 35, so the code is kept; one x more and both its
// bytes must go.
const std::string x33(33, 'x');
const std::string x34(34, 'x');
const std::string x35(35, 'x');

TEST(CleanServerName, FollowsTheServersRules)
{
  const CleanCase cases[] = {
      {"plain", "^1Sarge", "^1Sarge", 5},
      {"leading spaces", "  Sarge", "Sarge", 5, 2},
      {"space after a code", "^1 ", "^1 ", 1},
      {"space after black", "^0 x", "x", 1, 1, 0, {"^0"}},
      {"three spaces", "a   b", "a   b", 5},
      {"four spaces", "a    b", "a   b", 5, 0, 1},
      {"a code in a run", "a  ^1  b", "a  ^1 b", 5, 0, 1},
      {"two runs", "a    b    c", "a   b   c", 9, 0, 2},
      {"trailing caret", "abc^", "abc", 3, 0, 0, {}, true},
      {"caret alone", "^", "UnnamedPlayer", 13, 0, 0, {}, true},
      {"empty", "", "UnnamedPlayer", 13},
      {"codes alone", "^1^2", "UnnamedPlayer", 13},
      {"spaces alone", "   ", "UnnamedPlayer", 13, 3},
      {"caret code", "^^a", "^^a", 1},
      {"letter code", "^aX^9Y", "^aX^9Y", 2},
      {"black codes",
       "^0a^8b^@c^Hd^Pe^Xf^hg^ph^xi",
       "abcdefghi",
       9,
       0,
       0,
       {"^0", "^8", "^@", "^H", "^P", "^X", "^h", "^p", "^x"}},
      {"35 bytes", x35, x35, 35},
      {"36 bytes", x35 + "y", x35, 35, 0, 0, {}, false, true},
      {"code does not fit", x34 + "^1y", x34, 34, 0, 0, {}, false, true},
      {"code fits, no more", x33 + "^1y", x33 + "^1", 33, 0, 0, {}, false, true},
      {"code ends at 35", x33 + "^1", x33 + "^1", 33},
      {"cut after black", x35 + "^0", x35, 35, 0, 0, {"^0"}},
      {"high bytes stay", "J\xF6rg", "J\xF6rg", 4},
  };
  for (const CleanCase& c : cases)
  {
    const CleanedName cleaned = CleanServerName(InfoOf(Game::Quake3Arena), c.received);
    EXPECT_EQ(cleaned.text, c.text) << c.why;
    EXPECT_EQ(cleaned.visible, c.visible) << c.why;
    // Worked out from the expected text, so a player really called UnnamedPlayer cannot be a row
    // in this table.
    EXPECT_EQ(cleaned.unnamed, c.text == "UnnamedPlayer") << c.why;
    EXPECT_EQ(cleaned.leadingSpaces, c.leadingSpaces) << c.why;
    EXPECT_EQ(cleaned.extraSpaces, c.extraSpaces) << c.why;
    EXPECT_EQ(cleaned.blackCodes, c.blackCodes) << c.why;
    EXPECT_EQ(cleaned.trailingCaret, c.trailingCaret) << c.why;
    EXPECT_EQ(cleaned.cut, c.cut) << c.why;
  }
}

TEST(GameColourNumber, IsTheByteAfterTheCaretMinusZeroModuloEight)
{
  // '^' is 94, less 48 is 46, and 46 & 7 is 6. The space gives -16 and so 0. For bytes of 0x80 and
  // above a signed char changes the value by 256, a multiple of 8, so the result is the same on
  // either kind of platform.
  const std::pair<char, int> cases[] = {
      {'0', 0}, {'1', 1}, {'7', 7}, {'8', 0}, {'9', 1},    {'@', 0},    {'A', 1},
      {'a', 1}, {'x', 0}, {'^', 6}, {' ', 0}, {'\xF6', 6}, {'\x80', 0},
  };
  for (const auto& [code, number] : cases)
  {
    EXPECT_EQ(GameColourNumber(code), number) << code;
  }
}

// The other games' servers differ from id's in which pairs are codes, what
// they do with black, and what others see of a name with nothing visible.
TEST(CleanServerName, FollowsEachGamesServer)
{
  struct Case
  {
    const char* why;
    Game game;
    std::string received;
    std::string text;
    // OpenArena's removal of all codes from a name. It leaves blackCodes empty even when ^0 was
    // among them.
    bool coloursRemoved = false;
    // Black codes taken out one at a time. Urban Terror's row lists ^0 but neither ^8 nor ^x,
    // which stay in the text.
    std::vector<std::string> blackCodes = {};
  } const cases[] = {
      {"ET keeps black", Game::EnemyTerritory, "^0Dark^8x", "^0Dark^8x"},
      {"ETL keeps black", Game::EtLegacy, "^0Dark", "^0Dark"},
      {"OA keeps black beside a colour", Game::OpenArena, "^0Dark^1X", "^0Dark^1X"},
      {"OA keeps black beside white", Game::OpenArena, "Li^0ght", "Li^0ght"},
      {"OA drops every code when all is black", Game::OpenArena, "^0Da^0rk", "Dark", true},
      {"OA: no letter or digit at all", Game::OpenArena, "^1!!", "!!", true},
      {"OA: ^9 is no code, its 9 is black", Game::OpenArena, "^0^9x", "^9x", true},
      {"OA: nothing visible", Game::OpenArena, "^0", "Nameless<n>", true},
      {"UrT: ^8 is orange, not black", Game::UrbanTerror, "^8a^0b^xc", "^8ab^xc", false, {"^0"}},
      {"WoP: ^^ is no code", Game::WorldOfPadman, "^^1a", "^^1a"},
      // ioquake3's routine tells a code by the byte it kept last: once the
      // black code went, the caret before it makes a code with the b.
      {"WoP: black", Game::WorldOfPadman, "a^^0b", "a^b", false, {"^0"}},
      {"WoP: a code ends a run of spaces", Game::WorldOfPadman, "a  ^1  b", "a  ^1  b"},
      {"WoP: cut byte by byte", Game::WorldOfPadman, std::string(34, 'x') + "^1y",
       std::string(34, 'x') + "^"},
      {"id: ^^ is a code", Game::Quake3Arena, "^^0a", "^^0a"},
  };
  for (const Case& c : cases)
  {
    // The game info alone selects the rules: the same call keeps ^0 for Enemy Territory and drops
    // it for Urban Terror.
    const CleanedName cleaned = CleanServerName(InfoOf(c.game), c.received);
    EXPECT_EQ(cleaned.text, c.text) << c.why;
    EXPECT_EQ(cleaned.coloursRemoved, c.coloursRemoved) << c.why;
    EXPECT_EQ(cleaned.blackCodes, c.blackCodes) << c.why;
  }
}

TEST(RemoveForeignBytes, TakesOutWhatTheEnginesFilterTakes)
{
  EXPECT_EQ(RemoveForeignBytes("J\xF6rg", ForeignFilter::AllHigh), "Jrg");
  // 0x7F lies just below the range and stays. The a is a literal of its own, or the escape before
  // it would read it as a digit.
  EXPECT_EQ(RemoveForeignBytes("\x80\xFF\x7F"
                               "a",
                               ForeignFilter::AllHigh),
            "\x7F"
            "a");
  EXPECT_EQ(RemoveForeignBytes("\xE9\xE8", ForeignFilter::AllHigh), "");
  EXPECT_EQ(RemoveForeignBytes("^1Plain", ForeignFilter::AllHigh), "^1Plain");
  // Enemy Territory: 0x80 to 0xA0 and 0xFF; UTF-8 loses its second bytes.
  EXPECT_EQ(RemoveForeignBytes("\x7F\x80\xA0\xA1\xFE\xFF", ForeignFilter::ControlsAndFF),
            "\x7F\xA1\xFE");
  // 0xA0 is the last byte of the removed range, so the first byte of the pair is left alone.
  EXPECT_EQ(RemoveForeignBytes("\xC3\xA0", ForeignFilter::ControlsAndFF), "\xC3");
  EXPECT_EQ(RemoveForeignBytes("\x80\xFF", ForeignFilter::None), "\x80\xFF");
}

// Each byte is replaced by one byte, so the length never changes, and a caret before a replaced
// byte gets a new code.
TEST(WireTranslation, TurnsPercentAndHighBytesIntoDots)
{
  EXPECT_EQ(WireTranslation("100%", false), "100.");
  EXPECT_EQ(WireTranslation("\x7F\x80\xFF~", false), "\x7F..~");
  EXPECT_EQ(WireTranslation("^\xB8", false), "^.");
  // The flag spares the high bytes alone; the percent sign still becomes a dot.
  EXPECT_EQ(WireTranslation("%\x80\xFF", true), ".\x80\xFF") << "between ET: Legacy programs";
}

} // namespace
} // namespace velnor

// What each game makes of a name: the findings of the rule table, what others
// see, in which colours, and the meter.

#include "namecheck/NameCheck.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

std::vector<std::string> RulesOf(const NameReport& report)
{
  std::vector<std::string> rules;
  for (const Finding& finding : report.findings)
  {
    rules.emplace_back(finding.rule);
  }
  return rules;
}

struct CheckCase
{
  Game game;
  std::string name;
  std::vector<std::string> rules;
  std::string shown;
};

constexpr Game Q3A = Game::Quake3Arena;
constexpr Game Q3TA = Game::TeamArena;
constexpr Game RtCW = Game::Wolfenstein;
constexpr Game Sam = Game::SeriousSam;

const std::string x20(20, 'x');
const std::string x35(35, 'x');
const std::string x255(255, 'x');
const std::string x26(26, 'x');

std::vector<CheckCase> Cases()
{
  return {
      {Q3A, "^1Sarge", {}, "^1Sarge"},
      {Q3TA, "^1Sarge", {}, "^1Sarge"},
      {Q3A, "semi;colon", {"semicolon"}, "UnnamedPlayer"},
      {RtCW, "back\\slash", {"backslash"}, "UnnamedPlayer"},
      {Q3A, "a\"b", {"double-quote"}, "UnnamedPlayer"},
      {Q3A, "a\r\nb", {"line-break"}, "a\r\nb"},
      {Q3A, std::string("a\0b", 3), {"line-break"}, std::string("a\0b", 3)},
      {Q3A, x255, {"server-limit", "name-field"}, x35},
      {Q3A, x255 + "x", {"setting-buffer", "server-limit", "name-field"}, x35},
      {RtCW, "J\xF6rg", {"foreign-bytes"}, "Jrg"},
      {Q3A, "J\xF6rg", {}, "J\xF6rg"},
      {RtCW, "\xF6\xE9", {"foreign-bytes", "nothing-visible"}, "UnnamedPlayer"},
      {Q3A, "", {"empty"}, "UnnamedPlayer"},
      {Q3A, " ^1Me", {"leading-spaces"}, "^1Me"},
      {Q3A, "a    b", {"space-run"}, "a   b"},
      {Q3A, "a   b", {}, "a   b"},
      {Q3A, "^0Dark^8Side^x!", {"black-code"}, "DarkSide!"},
      {Q3A, "Me^", {"trailing-caret"}, "Me"},
      {Q3A, "^1^2", {"nothing-visible"}, "UnnamedPlayer"},
      {Q3A, "^1 ", {}, "^1 "},
      {Q3A, x20, {}, x20},
      {Q3A, x20 + "x", {"name-field"}, x20 + "x"},
      {Q3A, x35 + "y", {"server-limit", "name-field"}, x35},
      {Sam, "^cff0000Red^r", {}, "Red"},
      {Sam, x255, {"visible-field"}, x255},
      {Sam, x255 + "x", {"profile-size", "visible-field"}, x255 + "x"},
      {Sam, x26, {}, x26},
      {Sam, "^b" + x26 + "^B", {}, x26},
      {Sam, x26 + "x", {"visible-field"}, x26 + "x"},
      {Sam, std::string("Sam\0more", 8), {"zero-byte"}, "Sam"},
      {Sam, "^^b", {"menus"}, "^b"},
      {Sam, "^fSlow", {"menus"}, "ow"},
      {Sam, "semi;colon \\ \"", {}, "semi;colon \\ \""},
  };
}

TEST(CheckName, FindsWhatTheGameDoesWithTheName)
{
  for (const CheckCase& c : Cases())
  {
    const NameReport report = CheckName(c.game, c.name);
    EXPECT_EQ(RulesOf(report), c.rules) << GameKey(c.game) << " " << c.name;
    EXPECT_EQ(report.shown, c.shown) << GameKey(c.game) << " " << c.name;
  }
}

TEST(CheckName, EveryRuleOfTheTableIsMetByACase)
{
  std::set<std::string> met;
  for (const CheckCase& c : Cases())
  {
    for (const std::string& rule : RulesOf(CheckName(c.game, c.name)))
    {
      met.insert(rule);
    }
  }
  for (const std::string& rule : RulesOf(CheckTalkText(std::string(257, 't'))))
  {
    met.insert(rule);
  }
  for (const NameRule& rule : NameRules())
  {
    EXPECT_TRUE(met.count(std::string(rule.rule))) << rule.rule;
  }
}

TEST(CheckName, OnlyTheNamesTheGameDropsOrCrashesOnAreRefused)
{
  for (const CheckCase& c : Cases())
  {
    const NameReport report = CheckName(c.game, c.name);
    bool refusing = false;
    for (const Finding& finding : report.findings)
    {
      refusing = refusing || finding.weight == Weight::Refuse;
    }
    EXPECT_EQ(report.Refused(), refusing) << c.name;
  }
  EXPECT_TRUE(CheckName(Q3A, "semi;colon").Refused());
  EXPECT_TRUE(CheckName(RtCW, std::string(256, 'x')).Refused());
  EXPECT_FALSE(CheckName(RtCW, std::string(255, 'x')).Refused());
  EXPECT_FALSE(CheckName(Q3A, "^0Dark").Refused());
  EXPECT_FALSE(CheckName(Sam, "semi;colon").Refused());
}

TEST(CheckName, FindingsSaySentencesWithTheirDetail)
{
  const std::pair<NameReport, std::vector<std::string>> cases[] = {
      {CheckName(Q3A, "a;b"),
       {"refused: A ; in the name: the game never sends it, others see UnnamedPlayer"}},
      {CheckName(RtCW, "J\xF6rg\xF6\xE9"),
       {"warning: Bytes of 0x80 and above (0xF6 0xE9): RtCW removes them"}},
      {CheckName(Q3A, "^0a^8b^0c"),
       {"warning: Black colour codes (^0 ^8): the server removes them"}},
      {CheckName(Q3A, std::string(300, 'x')),
       {"refused: 300 bytes: the game keeps a setting in 256 bytes, this overruns it "
        "(RtCW crashes on it)",
        "warning: More than 35 bytes, codes included: the server cuts the name there",
        "warning: 300 bytes: more than the game's own name field takes (20)"}},
      {CheckName(Sam, "^^b" + std::string(30, 'x')),
       {"warning: Menus and the server list show it as ^b" + std::string(30, 'x'),
        "warning: 32 visible characters: the game's name field takes at most 26"}},
      {CheckName(Sam, std::string(256, 'x')),
       {"refused: 256 bytes: a profile holds a name of at most 255",
        "warning: 256 visible characters: the game's name field takes at most 26"}},
  };
  for (const auto& [report, lines] : cases)
  {
    std::vector<std::string> found;
    for (const Finding& finding : report.findings)
    {
      found.push_back(FindingLine(finding));
    }
    EXPECT_EQ(found, lines);
  }
}

TEST(CheckName, RunsAreTheShownTextInTheClientsColours)
{
  const auto runs = [](Game game, const std::string& name)
  {
    std::vector<std::pair<TColor, std::string>> pieces;
    for (const ShownRun& run : CheckName(game, name).runs)
    {
      pieces.emplace_back(run.colour, run.text);
    }
    return pieces;
  };
  using Pieces = std::vector<std::pair<TColor, std::string>>;
  const TColor white = 16777215, red = 255, green = 65280, magenta = 16711935;
  EXPECT_EQ(runs(Q3A, "Me^1Red^7White"), (Pieces{{white, "Me"}, {red, "Red"}, {white, "White"}}));
  EXPECT_EQ(runs(Q3A, "^9Nine^aA^2^3"), (Pieces{{red, "NineA"}}));
  EXPECT_EQ(runs(Q3A, "^^x^2y"), (Pieces{{magenta, "x"}, {green, "y"}}));
  EXPECT_EQ(runs(Q3A, "^0Gone"), (Pieces{{white, "Gone"}}));
  EXPECT_EQ(runs(Q3A, "^1a;b"), (Pieces{{white, "UnnamedPlayer"}}));
  EXPECT_EQ(runs(Sam, "^cff0000Red"), (Pieces{{white, "Red"}}));
  EXPECT_EQ(runs(Sam, ""), Pieces{});
}

// The meter counts the name as typed, visible characters first; what the
// others see is counted apart, only when it is another text.
TEST(CheckName, TheMeterCountsTheTypedNameAndApartWhatTheOthersSee)
{
  struct Case
  {
    Game game;
    std::string name;
    const char* meter;
  } const cases[] = {
    {Q3A, "^1Sarge", "5 visible, 7 / 35 bytes"},
    {Q3A, "^1Sarge^0", "5 visible, 9 / 35 bytes"}, // the black code goes, the letters stay
    {Q3A, std::string(40, 'x'), "40 visible, 40 / 35 bytes, others see 35"},
    {Q3A, "^1Red;Name", "8 visible, 10 / 35 bytes, others see 13"},
    {Q3A, "^1^2^3^4", "0 visible, 8 / 35 bytes, others see 13"},
    {Q3A, "  Me", "4 visible, 4 / 35 bytes, others see 2"},
    {RtCW, "J\xF6rg", "4 visible, 4 / 35 bytes, others see 3"},
    {Q3A, "J\xF6rg", "4 visible, 4 / 35 bytes"},
    {Sam, "^cff0000Red^r", "3 / 26 visible, 13 bytes"},
    {Sam, "^^b", "1 / 26 visible, 3 bytes, others see 2"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(MeterText(CheckName(c.game, c.name), ", "), c.meter) << c.name;
  }
  EXPECT_EQ(MeterText(CheckName(Q3A, "^1Sarge"), " | "), "5 visible | 7 / 35 bytes");
  EXPECT_EQ(MeasureText({23, 35, "bytes"}), "23 / 35 bytes");
  EXPECT_EQ(OthersSeeText(13), "others see 13");
}

TEST(CheckTalkText, WarnsOfAChatTextTooLongToBeSent)
{
  const NameReport fits = CheckTalkText("^b" + std::string(254, 't'));
  EXPECT_TRUE(fits.findings.empty());
  EXPECT_EQ(fits.shown, std::string(254, 't'));
  EXPECT_EQ(MeterText(fits, ", "), "256 / 256 bytes");

  const NameReport tooLong = CheckTalkText(std::string(257, 't'));
  ASSERT_EQ(tooLong.findings.size(), 1u);
  EXPECT_EQ(FindingLine(tooLong.findings[0]),
            "warning: 257 bytes: a chat text of more than 256 bytes is never sent");
  EXPECT_FALSE(tooLong.Refused());
  EXPECT_EQ(tooLong.shown, "") << "nobody sees it";
  EXPECT_TRUE(tooLong.runs.empty());
  EXPECT_EQ(MeterText(tooLong, ", "), "257 / 256 bytes");
}

} // namespace
} // namespace velnor

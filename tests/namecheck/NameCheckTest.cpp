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

// Feeds names through CheckName and chat texts through CheckTalkText, and compares each part of
// the report: rule ids, shown text, coloured runs, sentences with their details, and the meter
// line. The table built by Cases() serves three tests: one compares the findings exactly, one asks
// that the rule table is covered, one ties Refused() to the weights. The remaining tests keep
// small tables of their own, as they look at other parts of the report. Findings are compared as
// ordered lists, so the order in which rules report is part of what is fixed here.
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
  // The same bytes can give different findings in another game, so a name is only a case together
  // with its game.
  Game game;
  // The name as typed, before any filter, wire or server has touched it; it may hold zero bytes,
  // hence a std::string.
  std::string name;
  // In the order the report gives them: a row fails when the right rules come in another order.
  // Empty means the name passes without a remark.
  std::vector<std::string> rules;
  // Holds raw bytes and colour codes. It is empty where the server drops the player, and <n>
  // stands for the client number, which is not known beforehand.
  std::string shown;
};

// Short names keep a row of the table on one line.
constexpr Game Q3A = Game::Quake3Arena;
constexpr Game Q3TA = Game::TeamArena;
constexpr Game RtCW = Game::Wolfenstein;
constexpr Game OA = Game::OpenArena;
constexpr Game ET = Game::EnemyTerritory;
constexpr Game ETL = Game::EtLegacy;
constexpr Game UrT = Game::UrbanTerror;
constexpr Game WoP = Game::WorldOfPadman;
constexpr Game Sam = Game::SeriousSam;

// Fills the Quake III name field exactly: 20 bytes give no finding, and the row with one x more
// gives name-field.
const std::string x20(20, 'x');
// The longest name the servers keep whole. A longer one is cut to these 35 bytes, or gets the
// player dropped in ET: Legacy.
const std::string x35(35, 'x');
// The longest value Return to Castle Wolfenstein still stores; it arrives and is then cut to 35
// bytes.
const std::string x254(254, 'x');
// One byte past that limit, where the value is stored empty and others see UnnamedPlayer. It is
// also the longest name a Serious Sam profile holds.
const std::string x255(255, 'x');
// Fills Serious Sam's field, which counts visible characters: with ^b and ^B around it the name
// has 30 bytes and still passes.
const std::string x26(26, 'x');
const std::string x691(691,
                       'x'); // the longest name Quake III Arena's client gets onto a server with
// 15 bytes more than the limit above, so each of the two games needs its own pair of rows: the
// longest name that passes and the same with one x added.
const std::string x706(706, 'x'); // OpenArena's

// Builds the table anew on each call. A row that needs a zero byte gives std::string its length,
// as in ("a\0b", 3), since a plain literal would end at the zero. Where a letter from a to f
// follows a hex escape, the literal is split, or the escape would take the letter in as another
// digit.
std::vector<CheckCase> Cases()
{
  // The expected text follows the steps in order: the client's filter, the wire, then the server.
  // In Enemy Territory the bytes 80 A0 A1 FF before an a lose 80, A0 and FF to the filter; the A1
  // left over becomes a dot on the wire, which gives ".a" and both findings. In "^0Dark^8Side^x!"
  // the codes 0, 8 and x give 0, 8 and 72, each 0 after & 7, so all three go under a single
  // black-code finding.
  return {
      {Q3A, "^1Sarge", {}, "^1Sarge"},
      {Q3TA, "^1Sarge", {}, "^1Sarge"},
      {Q3A, "semi;colon", {"semicolon"}, "UnnamedPlayer"},
      {RtCW, "back\\slash", {"backslash"}, "UnnamedPlayer"},
      {Q3A, "a\"b", {"double-quote"}, "UnnamedPlayer"},
      {Q3A, "a\r\nb", {"line-break"}, "a\r\nb"},
      {Q3A, std::string("a\0b", 3), {"line-break"}, std::string("a\0b", 3)},
      {Q3A, x255, {"server-limit", "name-field"}, x35},
      // Quake III Arena keeps a long name, as far as the userinfo carries it
      // with the client's other settings.
      {Q3A, x255 + "x", {"server-limit", "long-setting", "name-field"}, x35},
      {Q3TA, x691, {"server-limit", "long-setting", "name-field"}, x35},
      {Q3A, x691 + "x", {"userinfo-limit", "server-limit", "name-field"}, x35},
      {OA, x706, {"server-limit", "long-setting"}, x35},
      {OA, x706 + "x", {"userinfo-limit", "server-limit"}, x35},
      // RtCW and Enemy Territory store a value of 255 bytes or more empty.
      {RtCW, x254, {"server-limit", "name-field"}, x35},
      {RtCW, x255, {"setting-buffer", "name-field"}, "UnnamedPlayer"},
      {ET, x255, {"setting-buffer"}, "UnnamedPlayer"},
      {ETL, x255 + "x", {"setting-buffer", "server-drops"}, ""},
      {OA, x255 + "x", {"server-limit", "long-setting"}, x35},
      {RtCW, "J\xF6rg", {"foreign-bytes"}, "Jrg"},
      // What crosses the wire: % and bytes of 0x80 and above become dots.
      {Q3A, "J\xF6rg", {"wire"}, "J.rg"},
      {Q3A, "100%", {"wire"}, "100."},
      {Q3A, "a\x80z\xFF", {"wire"}, "a.z."},
      {Q3A, "^\xB8x", {"wire", "connect-path"}, "^.x"}, // ^. is magenta, not black as ^ and 0xB8
      {Q3A, "a\x7F", {"control-byte"}, "a\x7F"},
      {Q3A, "a\tb\x1B", {"control-byte"}, "a\tb\x1B"},
      // Control bytes: refused where the game's code drops the player, kept
      // with a warning where it keeps them.
      {WoP, "a\x07", {"control-byte"}, "a\x07"},
      {UrT, "a\x07", {"control-byte"}, "a\x07"},
      {RtCW, "a\tb", {"control-byte-kept"}, "a\tb"},
      {ET, "a\x1B", {"control-byte-kept"}, "a\x1B"},
      {ETL, "a\x7F", {"control-byte-kept"}, "a\x7F"},
      {OA, "^1a\t\x07", {"control-byte-kept"}, "^1a\t\x07"},
      // ET: Legacy's text is UTF-8: a name cut inside a sequence is refused.
      {ETL, "J\xC3\xB6rg", {"wire"}, "J\xC3\xB6rg"},
      {ETL, "J\xC3", {"cut-character", "wire"}, "J\xC3"},
      {ETL, "^1\xE2\xAB", {"cut-character", "wire"}, "^1\xE2\xAB"},
      {ET,
       "\x80\xA0\xA1\xFF"
       "a",
       {"foreign-bytes", "wire"},
       ".a"},
      {ETL, "100%\xC3\xA9", {"wire"}, "100.\xC3\xA9"}, // between ET: Legacy programs
      {ETL, "\xE9t\xE9", {"wire"}, "\xE9t\xE9"},
      // The servers' rules.
      {ETL, x35, {}, x35},
      {ETL, x35 + "y", {"server-drops"}, ""},
      {ETL, "", {"server-drops"}, ""},
      {ETL, "\x80\x81", {"server-drops", "foreign-bytes"}, ""},
      {ETL, "a;b", {"semicolon"}, ""},
      {ET, "^0Dark", {}, "^0Dark"},
      {OA, "^0Dark^1X", {}, "^0Dark^1X"},
      {OA, "^0Dark", {"colours-removed"}, "Dark"},
      {OA, "^0", {"colours-removed", "nothing-visible"}, "Nameless<n>"},
      {OA, "", {"empty"}, "Nameless<n>"},
      {OA, "a;b", {"semicolon"}, "Nameless<n>"},
      {OA, "^9x^ay", {}, "^9x^ay"}, // no codes in OpenArena
      // OpenArena's server takes the codes out again until none is left, and
      // a letter or digit right after a caret does not count.
      {OA, "^^00", {"colours-removed", "nothing-visible"}, "Nameless<n>"},
      {OA, "!^^00", {"colours-removed"}, "!"},
      {OA, "^a^0", {"colours-removed"}, "^a"},
      {OA, "^9^0q", {"colours-removed"}, "^9q"},
      {OA, "^a^0q", {"colours-removed"}, "^aq"},
      {OA,
       "^0\x01"
       "A",
       {"control-byte-kept", "colours-removed"},
       "A"},
      {OA, "^1\x7F", {"control-byte-kept", "colours-removed", "nothing-visible"}, "Nameless<n>"},
      {OA, "\x01", {"control-byte-kept", "colours-removed", "nothing-visible"}, "Nameless<n>"},
      {UrT, "^8Org^0x", {"black-code"}, "^8Orgx"},
      {Q3A, "^Ha^hb^1c", {"black-code"}, "ab^1c"},
      {Q3A, "^^", {"nothing-visible"}, "UnnamedPlayer"},
      {WoP, "^^", {}, "^^"},         // ioquake3's game code: no code, and a caret at the end stays
      {WoP, "^!x^(c", {}, "^!x^(c"}, // a code only before a letter or digit
      {OA, "Caret^", {}, "Caret^"},
      {OA, "^7 ", {"colours-removed", "nothing-visible"}, "Nameless<n>"}, // a space is nothing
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
      {Sam, "^oName", {}, "Name"}, // the engine's own code
  };
}

// Checks findings and shown text from one report, so a row that fails tells whether the rule, the
// text or both are off.
TEST(CheckName, FindsWhatTheGameDoesWithTheName)
{
  // The loop keeps the returned table alive until it ends, so the reference to a row stays valid.
  for (const CheckCase& c : Cases())
  {
    const NameReport report = CheckName(c.game, c.name);
    // The game's key is printed too, because a name such as J\xF6rg stands in the table for
    // several games.
    EXPECT_EQ(RulesOf(report), c.rules) << GameKey(c.game) << " " << c.name;
    EXPECT_EQ(report.shown, c.shown) << GameKey(c.game) << " " << c.name;
  }
}

// Guards the table of rules against untested rows: a rule added to NameRules() fails here until
// some name triggers it. It looks in this direction alone; a reported id that the table lacks
// would pass unnoticed.
TEST(CheckName, EveryRuleOfTheTableIsMetByACase)
{
  // Many names meet the same rule, and the set keeps one copy of each id.
  std::set<std::string> met;
  for (const CheckCase& c : Cases())
  {
    for (const std::string& rule : RulesOf(CheckName(c.game, c.name)))
    {
      met.insert(rule);
    }
  }
  // Cases() holds names, not chat texts, so the chat rule is met separately, with a text one byte
  // over the limit of 256.
  for (const std::string& rule : RulesOf(CheckTalkText(std::string(257, 't'))))
  {
    met.insert(rule);
  }
  for (const NameRule& rule : NameRules())
  {
    // An expectation rather than an assertion, so that one run lists all the rules that no case
    // meets.
    EXPECT_TRUE(met.count(std::string(rule.rule))) << rule.rule;
  }
}

// Works out from the weights whether a report refuses and compares that with Refused(). A single
// refusing finding is enough, whatever warnings stand beside it.
TEST(CheckName, OnlyTheNamesTheGameDropsLosesOrCrashesOnAreRefused)
{
  for (const CheckCase& c : Cases())
  {
    const NameReport report = CheckName(c.game, c.name);
    // Stays false for a report without findings, so a plain name must not be refused.
    bool refusing = false;
    for (const Finding& finding : report.findings)
    {
      // Keeps an earlier true: a warning that follows a refusal must not undo it.
      refusing = refusing || finding.weight == Weight::Refuse;
    }
    EXPECT_EQ(report.Refused(), refusing) << c.name;
  }
  // The loop above shows only that Refused() agrees with the weights, and would still pass if a
  // rule's weight were changed. These fixed names pin the weights themselves.
  EXPECT_TRUE(CheckName(Q3A, "semi;colon").Refused());
  // Both sides of the limit: 255 bytes are stored empty and so lose the name, while 254 are merely
  // cut by the server.
  EXPECT_TRUE(CheckName(RtCW, std::string(255, 'x')).Refused());
  EXPECT_FALSE(CheckName(RtCW, std::string(254, 'x')).Refused());
  // A name of 691 bytes brings three warnings but still joins; at 692 the userinfo limit refuses
  // it.
  EXPECT_FALSE(CheckName(Q3A, std::string(691, 'x')).Refused());
  EXPECT_TRUE(CheckName(Q3A, std::string(692, 'x')).Refused());
  // The server limit of 35 bytes refuses here, where in Quake III Arena the same length costs a
  // warning.
  EXPECT_TRUE(CheckName(ETL, std::string(36, 'x')).Refused());
  EXPECT_FALSE(CheckName(ETL, std::string(35, 'x')).Refused());
  EXPECT_TRUE(CheckName(Q3A, "a\x7F").Refused());
  // Losing a colour leaves the player in the game under the same letters, so it is no ground for
  // refusal.
  EXPECT_FALSE(CheckName(Q3A, "^0Dark").Refused());
  // The semicolon that keeps a name from being sent in the Quake III engine games means nothing to
  // Serious Sam.
  EXPECT_FALSE(CheckName(Sam, "semi;colon").Refused());
}

// The palette panels and the gradients write the codes the table offers: each
// must make a name the game sends, in the colour the code stands for.
TEST(CheckName, EveryCodeTheToolsOfferMakesANameTheGameSends)
{
  // Walks all games rather than a fixed list, so the codes of a game added later are tested
  // without a change here.
  for (const GameInfo& game : AllGames())
  {
    // The name below is a caret with one byte after it, which is the form of a Quake III code.
    // Serious Sam's codes can take arguments, as in ^cff0000.
    if (game.dialect != Dialect::Q3)
    {
      continue;
    }
    for (const char code : game.colours->toolCodes)
    {
      // Starting from a std::string makes + join text; a literal plus a char would move a pointer.
      // The letters after the code keep the name from having nothing visible.
      const std::string name = std::string("^") + code + "Me";
      // A warning is allowed: ^0 is removed by some servers, yet the name is sent.
      EXPECT_FALSE(CheckName(game.game, name).Refused()) << game.key << ' ' << name;
      // The cast keeps a byte of 0x80 or above from turning negative where char is signed. An
      // answer of -1 is taken to mean that the byte is no colour code of this game.
      EXPECT_NE(game.colours->colourNumber(static_cast<unsigned char>(code)), -1)
          << game.key << ' ' << name;
    }
  }
}

// Each finding says in a sentence what the player will see, and gives the
// bytes, the rule and the engine in its detail.
TEST(CheckName, FindingsSaySentencesAndGiveTheirDetail)
{
  // The reports are made while the array is filled, so every CheckName call here runs before the
  // first comparison.
  struct Case
  {
    NameReport report;
    // A line is the weight as a word, a colon and the sentence. A repeated byte or code is named
    // once, in order of first appearance: "^0a^8b^0c" gives "^0 and ^8".
    std::vector<std::string> lines;
    // Stands in the same order as the lines, one detail for each finding. The hex values are the
    // bytes that set the rule off, such as 0x3B for the semicolon.
    std::vector<std::string> details;
  } const cases[] = {
      {CheckName(Q3A, "a;b"),
       {"refused: Others will see UnnamedPlayer: the game never sends a name with a ; in it"},
       {"The engine leaves a userinfo value holding \\, ; or \" (0x3B) out of what it sends. "
        "The server calls a player without a name UnnamedPlayer."}},
      {CheckName(ETL, "a\\b"),
       {"refused: ET: Legacy servers drop you: the game never sends a name with a \\ in it"},
       {"The engine leaves a userinfo value holding \\, ; or \" (0x5C) out of what it sends. "
        "The server drops a player whose userinfo holds no name (\"Bad userinfo\")."}},
      {CheckName(OA, ""),
       {"warning: Others will see Nameless<n>: the game sends no empty name"},
       {"An empty value leaves the name out of the userinfo. The server calls a player without "
        "a name Nameless followed by the client number, the slot it gives the connection "
        "(shown as <n>)."}},
      {CheckName(Q3A, "100%"),
       {"warning: Others will see a dot for each %"},
       {"id's Quake III Arena 1.32 engine's network code turns % and every byte of 0x80 and "
        "above into a dot (0x25)."}},
      {CheckName(Q3A, "J\xF6rg 5%"),
       {"warning: Others will see a dot for each \xF6 and %"},
       {"id's Quake III Arena 1.32 engine's network code turns % and every byte of 0x80 and "
        "above into a dot (0xF6 0x25)."}},
      {CheckName(ETL, "\xE9t\xE9"),
       {"warning: Players whose client is not ET: Legacy see a dot for each \xE9"},
       {"ET: Legacy engine's network code turns % into a dot; bytes of 0x80 and above pass "
        "between two ET: Legacy programs, but other clients see a dot for each (0xE9)."}},
      {CheckName(RtCW, "J\xF6rg\xF6\xE9"),
       {"warning: The game takes \xF6 and \xE9 out of the name before sending it"},
       {"id's Return to Castle Wolfenstein 1.41 engine removes every byte of 0x80 and above "
        "from the settings it sends (0xF6 0xE9)."}},
      {CheckName(Q3A, "^0a^8b^0c"),
       {"warning: The server removes the black colours ^0 and ^8"},
       {"A code's colour number is (byte - '0') & 7; the server drops a code of number 0, "
        "black, with its caret."}},
      {CheckName(UrT, "^8a^0b"),
       {"warning: The server removes the black colours ^0"},
       {"The server drops a code of the game's colour 0, black, with its caret. Urban Terror's "
        "game code is not public: Quake III Arena's rules are assumed."}},
      {CheckName(Q3A, "a\tb\x7F"),
       {"refused: Servers drop you for the control characters \\x09 and \\x7F in the name"},
       {"Bytes below 0x20 and 0x7F (0x09 0x7F): servers running ioquake3's game code refuse a "
        "userinfo holding a byte outside 0x20 to 0x7E and drop the player."}},
      {CheckName(OA, "^1Me\t"),
       {"warning: The name holds the control character \\x09, which OpenArena servers keep; "
        "others may not see it"},
       {"Bytes below 0x20 and 0x7F (0x09): OpenArena's game code keeps them in a name; servers "
        "running ioquake3's game code would drop the player."}},
      {CheckName(OA, std::string(707, 'x')),
       {"refused: You could not join a server: with its other settings the game sends a name "
        "of at most 706 bytes (this one has 707)",
        "warning: Others will see only the first 35 bytes, colour codes included"},
       {"The client sends the name in its userinfo string with 19 other settings (the game's "
        "defaults), which the engine and the server keep within 1024 bytes; a longer name loses "
        "the connect keys, the name or the player (\"userinfo string length exceeded\"). The "
        "server adds the player's address of up to 15 bytes.",
        "The server cuts the name there; it keeps a code only when both its bytes fit."}},
      {CheckName(Q3A, "^\xB0x"),
       {"warning: Others will see a dot for each \xB0",
        "warning: When you join, others first see x; after your next change of settings, ^.x"},
       {"id's Quake III Arena 1.32 engine's network code turns % and every byte of 0x80 and "
        "above into a dot (0xB0).",
        "id's Quake III Arena 1.32 engine cleans the name of the connect packet before the "
        "network turns % and bytes of 0x80 and above into dots, and a later update after it."}},
      {CheckName(RtCW, std::string(300, 'x')),
       {"refused: Others will see UnnamedPlayer: the game empties a name of 255 bytes or more "
        "(this one has 300)",
        "warning: The game's own name field takes 20 bytes, colour codes included; this name "
        "has 300"},
       {"id's Return to Castle Wolfenstein 1.41 engine joins a setting's value in 256 bytes "
        "and stores one of 255 bytes or more as empty; id's Return to Castle Wolfenstein 1.41 "
        "engine copies a setting's value into 256 bytes to take out foreign bytes, without a "
        "length check; iortcw engine copies a setting's value into 256 bytes to take out "
        "foreign bytes, without a length check.",
        "Typing in the game's name field stops at 20 bytes; a longer name comes only from a "
        "config or the console."}},
      {CheckName(ETL, std::string(40, 'x')),
       {"refused: ET: Legacy servers drop a player whose name has 36 bytes or more (this one "
        "has 40)"},
       {"The server's game code drops the player with \"Name too long\"."}},
      {CheckName(Sam, "^^b" + std::string(30, 'x')),
       {"warning: Menus and the server list show it as ^b" + std::string(30, 'x'),
        "warning: The game's own name field takes 26 visible characters; this name shows 32"},
       {"The menus take tags out by rules of their own: ^^ shows one caret, and a caret before "
        "a letter that is no tag stays, as does a caret at the end.",
        "The field refuses a key once the name shows more than 25 characters, markup not "
        "counted."}},
      {CheckName(Sam, std::string(256, 'x')),
       {"refused: A profile holds a name of at most 255 bytes; this one has 256",
        "warning: The game's own name field takes 26 visible characters; this name shows 256"},
       {"A profile keeps the name's length in front of it; one of 256 bytes or more is not "
        "read back.",
        "The field refuses a key once the name shows more than 25 characters, markup not "
        "counted."}},
  };
  // The wording is compared letter for letter, so a changed sentence in the rules has to be
  // changed here as well.
  for (const Case& c : cases)
  {
    // Gathered in two lists, so a failure in the wording and one in the detail are reported apart.
    std::vector<std::string> lines;
    std::vector<std::string> details;
    for (const Finding& finding : c.report.findings)
    {
      lines.push_back(FindingLine(finding));
      details.push_back(finding.detail);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(details, c.details);
  }
}

// Runs come from the shown text and not from the typed name, so the filter, the wire and the
// server have already had their say on which codes are left.
TEST(CheckName, RunsAreTheShownTextInTheClientsColours)
{
  // Reduces each run to a pair of colour and text, which compares and prints without the run type
  // needing operators of its own.
  const auto runs = [](Game game, const std::string& name)
  {
    std::vector<std::pair<TColor, std::string>> pieces;
    // Binding to the data member of the temporary report keeps the whole report alive for the
    // loop; an accessor returning a reference would not.
    for (const ShownRun& run : CheckName(game, name).runs)
    {
      pieces.emplace_back(run.colour, run.text);
    }
    return pieces;
  };
  using Pieces = std::vector<std::pair<TColor, std::string>>;
  // Red is the lowest byte, then green, then blue: 255 is 0x0000FF, red, and 65535 is 0x00FFFF,
  // red and green together, yellow.
  const TColor white = 16777215, red = 255, green = 65280, yellow = 65535, magenta = 16711935;
  // Red 0xFF, green 0x6E and no blue.
  const TColor orange = 0x006EFF; // OpenArena's ^8, red in the low byte
  // Text before the first code has the base colour, white, so ^7 later returns to the colour the
  // name began with.
  EXPECT_EQ(runs(Q3A, "Me^1Red^7White"), (Pieces{{white, "Me"}, {red, "Red"}, {white, "White"}}));
  // '9' gives 9 & 7 = 1 and 'a' gives 49 & 7 = 1, both red, so the two pieces join into one run.
  // The codes at the end colour no text and make no run.
  EXPECT_EQ(runs(Q3A, "^9Nine^aA^2^3"), (Pieces{{red, "NineA"}}));
  // A caret before a caret is drawn, and the second caret begins the next
  // code: ^x, black, which colours nothing here.
  EXPECT_EQ(runs(Q3A, "^^x^2y"), (Pieces{{white, "^"}, {green, "y"}}));
  // 'c' is 99, less 48 is 51, and 51 & 7 is 3, the same yellow as ^3.
  EXPECT_EQ(runs(Q3A, "^cYel"), (Pieces{{yellow, "Yel"}}));
  // The dot is 46, and 46 - 48 = -2 gives 6 after & 7, magenta. The byte before the wire, 184,
  // would have given 0, black.
  EXPECT_EQ(runs(Q3A, "^\xB8x"), (Pieces{{magenta, "x"}})) << "^. after the wire";
  // White and not black, because the server has taken the code out before anything is drawn.
  EXPECT_EQ(runs(Q3A, "^0Gone"), (Pieces{{white, "Gone"}}));
  EXPECT_EQ(runs(Q3A, "^1a;b"), (Pieces{{white, "UnnamedPlayer"}}));
  // Control bytes are spelled out as backslash, x and two digits in the runs; the shown text keeps
  // the raw bytes.
  EXPECT_EQ(runs(Q3A, "a\tb\r\n"), (Pieces{{white, "a\\x09b\\x0D\\x0A"}})) << "never a line break";
  // Without codes above ^8 in this game, ^9 stays as two characters in the running colour.
  EXPECT_EQ(runs(OA, "^8Or^9a"), (Pieces{{orange, "Or^9a"}}));
  EXPECT_EQ(runs(ETL, std::string(36, 'x')), Pieces{}) << "the player is dropped";
  // Enemy Territory's ^* goes back to the base colour, white.
  EXPECT_EQ(runs(ET, "^1a^*b"), (Pieces{{red, "a"}, {white, "b"}}));
  // ET: Legacy: a caret and a blank are text; a UTF-8 sequence is one
  // character, which swallows a caret among its bytes.
  EXPECT_EQ(runs(ETL, "^1a^ b"), (Pieces{{red, "a^ b"}}));
  EXPECT_EQ(runs(ETL, "\xCB^1x"), (Pieces{{white, "\xCB^1x"}}));
  // Here the sequence is complete after its second byte, so the caret that follows begins a code
  // again.
  EXPECT_EQ(runs(ETL, "^1\xC3\xA9^2x"), (Pieces{{red, "\xC3\xA9"}, {green, "x"}}));
  EXPECT_EQ(runs(ET, "\xCB^1x"), (Pieces{{white, "."}, {red, "x"}})) << "a dot on the wire";
  // The tag asks for red, but others see the undecorated name, so the run is white.
  EXPECT_EQ(runs(Sam, "^cff0000Red"), (Pieces{{white, "Red"}}));
  EXPECT_EQ(runs(Sam, "a\tb"), (Pieces{{white, "a\\x09b"}}));
  EXPECT_EQ(runs(Sam, ""), Pieces{});
}

// The meter counts the name as typed, visible characters first; what the
// others see is counted apart, only when it is another text.
TEST(CheckName, TheMeterCountsTheTypedNameAndApartWhatTheOthersSee)
{
  // The limit stands beside the measure the game limits: bytes for the Quake III games, visible
  // characters for Serious Sam. A count over the limit is given as it is, as in 40 / 35. For
  // "^1Red;Name" others see 13, the length of UnnamedPlayer.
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
      {Q3A, "J\xF6rg", "4 visible, 4 / 35 bytes, others see 4"},              // J.rg
      {ETL, std::string(36, 'x'), "36 visible, 36 / 35 bytes, others see 0"}, // dropped
      {ETL, "^1J\xC3\xB6rg", "4 visible, 7 / 35 bytes"},              // a sequence is one character
      {ET, "^1J\xC3\xB6rg", "5 visible, 7 / 35 bytes, others see 5"}, // J..rg
      {Sam, "^cff0000Red^r", "3 / 26 visible, 13 bytes"},
      {Sam, "^^b", "1 / 26 visible, 3 bytes, others see 2"},
  };
  for (const Case& c : cases)
  {
    // The part on what others see depends on the visible text and not on its length: J\xF6rg
    // becomes J.rg, and the 4 is still given. A removed ^0 adds no such part, since the visible
    // letters are the same.
    EXPECT_EQ(MeterText(CheckName(c.game, c.name), ", "), c.meter) << c.name;
  }
  // The separator belongs to the caller; the parts themselves do not change with it.
  EXPECT_EQ(MeterText(CheckName(Q3A, "^1Sarge"), " | "), "5 visible | 7 / 35 bytes");
  EXPECT_EQ(MeasureText({23, 35, "bytes"}), "23 / 35 bytes");
  EXPECT_EQ(OthersSeeText(13), "others see 13");
}

TEST(CheckTalkText, WarnsOfAChatTextTooLongToBeSent)
{
  // Two bytes of markup and 254 letters make 256, the longest text that is sent. The tag counts
  // towards the bytes though it does not show.
  const NameReport fits = CheckTalkText("^b" + std::string(254, 't'));
  EXPECT_TRUE(fits.findings.empty());
  EXPECT_EQ(fits.shown, std::string(254, 't'));
  // A chat text is metered in bytes alone, without the visible count a name gets.
  EXPECT_EQ(MeterText(fits, ", "), "256 / 256 bytes");

  const NameReport tooLong = CheckTalkText(std::string(257, 't'));
  // An assertion, because the next check reads the first finding and must not index an empty list.
  ASSERT_EQ(tooLong.findings.size(), 1u);
  EXPECT_EQ(FindingLine(tooLong.findings[0]),
            "warning: A chat text of more than 256 bytes is never sent; this one has 257");
  // A warning and no refusal, even though the text never reaches anyone.
  EXPECT_FALSE(tooLong.Refused());
  EXPECT_EQ(tooLong.shown, "") << "nobody sees it";
  EXPECT_TRUE(tooLong.runs.empty());
  EXPECT_EQ(MeterText(tooLong, ", "), "257 / 256 bytes");
}

} // namespace
} // namespace velnor

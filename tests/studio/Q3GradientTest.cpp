// The gradient in Quake III engine colour codes, checked against searches that
// try every choice: each result is drawn as the game's clients draw it, and
// its error is compared with the least error any markup within the budget has.

#include "games/Colours.h"
#include "studio/NameGradient.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

TColor Hex(const char* rrggbb)
{
  return HexToColor(rrggbb, 1);
}

// The value() call throws if the preset yields no gradient for the game, so a wrong pairing ends
// the test here.
Gradient Preset(GradientPreset preset, Game game = Game::Quake3Arena, bool allowBlack = false)
{
  return PresetGradient(preset, game, allowBlack).value();
}

// The colour table is dereferenced without a check, so pass only games that have one.
const ColourCodes& CodesOf(Game game)
{
  return *InfoOf(game).colours;
}

// A character as the game's clients draw it, with its colour number.
struct Drawn
{
  char byte;
  int number;
};

// Walks the bytes with one colour number in force, beginning at startNumber. A caret and a byte
// that has a colour number change the number and draw nothing; other bytes are drawn. Where a
// second caret has no number, "^^1x" draws a caret in the start colour, then x in the colour of
// code 1.
std::vector<Drawn> ClientView(std::string_view text, const ColourCodes& codes)
{
  std::vector<Drawn> drawn;
  int number = codes.startNumber;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    // A caret in last place has no byte after it and is drawn as a character. The cast keeps bytes
    // above 127 from reaching the table as negative values.
    const int code = i + 1 < text.size() && text[i] == '^'
                         ? codes.colourNumber(static_cast<unsigned char>(text[i + 1]))
                         : -1;
    if (code >= 0)
    {
      number = code;
      ++i;
    }
    else
    {
      drawn.push_back({text[i], number});
    }
  }
  return drawn;
}

std::string Letters(const std::vector<Drawn>& drawn)
{
  std::string letters;
  for (const Drawn& d : drawn)
  {
    letters += d.byte;
  }
  return letters;
}

// The error is the squared OKLab distance between the gradient at this letter's place and the
// palette colour drawn. The index counts spaces too: a space adds no error, as it shows no colour,
// but still takes up a step of the gradient.
double LetterError(const ColourCodes& codes, const Gradient& gradient, std::size_t index,
                   std::size_t count, const Drawn& drawn)
{
  if (drawn.byte == ' ')
  {
    return 0.0;
  }
  const TColor colour = codes.palette[static_cast<std::size_t>(drawn.number)].colour;
  return SquaredDifference(GradientAt(gradient, LetterFraction(index, count)), ToOklab(colour));
}

// The error of the letters from first on, count of them, as drawn.
double ErrorOf(const std::vector<Drawn>& drawn, std::size_t first, std::size_t count,
               const ColourCodes& codes, const Gradient& gradient)
{
  // The gradient position starts from 0 at first, whatever stands before the range. The at() call
  // throws if fewer characters were drawn than the caller counted.
  double error = 0;
  for (std::size_t i = 0; i < count; ++i)
  {
    error += LetterError(codes, gradient, i, count, drawn.at(first + i));
  }
  return error;
}

// For each colour number the game's tools reach, the first code they write for it.
std::vector<char> CodePerNumber(const ColourCodes& codes, bool allowBlack)
{
  // A zero byte marks a number that has no code yet. Codes that share a number draw alike and take
  // two bytes each, so keeping one of them spares BruteForce branches without losing a smaller
  // error. Each tool code must have a number inside the palette, since it is used as an index.
  std::vector<char> chosen(codes.palette.size(), '\0');
  for (const char code : codes.toolCodes)
  {
    const int number = codes.colourNumber(static_cast<unsigned char>(code));
    // Number 0 counts as black and stays out unless the caller allows it.
    if ((number != 0 || allowBlack) && chosen[static_cast<std::size_t>(number)] == '\0')
    {
      chosen[static_cast<std::size_t>(number)] = code;
    }
  }
  std::vector<char> codesOnly;
  for (const char code : chosen)
  {
    if (code != '\0')
    {
      codesOnly.push_back(code);
    }
  }
  return codesOnly;
}

// Every markup of the range's letters: before each letter no code or any code
// the tools write, and after the last one no code or any code; kept when the
// whole name, drawn, shows the same characters, the text after the range in
// its old colours, and fits the budget. Searches depth first, giving up a
// branch that already has more error than the best found.
class BruteForce
{
public:
  // The whole search runs in the constructor, so best is final once the object exists. Members
  // initialise in the order they are declared: m_codes has to stay ahead of m_choices, m_original
  // and m_prefixCount, which read it.
  BruteForce(Game game, std::string_view before, std::string_view range, std::string_view after,
             const Gradient& gradient, std::size_t budget, bool allowBlack)
      : m_codes(CodesOf(game)), m_before(before), m_after(after), m_gradient(gradient),
        m_budget(budget), m_choices(CodePerNumber(m_codes, allowBlack)),
        m_original(
            ClientView(std::string(before) + std::string(range) + std::string(after), m_codes)),
        m_prefixCount(ClientView(before, m_codes).size())
  {
    for (const Drawn& d : ClientView(range, m_codes))
    {
      m_letters += d.byte;
    }
    int number = m_codes.startNumber;
    // The added x stands in for the first letter of the range: a code at the end of before draws
    // nothing itself, but shows in the number of x. With before empty, x simply has the start
    // number.
    for (const Drawn& d : ClientView(std::string(before) + "x", m_codes))
    {
      number = d.number;
    }
    Search(0, number, std::string(before), 0.0);
  }

  // Stays infinite when no markup passes Finish(), which the test reads as a case where the
  // gradient must not be applied.
  double best = std::numeric_limits<double>::infinity();

private:
  // Places letter i and recurses. The text holds before and the letters so far, number is the
  // colour in force and error the sum up to here. Each letter has one branch without a code and
  // one for each choice, so seven choices and six letters would give 8^6 = 262144 paths before
  // pruning; keep new cases short.
  void Search(std::size_t i, int number, const std::string& text, double error)
  {
    // Squared errors are never negative, so a branch at or above best cannot improve it. The size
    // test counts one byte for each letter still to come: for "Velnor" in 8 bytes, "^1V" gives 3 +
    // 5 = 8 and goes on, while "^1V^2e" gives 6 + 4 = 10 and stops.
    if (error >= best || text.size() + (m_letters.size() - i) + m_after.size() > m_budget)
    {
      return;
    }
    if (i == m_letters.size())
    {
      // A code after the last letter can give the following text its old colour back, so the
      // ending is tried without a code and with each one.
      Finish(text);
      for (const char code : m_choices)
      {
        Finish(text + '^' + code);
      }
      return;
    }
    const std::size_t count = m_letters.size();
    Search(i + 1, number, text + m_letters[i],
           error + LetterError(m_codes, m_gradient, i, count, {m_letters[i], number}));
    for (const char code : m_choices)
    {
      const int chosen = m_codes.colourNumber(static_cast<unsigned char>(code));
      Search(i + 1, chosen, text + '^' + code + m_letters[i],
             error + LetterError(m_codes, m_gradient, i, count, {m_letters[i], chosen}));
    }
  }

  // The argument already holds before as well as the coloured letters; only the text after the
  // range is added. The finished name is drawn afresh because a caret that is a letter can join
  // the next byte into a code, which Search() does not notice while it adds up errors.
  void Finish(const std::string& range)
  {
    const std::string text = range + std::string(m_after);
    if (text.size() > m_budget)
    {
      return;
    }
    const std::vector<Drawn> drawn = ClientView(text, m_codes);
    if (Letters(drawn) != Letters(m_original))
    {
      return;
    }
    // An index into drawn characters, not bytes. It fits both drawings, since codes are not drawn
    // and the letters were just found equal.
    const std::size_t suffix = m_prefixCount + m_letters.size();
    for (std::size_t i = suffix; i < drawn.size(); ++i)
    {
      if (drawn[i].number != m_original[i].number)
      {
        return;
      }
    }
    // The error comes from the real drawing instead of the sum kept by Search(), so best and the
    // test's own figure are measured in the same way.
    best = std::min(best, ErrorOf(drawn, m_prefixCount, m_letters.size(), m_codes, m_gradient));
  }

  const ColourCodes& m_codes;
  std::string_view m_before;
  std::string_view m_after;
  const Gradient& m_gradient;
  std::size_t m_budget;
  std::vector<char> m_choices;
  std::vector<Drawn> m_original;
  // Counts characters as drawn: "^2ab" gives 2, not 4.
  std::size_t m_prefixCount;
  std::string m_letters;
};

// The name is kept in three pieces so that Apply() can derive the range from their sizes. The
// budget is in bytes and covers all three.
struct Case
{
  Game game;
  const char* before;
  const char* range;
  const char* after;
  Gradient gradient;
  std::size_t budget;
  bool allowBlack;
};

// Start and length are byte offsets that include codes: "^2ab", "cde" and "fg" give start 4 and
// length 3.
GradientResult Apply(const Case& c)
{
  const std::string name = std::string(c.before) + c.range + c.after;
  return ApplyGradient({.game = c.game,
                        .gradient = c.gradient,
                        .start = std::string_view(c.before).size(),
                        .length = std::string_view(c.range).size(),
                        .budget = c.budget,
                        .allowBlack = c.allowBlack},
                       name);
}

// Compares errors and not texts, because different markups can tie for the least error. The tight
// budgets force a choice: "Velnor" has 6 letters, so 12 bytes leave room for three codes and 8
// bytes for one.
TEST(Q3Gradient, NoMarkupWithinTheBudgetHasLessErrorThanTheChosenOne)
{
  const Gradient rainbow = Preset(GradientPreset::Rainbow);
  const Gradient fire = Preset(GradientPreset::Fire);
  const Gradient ice = Preset(GradientPreset::Ice);
  const Gradient redBlue{{Hex("FF0000"), Hex("0000FF")}};
  const Gradient blackWhite{{Hex("000000"), Hex("FFFFFF")}};
  const Case cases[] = {
      {Game::Quake3Arena, "", "Velnor", "", rainbow, 35, false},
      {Game::Quake3Arena, "", "Velnor", "", rainbow, 12, false},
      {Game::Quake3Arena, "", "Velnor", "", rainbow, 8, false},
      {Game::Quake3Arena, "", "abcdefgh", "", rainbow, 35, false},
      {Game::Quake3Arena, "", "abcdefgh", "", rainbow, 14, false},
      {Game::Quake3Arena, "", "abcdefgh", "", redBlue, 12, false},
      {Game::Quake3Arena, "", "a b c d", "", rainbow, 13, false},
      {Game::Quake3Arena, "", "Sarge", "", blackWhite, 35, false},
      {Game::Quake3Arena, "", "Sarge", "", blackWhite, 35, true},
      {Game::Quake3Arena, "", "^1Sa^2rge", "", ice, 35, false},
      {Game::Wolfenstein, "", "BJ", "", fire, 35, false},
      {Game::OpenArena, "", "Padma", "", fire, 35, false},
      {Game::OpenArena, "", "Padma", "", fire, 10, false},
      {Game::UrbanTerror, "", "UrTpl", "", ice, 12, false},
      {Game::UrbanTerror, "", "UrTpl", "", blackWhite, 35, true},
      {Game::EnemyTerritory, "", "ETw", "", Preset(GradientPreset::Palette, Game::EnemyTerritory),
       35, false},
      {Game::EtLegacy, "", "Leg", "", rainbow, 7, false},
      {Game::WorldOfPadman, "", "Pad M", "", rainbow, 11, false},
      // Ranges: the text around keeps its bytes and colours.
      {Game::Quake3Arena, "^2ab", "cde", "fg", redBlue, 35, false},
      {Game::Quake3Arena, "^2ab", "cde", "fg", redBlue, 13, false},
      {Game::Quake3Arena, "ab", "c^3de", "^5fg", rainbow, 35, false},
      {Game::Quake3Arena, "", "ab^4", "cd", rainbow, 35, false},
      {Game::OpenArena, "x", "^8yz", "w", fire, 12, false},
      // Carets drawn as characters next to codes that give way.
      {Game::Quake3Arena, "", "^^1x", "", redBlue, 35, false},
      {Game::Quake3Arena, "", "^^1x", "", redBlue, 6, false},
      {Game::Quake3Arena, "a^", "^1x", "", redBlue, 35, false},
      {Game::Quake3Arena, "", "x^^2^", "^3y", redBlue, 35, false},
      {Game::UrbanTerror, "", "^^1x^", "", redBlue, 35, false},
  };
  for (const Case& c : cases)
  {
    const std::string name = std::string(c.before) + c.range + c.after;
    const GradientResult result = Apply(c);
    const BruteForce search(c.game, c.before, c.range, c.after, c.gradient, c.budget, c.allowBlack);
    if (search.best == std::numeric_limits<double>::infinity())
    {
      EXPECT_FALSE(result.applied) << name << " in " << c.budget;
      EXPECT_EQ(result.text, name);
      continue;
    }
    ASSERT_TRUE(result.applied) << name << " in " << c.budget << ": " << result.note;
    EXPECT_LE(result.text.size(), c.budget) << name;
    const ColourCodes& codes = CodesOf(c.game);
    const std::vector<Drawn> drawn = ClientView(result.text, codes);
    const std::vector<Drawn> original = ClientView(name, codes);
    // Has to be an ASSERT: the loop below indexes both drawings with the same i, which needs equal
    // lengths.
    ASSERT_EQ(Letters(drawn), Letters(original)) << name << " became " << result.text;
    const std::size_t first = ClientView(c.before, codes).size();
    const std::size_t count = ClientView(c.range, codes).size();
    for (std::size_t i = first + count; i < drawn.size(); ++i)
    {
      EXPECT_EQ(drawn[i].number, original[i].number) << name << " became " << result.text;
    }
    // The tolerance absorbs rounding between tied markups. The check works both ways, so an error
    // below the search's minimum fails as well: the two would then disagree about which markups
    // are allowed.
    EXPECT_NEAR(ErrorOf(drawn, first, count, codes, c.gradient), search.best, 1e-9)
        << name << " in " << c.budget << " became " << result.text;
  }
}

// The least error of the whole name's letters over every way to cut them into
// runs, each in one colour (the first run may keep the white of the start
// without a code), with at most maxCodes codes: a search of its own, slower
// than the one it checks.
double RunReference(const std::string& letters, const ColourCodes& codes, const Gradient& gradient,
                    std::size_t maxCodes)
{
  // Works by dynamic programming over the number of codes and the end of the last run. It knows
  // only letters and runs, no bytes, so the letters must not contain carets that could form codes.
  const std::size_t count = letters.size();
  std::vector<int> numbers;
  for (const char code : CodePerNumber(codes, false))
  {
    numbers.push_back(codes.colourNumber(static_cast<unsigned char>(code)));
  }
  // sums[n][i]: the error of letters [0, i) in colour n.
  std::vector<std::vector<double>> sums(codes.palette.size(), std::vector<double>(count + 1, 0));
  for (std::size_t n = 0; n < codes.palette.size(); ++n)
  {
    for (std::size_t i = 0; i < count; ++i)
    {
      sums[n][i + 1] =
          sums[n][i] + LetterError(codes, gradient, i, count, {letters[i], static_cast<int>(n)});
    }
  }
  // The difference of two running sums gives a run's error without adding it up again: letters 2
  // and 3 cost sum[4] - sum[2].
  const auto runError = [&](std::size_t from, std::size_t to, int number)
  {
    const std::vector<double>& sum = sums[static_cast<std::size_t>(number)];
    return sum[to] - sum[from];
  };
  const double never = std::numeric_limits<double>::infinity();
  // least[k][i]: letters [0, i) in runs that took k codes.
  std::vector<std::vector<double>> least(maxCodes + 1, std::vector<double>(count + 1, never));
  for (std::size_t i = 0; i <= count; ++i)
  {
    // Without a code the letters can only keep the start colour.
    least[0][i] = runError(0, i, codes.startNumber);
  }
  for (std::size_t k = 1; k <= maxCodes; ++k)
  {
    for (std::size_t i = 1; i <= count; ++i)
    {
      // The last run covers letters [from, i) and pays for one code; what precedes it took k - 1.
      // As from stays below i, no run is empty, and more codes than letters leave the entry
      // infinite.
      for (std::size_t from = 0; from < i; ++from)
      {
        for (const int number : numbers)
        {
          least[k][i] = std::min(least[k][i], least[k - 1][from] + runError(from, i, number));
        }
      }
    }
  }
  double best = never;
  // Takes the least over all k, since spending every code may be impossible: 4 letters cannot use
  // 5 codes, so that row ends infinite.
  for (std::size_t k = 0; k <= maxCodes; ++k)
  {
    best = std::min(best, least[k][count]);
  }
  return best;
}

TEST(Q3Gradient, NamesOf20To40LettersKeepTheServersBudget)
{
  const char alphabet[] = "VelnorSargeXaeroDoom AnarkiKlesk";
  for (const Game game : {Game::Quake3Arena, Game::EnemyTerritory, Game::OpenArena})
  {
    for (std::size_t count = 20; count <= 40; ++count)
    {
      std::string name;
      for (std::size_t i = 0; i < count; ++i)
      {
        // The step of 7 has no common factor with the alphabet's 32 characters, so 32 letters in a
        // row are all different. The space can come first: with count 20, letter 0 is
        // alphabet[20]. Subtracting 1 leaves out the terminating zero.
        name += alphabet[(i * 7 + count) % (sizeof alphabet - 1)];
      }
      const Gradient gradient = Preset(GradientPreset::Rainbow, game);
      const std::size_t budget = DefaultBudget(game);
      const GradientResult result =
          ApplyGradient({.game = game, .gradient = gradient, .budget = budget}, name);
      // One code takes two bytes. With a budget of 35, names up to 33 letters can be coloured, 34
      // and 35 have no room for a code, and from 36 the name itself is too long, hence the two
      // notes.
      if (count + 2 > budget)
      {
        EXPECT_FALSE(result.applied) << count;
        EXPECT_EQ(result.text, name);
        EXPECT_EQ(result.note,
                  count > budget
                      ? "The name has " + std::to_string(count) + " bytes; a name of " +
                            std::string(InfoOf(game).title) + " holds at most 35"
                      : "No room for a colour code: the name has " + std::to_string(count) +
                            " bytes without them; the budget is 35");
        continue;
      }
      ASSERT_TRUE(result.applied) << count;
      EXPECT_LE(result.text.size(), budget) << count;
      const std::vector<Drawn> drawn = ClientView(result.text, CodesOf(game));
      ASSERT_EQ(Letters(drawn), name);
      const double error = ErrorOf(drawn, 0, count, CodesOf(game), gradient);
      // Each code costs two bytes of what the letters leave: 20 letters in 35 bytes leave 15, so 7
      // codes; 33 letters leave room for 1.
      EXPECT_NEAR(error, RunReference(name, CodesOf(game), gradient, (budget - count) / 2), 1e-9)
          << count;
      // The server shows it whole, in its colours.
      if (game == Game::Quake3Arena)
      {
        EXPECT_EQ(result.report.shown, result.text);
      }
    }
  }
}

TEST(Q3Gradient, TheNameFieldIsASecondBudget)
{
  EXPECT_EQ(DefaultBudget(Game::Quake3Arena), 35u);
  EXPECT_EQ(DefaultBudget(Game::SeriousSam), 255u);
  EXPECT_EQ(FieldBudget(Game::Quake3Arena), 20u);
  EXPECT_EQ(FieldBudget(Game::OpenArena), std::nullopt);
  EXPECT_EQ(FieldBudget(Game::SeriousSam), std::nullopt);
  // The 12 bytes of the name leave 8 of the field's 20, enough for four codes.
  const GradientResult result = ApplyGradient({.game = Game::Quake3Arena,
                                               .gradient = Preset(GradientPreset::Rainbow),
                                               .budget = *FieldBudget(Game::Quake3Arena)},
                                              "Velnor Rocks");
  ASSERT_TRUE(result.applied);
  EXPECT_LE(result.text.size(), 20u);
  for (const Finding& finding : result.report.findings)
  {
    EXPECT_NE(finding.rule, "name-field");
  }
}

TEST(Q3Gradient, BlackOnlyWhenAsked)
{
  const Gradient dark{{Hex("000000"), Hex("202020"), Hex("000000")}};
  for (const GameInfo& info : AllGames())
  {
    if (info.dialect != Dialect::Q3)
    {
      continue;
    }
    for (const bool allowBlack : {false, true})
    {
      // Six letters leave 29 of the 35 bytes, room for 14 codes, so a lack of space cannot be why
      // black is missing.
      const GradientResult result = ApplyGradient(
          {.game = info.game, .gradient = dark, .budget = 35, .allowBlack = allowBlack}, "Shadow");
      ASSERT_TRUE(result.applied) << info.key;
      bool black = false;
      for (const Drawn& d : ClientView(result.text, *info.colours))
      {
        black = black || d.number == 0;
      }
      // Checks both directions: black must appear when it is allowed and must not when it isn't.
      EXPECT_EQ(black, allowBlack) << info.key << ": " << result.text;
    }
  }
}

TEST(Q3Gradient, CodesInTheRangeGiveWayAndRunsShareOneCode)
{
  const Gradient green{{Hex("00FF00"), Hex("00FF00")}};
  const Gradient redBlue{{Hex("FF0000"), Hex("0000FF")}};
  // These rows fix the exact text, where the search tests accept any markup of equal error. Start
  // 0 with length 0 colours the whole name; otherwise start counts bytes with codes, so 3 in
  // "^3abcd" is the b.
  struct Row
  {
    Game game;
    const char* name;
    Gradient gradient;
    std::size_t start, length, budget;
    const char* text;
  } const rows[] = {
      {Game::Quake3Arena, "^1ab^4cd", green, 0, 0, 35, "^2abcd"},
      {Game::Quake3Arena, "abcd", redBlue, 0, 0, 35, "^1ab^4cd"},
      // One code: the first letter stays white rather than two turn red.
      {Game::Quake3Arena, "abcd", redBlue, 0, 0, 6, "a^4bcd"},
      // Enemy Territory writes its 32 colours with its own codes.
      {Game::EnemyTerritory, "abcd", redBlue, 0, 0, 35, "^1a^Jb^Ec^4d"},
      // The text after a range gets its colour back.
      {Game::Quake3Arena, "abcd", green, 1, 2, 35, "a^2bc^7d"},
      {Game::Quake3Arena, "^3abcd", green, 3, 2, 35, "^3a^2bc^3d"},
  };
  for (const Row& row : rows)
  {
    const GradientResult result = ApplyGradient({.game = row.game,
                                                 .gradient = row.gradient,
                                                 .start = row.start,
                                                 .length = row.length,
                                                 .budget = row.budget},
                                                row.name);
    EXPECT_TRUE(result.applied) << row.name;
    EXPECT_EQ(result.text, row.text) << row.name << " in " << row.budget;
  }
}

TEST(Q3Gradient, NothingToColourOrNoRoomLeavesTheName)
{
  const Gradient rainbow = Preset(GradientPreset::Rainbow);
  const std::string long60000(60000, 'x');
  struct Row
  {
    std::string name;
    std::size_t start, length, budget;
    std::string note;
  } const rows[] = {
      // Refused before any work: the search grows with both.
      {long60000, 0, 0, 35, "The name has 60000 bytes; a name of Quake III Arena holds at most 35"},
      {long60000, 0, 5, 35, "The name has 60000 bytes; a name of Quake III Arena holds at most 35"},
      {"abc", 0, 0, 1000000,
       "A budget of 1000000 bytes is more than a name of Quake III Arena holds, 35"},
      {"abc", 0, 0, 36, "A budget of 36 bytes is more than a name of Quake III Arena holds, 35"},
      {"^1^2", 0, 0, 35, "Nothing to colour: no visible character in the range"},
      {"a  b", 1, 2, 35, "Nothing to colour: no visible character in the range"},
      {"abc", 0, 0, 4,
       "No room for a colour code: the name has 3 bytes without them; the budget is 4"},
      {"^1abc", 0, 0, 4,
       "No room for a colour code: the name has 3 bytes without them; the budget is 4"},
  };
  // Besides the note, each refusal must hand the name back byte for byte, old codes included. The
  // room is judged without those codes: "^1abc" counts as 3 bytes, and one code would need 5 where
  // the budget is 4.
  for (const Row& row : rows)
  {
    const GradientResult result = ApplyGradient({.game = Game::Quake3Arena,
                                                 .gradient = rainbow,
                                                 .start = row.start,
                                                 .length = row.length,
                                                 .budget = row.budget},
                                                row.name);
    EXPECT_FALSE(result.applied) << row.name;
    EXPECT_EQ(result.text, row.name);
    EXPECT_EQ(result.note, row.note);
  }
  const GradientResult none =
      ApplyGradient({.game = Game::Quake3Arena, .gradient = {}, .budget = 35}, "abc");
  EXPECT_FALSE(none.applied);
  EXPECT_EQ(none.text, "abc");
  EXPECT_EQ(none.note, "No colour to lay: the gradient has no stop");
}

} // namespace
} // namespace velnor

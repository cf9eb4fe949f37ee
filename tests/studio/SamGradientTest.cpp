// The gradient in Sam markup, checked by drawing the result with the preview
// renderer: every visible character in the colour the gradient gives it.

#include "markup/Preview.h"
#include "markup/RecordingSurface.h"
#include "studio/NameGradient.h"

#include <gtest/gtest.h>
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

const Gradient RedGreenBlue{{Hex("FF0000"), Hex("00FF00"), Hex("0000FF")}};
const Gradient RedBlue{{Hex("FF0000"), Hex("0000FF")}};

GradientRequest Request(const Gradient& gradient, std::size_t start = 0, std::size_t length = 0)
{
  return {.game = Game::SeriousSam,
          .gradient = gradient,
          .start = start,
          .length = length,
          .budget = DefaultBudget(Game::SeriousSam),
          .allowBlack = false};
}

// The characters the game draws, each with its colour.
std::vector<DrawnCharacter> Drawn(const std::string& text)
{
  Preview preview;
  RecordingSurface surface(4000, 25);
  preview.DrawPreview(surface, PreviewInputs{text, false, 0, 20480, 20480});
  return surface.characters;
}

std::string ColourOf(const std::vector<DrawnCharacter>& drawn, std::size_t i)
{
  return ColorToHex(drawn.at(i).fontColor);
}

TEST(SamGradient, FirstMiddleAndLastLettersTakeTheStopsExactly)
{
  const GradientResult result = ApplyGradient(Request(RedGreenBlue), "Serious");
  ASSERT_TRUE(result.applied);
  EXPECT_EQ(result.note, "");
  const std::vector<DrawnCharacter> drawn = Drawn(result.text);
  ASSERT_EQ(drawn.size(), 7u);
  EXPECT_EQ(ColourOf(drawn, 0), "FF0000");
  EXPECT_EQ(ColourOf(drawn, 3), "00FF00");
  EXPECT_EQ(ColourOf(drawn, 6), "0000FF");
  EXPECT_EQ(result.text.substr(0, 9), "^cFF0000S");
  // Two stops: the middle letter takes the OKLab halfway colour.
  const std::vector<DrawnCharacter> two = Drawn(ApplyGradient(Request(RedBlue), "abc").text);
  EXPECT_EQ(ColourOf(two, 0), "FF0000");
  EXPECT_EQ(ColourOf(two, 1), "8C53A2");
  EXPECT_EQ(ColourOf(two, 2), "0000FF");
}

TEST(SamGradient, EveryLetterDrawsInItsGradientColour)
{
  // Other tags stay, old colour tags give way, a reset inside the range
  // makes the next letter take its colour again, a space takes no tag.
  const char* const names[] = {"Velnor", "^bBo^cff0000ld^i!", "ab^rcd", "^f5^a80^F^AFlash ^Bx",
                               "a  b",   "^C^c00ff00x^Cy"};
  for (const char* name : names)
  {
    const GradientResult result = ApplyGradient(Request(RedGreenBlue), name);
    ASSERT_TRUE(result.applied) << name;
    const std::string visible = StripTags(name);
    EXPECT_EQ(StripTags(result.text), visible) << name;
    const std::vector<DrawnCharacter> drawn = Drawn(result.text);
    ASSERT_EQ(drawn.size(), visible.size()) << name;
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
      if (visible[i] != ' ')
      {
        const TColor wanted =
            FromOklab(GradientAt(RedGreenBlue, LetterFraction(i, visible.size())));
        EXPECT_EQ(drawn[i].fontColor, wanted) << name << " letter " << i;
      }
    }
  }
}

TEST(SamGradient, TagsOnlyWhereTheColourChanges)
{
  struct Case
  {
    const char* name;
    Gradient gradient;
    std::size_t start, length;
    const char* text;
  } const cases[] = {
      {"abc", Gradient{{Hex("FF0000"), Hex("FF0000")}}, 0, 0, "^cFF0000abc"},
      {"a b", RedBlue, 0, 0, "^cFF0000a ^c0000FFb"},
      {"^f5^a80ab", RedBlue, 0, 0, "^f5^a80^cFF0000a^c0000FFb"},
      {"^bBo^cff0000ld^i!", RedBlue, 0, 0, "^b^cFF0000B^cC6496Do^c8C53A2l^c5147D2d^i^c0000FF!"},
      // Black is the colour at the start: a black gradient needs no tag.
      {"ab", Gradient{{Hex("000000"), Hex("000000")}}, 0, 0, "ab"},
      // A range: the text after it gets its own colour back.
      {"abcdef", RedBlue, 2, 2, "ab^cFF0000c^c0000FFd^Cef"},
      {"^c00ff00abcd", RedBlue, 0, 10, "^cFF0000a^c0000FFb^c00ff00cd"},
      {"abcd^c00ff00ef", RedBlue, 1, 2, "a^cFF0000b^c0000FFc^Cd^c00ff00ef"},
      // A range that ends in a colour tag: the rest keeps that colour.
      {"ab^cffff00cd", RedBlue, 0, 10, "^cFF0000a^c0000FFb^cffff00cd"},
      // The text after the range sets its own colour first: nothing to restore.
      {"ab^Ccd", RedBlue, 0, 2, "^cFF0000a^c0000FFb^Ccd"},
  };
  for (const Case& c : cases)
  {
    const GradientResult result = ApplyGradient(Request(c.gradient, c.start, c.length), c.name);
    EXPECT_TRUE(result.applied) << c.name;
    EXPECT_EQ(result.text, c.text) << c.name;
  }
}

TEST(SamGradient, TheResultStandsWhereTheRangeDid)
{
  const GradientResult result = ApplyGradient(Request(RedBlue, 2, 2), "abcdef");
  EXPECT_EQ(result.start, 2u);
  EXPECT_EQ(result.text.substr(result.start, result.length), "^cFF0000c^c0000FFd^C");
}

TEST(SamGradient, ALongNameGoesInEvenStepsWithinTheProfile)
{
  const std::string name(40, 'x');
  const GradientResult result = ApplyGradient(Request(RedBlue), name);
  ASSERT_TRUE(result.applied);
  EXPECT_LE(result.text.size(), 255u);
  // 40 letters and 8 bytes a tag: 26 tags fit, in 26 steps.
  EXPECT_EQ(result.note, "The budget of 255 bytes takes 26 colour tags: the gradient goes in "
                         "26 even steps");
  EXPECT_EQ(result.text.size(), 40u + 26u * 8u);
  const std::vector<DrawnCharacter> drawn = Drawn(result.text);
  ASSERT_EQ(drawn.size(), 40u);
  EXPECT_EQ(ColourOf(drawn, 0), "FF0000");
  EXPECT_EQ(ColourOf(drawn, 39), "0000FF");
  // The game's own field shows 26 characters: CheckName says so.
  bool warned = false;
  for (const Finding& finding : result.report.findings)
  {
    warned = warned || finding.rule == "visible-field";
  }
  EXPECT_TRUE(warned);
  EXPECT_FALSE(result.report.Refused());
}

TEST(SamGradient, AnyBudgetIsKept)
{
  const std::string name = "^bSerious ^iSam";
  for (std::size_t budget = 0; budget <= 160; ++budget)
  {
    GradientRequest request = Request(RedGreenBlue);
    request.budget = budget;
    const GradientResult result = ApplyGradient(request, name);
    if (result.applied)
    {
      EXPECT_LE(result.text.size(), budget);
      EXPECT_EQ(StripTags(result.text), StripTags(name));
    }
    else
    {
      // Not even one tag fits beside the 15 bytes of the name.
      EXPECT_LT(budget, 15u + 8u);
      EXPECT_EQ(result.text, name);
    }
  }
}

TEST(SamGradient, NothingToColourOrNoRoomLeavesTheName)
{
  struct Case
  {
    const char* name;
    std::size_t start, length, budget;
    const char* note;
  } const cases[] = {
      {"^b^i", 0, 0, 255, "Nothing to colour: no visible character in the range"},
      {"a   b", 1, 3, 255, "Nothing to colour: no visible character in the range"},
      {"abc", 0, 0, 10,
       "No room for a colour tag: the name has 3 bytes without them; the budget is 10"},
  };
  for (const Case& c : cases)
  {
    GradientRequest request = Request(RedBlue, c.start, c.length);
    request.budget = c.budget;
    const GradientResult result = ApplyGradient(request, c.name);
    EXPECT_FALSE(result.applied) << c.name;
    EXPECT_EQ(result.text, c.name);
    EXPECT_EQ(result.note, c.note);
  }
}

} // namespace
} // namespace velnor

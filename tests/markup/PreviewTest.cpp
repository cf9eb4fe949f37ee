/*
 * Draws names through the preview onto a surface that records fills and characters, then compares
 * positions, styles and colours. TimerTimer first moves the flash phases on by one step and then
 * draws, while DrawPreview draws with the phases as they stand. The preview keeps its phases, its
 * background colour and its drawing flag from call to call, so tests that depend on a starting
 * state create a fresh one. Expected colours follow from blending the text colour over the
 * background by opacity and flash phase.
 */
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"
#include "games/Colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velnor
{
namespace
{


// 80 * 256: green 80 with red and blue 0. The blend results below, such as 168 for a green
// channel, depend on it.
constexpr TColor DarkGreen = 20480;

TColor Rgb(int r, int g, int b)
{
  // Red goes into the low byte. The channels must lie in 0 to 255, or they spill into their
  // neighbours.
  return r | (g << 8) | (b << 16);
}

// Draws the text in Sam markup, or in the colour codes given.
RecordingSurface Draw(Preview& preview, const std::string& text,
                      const ColourCodes* codes = nullptr)
{
  // Item 0 means no background flash, so the background stays what the preview already holds. The
  // preview comes from the caller, which lets a test draw twice with the same one.
  RecordingSurface surface;
  preview.DrawPreview(surface, {text, codes, 0, DarkGreen, DarkGreen});
  return surface;
}

TEST(FlashPhase, AdvancesAndRestartsAtZero)
{
  Preview preview;
  preview.AdvanceFlashPhases();
  for (int i = 0; i < 10; ++i)
  {
    // Speed i steps by 5 * (i + 1), from 5 for speed 0 up to 50 for speed 9.
    EXPECT_EQ(preview.FlashPhase[static_cast<std::size_t>(i)], 5 * (i + 1));
  }
  // Cycle lengths: floor(511 / s) + 1 ticks.
  const int cycles[] = {103, 52, 35, 26, 21, 18, 15, 13, 12, 11};
  for (int i = 0; i < 10; ++i)
  {
    Preview fresh;
    int ticks = 0;
    // A fresh phase is already 0, so the first tick has to come before the test. The phase must
    // restart at exactly 0 and not at the remainder: speed 0 reaches 510 after 102 ticks, and the
    // next step, to 515, passes 511 and gives 0.
    do
    {
      fresh.AdvanceFlashPhases();
      ++ticks;
    } while (fresh.FlashPhase[static_cast<std::size_t>(i)] != 0);
    EXPECT_EQ(ticks, cycles[i]) << "speed " << i;
  }
}

TEST(FlashTriangle, RisesThenFalls)
{
  // Up to 256 the result is the phase itself, above that 512 minus the phase, so 384 gives 128.
  // The peak of 256 is the one value at which a fade shows its second colour in full.
  const std::pair<int, int> cases[] = {{0, 0}, {128, 128}, {256, 256}, {257, 255}, {384, 128}, {511, 1}};
  for (const auto& [phase, t] : cases)
  {
    EXPECT_EQ(FlashTriangle(phase), t) << phase;
  }
}

TEST(DrawPreview, EmptyTextFillsOnlyTheBackgroundInsideTheBevel)
{
  Preview preview;
  RecordingSurface surface(545, 25);
  preview.DrawPreview(surface, {"", nullptr, 0, DarkGreen, DarkGreen});
  // Stops the test here when nothing was filled, since the lines below index the first fill.
  ASSERT_EQ(surface.fills.size(), 1u);
  EXPECT_EQ(surface.fills[0].left, 1);
  EXPECT_EQ(surface.fills[0].top, 1);
  // One pixel stays free on each side: 545 - 1 and, for the bottom, 25 - 1.
  EXPECT_EQ(surface.fills[0].right, 544);
  EXPECT_EQ(surface.fills[0].bottom, 24);
  EXPECT_EQ(surface.fills[0].color, DarkGreen);
  EXPECT_TRUE(surface.characters.empty());
}

TEST(DrawPreview, DefaultFadeColoursKeepTheBackgroundDarkGreen)
{
  for (int k = 0; k <= 10; ++k)
  {
    // Blending a colour with itself must return it at each phase met, so rounding may not move the
    // 80 of green. A new preview for each item starts the phases at 0; within 40 ticks the fastest
    // runs through more than three cycles.
    Preview preview;
    for (int tick = 0; tick < 40; ++tick)
    {
      RecordingSurface surface;
      preview.TimerTimer(surface, {"", nullptr, k, DarkGreen, DarkGreen});
      ASSERT_EQ(surface.fills[0].color, DarkGreen) << "item " << k << " tick " << tick;
    }
  }
}

TEST(DrawPreview, BackgroundFadeRoundsHalvesToEven)
{
  // Item "0", F1 black, F2 red 4: after 32 ticks the phase is 160 and
  // 4 * 160 / 256 = 2.5 rounds to 2.
  Preview preview;
  RecordingSurface surface;
  for (int tick = 0; tick < 32; ++tick)
  {
    preview.TimerTimer(surface, {"", nullptr, 1, 0, Rgb(4, 0, 0)});
  }
  EXPECT_EQ(preview.FlashPhase[0], 160);
  // Rounding halves up would give 3.
  EXPECT_EQ(preview.BackColor, Rgb(2, 0, 0));
}

TEST(DrawPreview, BackgroundItemTenFollowsTheFastestPhase)
{
  Preview preview;
  // Slot n holds the background after n + 1 ticks: slot 0 was drawn at phase 50, slot 10 at phase
  // 0 and slot 11 at phase 50 again.
  TColor seen[12];
  for (int tick = 0; tick < 12; ++tick)
  {
    RecordingSurface surface;
    preview.TimerTimer(surface, {"", nullptr, 10, 0, Rgb(0, 0, 255)});
    seen[tick] = preview.BackColor;
  }
  EXPECT_EQ(preview.FlashPhase[9], 50); // a cycle of 11 ticks
  EXPECT_EQ(seen[10], 0);               // phase 0 again: F1
  EXPECT_EQ(seen[0], seen[11]);
}

TEST(DrawPreview, NoFlashFreezesTheLastBackground)
{
  Preview preview;
  RecordingSurface surface;
  for (int tick = 0; tick < 7; ++tick)
  {
    preview.TimerTimer(surface, {"", nullptr, 2, 0, Rgb(200, 0, 0)});
  }
  const TColor frozen = preview.BackColor;
  // Item 2 steps by 10, so seven ticks give phase 70 and a red of 200 * 70 / 256 = 54.7, rounded
  // to 55. Being different from F1, it shows that the draws below keep the last colour and do not
  // fall back to black.
  EXPECT_NE(frozen, 0);
  // Both 0 and -1 stand for no flash; the fade colours passed along are then ignored.
  for (int index : {0, -1})
  {
    preview.TimerTimer(surface, {"", nullptr, index, 0, Rgb(200, 0, 0)});
    EXPECT_EQ(preview.BackColor, frozen);
  }
}

TEST(DrawPreview, DrawsEachVisibleCharacterAtItsPenPosition)
{
  Preview preview;
  RecordingSurface surface = Draw(preview, "a^bbc^Bd");
  ASSERT_EQ(surface.DrawnText(), "abcd");
  // The pen starts at 3 and moves 7 after a plain character and 8 after a bold one, while tags
  // take no room: 3 + 7 = 10, 10 + 8 = 18, 18 + 8 = 26.
  const int xs[] = {3, 10, 18, 26};
  const bool bold[] = {false, true, true, false};
  for (std::size_t i = 0; i < 4; ++i)
  {
    EXPECT_EQ(surface.characters[i].x, xs[i]);
    EXPECT_EQ(surface.characters[i].y, 3);
    EXPECT_EQ(surface.characters[i].style.bold, bold[i]);
    EXPECT_EQ(surface.characters[i].fontSize, 10);
    EXPECT_EQ(surface.characters[i].brushColor, DarkGreen);
  }
}

struct SamCase
{
  const char* text;
  const char* drawn;
  TColor colour; // of every drawn character
};

TEST(DrawPreview, SamMarkup)
{
  // White at opacity 0x80 over dark green gives 255 * 128 / 255 = 128 for red and blue, and 128 +
  // 80 * 127 / 255 = 167.8, rounded to 168, for green. Opacity 00 leaves the bare background
  // colour, but the characters are still drawn. A bad opacity such as ZZ leaves the text opaque.
  const SamCase cases[] = {
    {"^cff0000Red", "Red", Rgb(255, 0, 0)},
    {"^cffffff^a80Hi", "Hi", Rgb(128, 168, 128)},
    {"x^cff0000", "x", 0},
    {"abc^", "abc", 0},
    {"^^b", "b", 0},
    {"^cool", "", 0},
    {"^c00ff00^Cgreen-no-more", "green-no-more", 0},
    {"^a00gone", "gone", DarkGreen},
    {"^aZZfull", "full", 0},
    {"^R!", "!", 0},
  };
  for (const SamCase& c : cases)
  {
    Preview preview;
    RecordingSurface surface = Draw(preview, c.text);
    EXPECT_EQ(surface.DrawnText(), c.drawn) << c.text;
    for (const auto& character : surface.characters)
    {
      EXPECT_EQ(character.fontColor, c.colour) << c.text;
    }
  }
}

TEST(DrawPreview, FailedColourTagBlendsWithWhiteAndKeepsTheTopByte)
{
  Preview preview;
  RecordingSurface surface = Draw(preview, "^cxyz123A");
  ASSERT_EQ(surface.DrawnText(), "A");
  // The failed read gives -1, which has all bits set: three channels of 255 and a top byte of FF.
  // The cast is there to compare bit patterns, as TColor is signed.
  EXPECT_EQ(static_cast<std::uint32_t>(surface.characters[0].fontColor), 0xFFFFFFFFu);

  RecordingSurface faded;
  preview.DrawPreview(faded, {"^cxyz123^a80A", nullptr, 0, DarkGreen, DarkGreen});
  // The low three bytes are the 128, 168, 128 of white at this opacity; the top byte does not take
  // part in the blend.
  EXPECT_EQ(static_cast<std::uint32_t>(faded.characters[0].fontColor), 0xFF80A880u);
}

TEST(DrawPreview, ResetAllGivesBlackUprightSteadyOpaqueText)
{
  Preview preview;
  RecordingSurface surface = Draw(preview, "^b^i^f3^a40^cff0000x^ry");
  ASSERT_EQ(surface.DrawnText(), "xy");
  EXPECT_TRUE(surface.characters[0].style.bold);
  EXPECT_TRUE(surface.characters[0].style.italic);
  EXPECT_EQ(surface.characters[1].style, FontStyle{});
  // Black shows that colour, opacity and flash were all reset: had the flash stayed on, phase 0
  // would have given the background colour.
  EXPECT_EQ(surface.characters[1].fontColor, 0);
}

TEST(DrawPreview, FlashingTextAtPhaseZeroTakesTheBackgroundColourAndStillAdvances)
{
  Preview preview; // all phases 0
  RecordingSurface surface = Draw(preview, "^f0^cff0000ab");
  ASSERT_EQ(surface.characters.size(), 2u);
  EXPECT_EQ(surface.characters[0].fontColor, DarkGreen);
  // The character cannot be told from the background, yet it moves the pen by 7 like any plain
  // one.
  EXPECT_EQ(surface.characters[1].x, 10);
}

TEST(DrawPreview, FlashingTextFollowsItsPhase)
{
  Preview preview;
  RecordingSurface surface;
  for (int tick = 0; tick < 10; ++tick) // speed 2 has step 15: phase 150
  {
    preview.AdvanceFlashPhases();
  }
  // Item 0 leaves the background alone, so it is set by hand to have the text blended over black.
  preview.BackColor = 0;
  preview.DrawPreview(surface, {"^f2^c0000ffA", nullptr, 0, 0, 0});
  // blue 255 * 150 / 256 = 149.4 -> 149 over a black background
  EXPECT_EQ(surface.characters[0].fontColor, Rgb(0, 0, 149));
}

// The preview draws a Q3 name as its game's clients do: a code selects its
// colour, text before any code is white, and a caret that makes no code is
// drawn, the byte after it beginning the next test.
TEST(DrawPreview, Q3CodesAsTheGameDrawsThem)
{
  const TColor white = Rgb(255, 255, 255), red = Rgb(255, 0, 0), green = Rgb(0, 255, 0),
               yellow = Rgb(255, 255, 0), magenta = Rgb(255, 0, 255), black = 0;
  // There is one colour for each recorded character, not for each byte, so a UTF-8 sequence in an
  // ET: Legacy row has a single entry. In "\xCB^1x" the lead byte takes the caret with it, which
  // leaves three characters. A letter picks its colour by (byte - '0') & 7: for f that is 54 & 7 =
  // 6, magenta.
  struct Case
  {
    const char* text;
    const ColourCodes& codes;
    std::string drawn;
    std::vector<TColor> colours; // of each drawn character
  } const cases[] = {
      {"Plain", Quake3Colours, "Plain", {white, white, white, white, white}},
      {"^1R^7W^8B^9r", Quake3Colours, "RWBr", {red, white, black, red}},
      {"^cY^bG^xB", Quake3Colours, "YGB", {yellow, green, black}},
      {"^f5", Quake3Colours, "5", {magenta}},
      {"^^x^2y", Quake3Colours, "^y", {white, green}},
      {"end^", Quake3Colours, "end^", {white, white, white, white}},
      {"^.a^ab", IoQuake3Colours, "^.ab", {white, white, white, red}},
      {"^8o^9n",
       OpenArenaColours,
       "o^9n",
       {Rgb(255, 110, 0), Rgb(255, 110, 0), Rgb(255, 110, 0), Rgb(255, 110, 0)}},
      {"^8o^9g", UrbanTerrorColours, "og", {Rgb(224, 79, 33), Rgb(74, 76, 48)}},
      {"^xo^Ab^aC^*w",
       EtLegacyColours,
       "obCw",
       {Rgb(255, 128, 0), Rgb(255, 153, 26), Rgb(255, 153, 26), white}},
      {"^1a^*b", EnemyTerritoryColours, "ab", {red, white}},
      // ET: Legacy draws UTF-8: a sequence is one character, and a caret
      // inside one makes no code; a caret and a blank are text.
      {"\xCB^1x", EtLegacyColours, "\xCB^1x", {white, white, white}},
      {"^1\xC3\xA9^ b", EtLegacyColours, "\xC3\xA9^ b", {red, red, red, red}},
      {"\xE2\x82", EtLegacyColours, "\xE2\x82", {white}},
      {"\xC3\xA9", Quake3Colours, "\xC3\xA9", {white, white}},
  };
  for (const Case& c : cases)
  {
    Preview preview;
    const RecordingSurface surface = Draw(preview, c.text, &c.codes);
    EXPECT_EQ(surface.DrawnText(), c.drawn) << c.text;
    std::vector<TColor> colours;
    for (const DrawnCharacter& character : surface.characters)
    {
      colours.push_back(character.fontColor);
      // In these codes ^b is a colour and must not turn on bold as it does in Sam markup.
      EXPECT_EQ(character.style, FontStyle{}) << c.text;
    }
    EXPECT_EQ(colours, c.colours) << c.text;
  }
}

TEST(DrawPreview, NothingCarriesOverFromOneDrawToTheNext)
{
  Preview preview;
  // The recording is dropped; what counts is the state this draw might leave in the preview.
  Draw(preview, "^b^cff0000^a80x");
  RecordingSurface second = Draw(preview, "y");
  EXPECT_EQ(second.characters[0].fontColor, 0);
  EXPECT_FALSE(second.characters[0].style.bold);
}


TEST(DrawPreview, ADrawDuringADrawReturnsAtOnce)
{
  Preview preview;
  // Set by hand to stand in for a draw already under way. The blocked call must leave the surface
  // untouched, without even a background fill.
  preview.Drawing = true;
  RecordingSurface surface;
  preview.DrawPreview(surface, {"abc", nullptr, 0, DarkGreen, DarkGreen});
  EXPECT_TRUE(surface.fills.empty());
  EXPECT_TRUE(surface.characters.empty());

  preview.Drawing = false;
  preview.DrawPreview(surface, {"abc", nullptr, 0, DarkGreen, DarkGreen});
  // A finished draw has to clear the flag itself, or each later draw would return at once.
  EXPECT_FALSE(preview.Drawing);
  EXPECT_EQ(surface.DrawnText(), "abc");
}

} // namespace
} // namespace velnor

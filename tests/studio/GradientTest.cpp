/*
 * Checks how a gradient gets its stops and which colour each letter takes from it. Stops come from
 * a preset, which may depend on the game, or from colours typed by the player. LetterFraction
 * turns a letter's index into a position from 0 to 1, and GradientAt mixes the stops at that
 * position in OKLab, from where the tests convert back to hex to compare.
 */
#include "studio/Gradient.h"

#include <gtest/gtest.h>
#include <string>

namespace velnor
{
namespace
{

TColor Hex(const char* rrggbb)
{
  return HexToColor(rrggbb, 1);
}

std::string HexAt(const Gradient& gradient, double t)
{
  return ColorToHex(FromOklab(GradientAt(gradient, t)));
}

// Positions outside 0 to 1 take the nearest end. With three stops each pair covers half the range,
// so 0.5 is exactly the middle one: of 5 letters, index 2 gives 2 / 4 = 0.5. A single stop colours
// every position.
TEST(Gradient, StopsComeBackExactlyAndMixInOklabBetween)
{
  const Gradient two{{Hex("FF0000"), Hex("0000FF")}};
  EXPECT_EQ(HexAt(two, 0.0), "FF0000");
  EXPECT_EQ(HexAt(two, 0.5), "8C53A2");
  EXPECT_EQ(HexAt(two, 1.0), "0000FF");
  EXPECT_EQ(HexAt(two, -1.0), "FF0000");
  EXPECT_EQ(HexAt(two, 2.0), "0000FF");

  const Gradient three{{Hex("FF0000"), Hex("00FF00"), Hex("0000FF")}};
  EXPECT_EQ(HexAt(three, 0.0), "FF0000");
  EXPECT_EQ(HexAt(three, 0.5), "00FF00");
  EXPECT_EQ(HexAt(three, 1.0), "0000FF");
  // Each letter of an odd count: the middle one lands on the middle stop.
  for (const std::size_t count : {3u, 5u, 7u, 25u})
  {
    EXPECT_EQ(HexAt(three, LetterFraction(count / 2, count)), "00FF00") << count;
    EXPECT_EQ(HexAt(three, LetterFraction(count - 1, count)), "0000FF") << count;
  }

  const Gradient one{{Hex("123456")}};
  EXPECT_EQ(HexAt(one, 0.7), "123456");
}

// The fraction is index / (count - 1), so 1 of 5 gives 1 / 4. A single letter would divide by zero
// and gets 0 instead.
TEST(Gradient, LetterFraction)
{
  EXPECT_DOUBLE_EQ(LetterFraction(0, 1), 0.0);
  EXPECT_DOUBLE_EQ(LetterFraction(0, 5), 0.0);
  EXPECT_DOUBLE_EQ(LetterFraction(1, 5), 0.25);
  EXPECT_DOUBLE_EQ(LetterFraction(4, 5), 1.0);
}

// Joins the stops as hex with spaces between them. value() throws when there is no gradient, so a
// missing preset fails the test instead of reading an empty optional.
std::string StopsOf(const std::optional<Gradient>& gradient)
{
  std::string stops;
  for (const TColor stop : gradient.value().stops)
  {
    stops += (stops.empty() ? "" : " ") + ColorToHex(stop);
  }
  return stops;
}

TEST(Gradient, PresetsByNameAndTheGamesOwnPalettes)
{
  for (const PresetInfo& info : AllPresets())
  {
    EXPECT_EQ(PresetOfName(info.name), info.preset);
  }
  // Names match only in their exact case, unlike the colour names further down.
  EXPECT_EQ(PresetOfName("Rainbow"), std::nullopt);
  EXPECT_EQ(PresetOfName("sunset"), std::nullopt);

  EXPECT_EQ(StopsOf(PresetGradient(GradientPreset::Rainbow, Game::SeriousSam, false)),
            "FF0000 FFFF00 00FF00 00FFFF 0000FF FF00FF");
  // ^0 to ^9: black left out, and ^8 and ^9 repeat black and red.
  EXPECT_EQ(StopsOf(PresetGradient(GradientPreset::Palette, Game::Quake3Arena, false)),
            "FF0000 00FF00 FFFF00 0000FF 00FFFF FF00FF FFFFFF");
  // The last argument lets black in, here as the first stop.
  EXPECT_EQ(StopsOf(PresetGradient(GradientPreset::Palette, Game::Quake3Arena, true)),
            "000000 FF0000 00FF00 FFFF00 0000FF 00FFFF FF00FF FFFFFF");
  EXPECT_EQ(StopsOf(PresetGradient(GradientPreset::Palette, Game::OpenArena, false)),
            "FF0000 00FF00 FFFF00 0000FF 00FFFF FF00FF FFFFFF FF6E00");
  // Enemy Territory's two light greys give one stop.
  EXPECT_EQ(PresetGradient(GradientPreset::Palette, Game::EnemyTerritory, false)->stops.size(),
            30u);
  EXPECT_EQ(PresetGradient(GradientPreset::Palette, Game::SeriousSam, false), std::nullopt);
  for (const PresetInfo& info : AllPresets())
  {
    const std::optional<Gradient> gradient = PresetGradient(info.preset, Game::Quake3Arena, false);
    for (const TColor stop : gradient->stops)
    {
      EXPECT_NE(stop, 0) << info.name << ": black only when asked";
    }
  }
}

TEST(Gradient, ColoursAsPlayersWriteThem)
{
  // 33023 is 0x80FF: red FF in the lowest byte, green 80 in the next, blue 0. Names are looked up
  // in the palette of the game without regard to case, so orange differs between OpenArena and
  // Urban Terror and is unknown in Quake III Arena. Hex works for every game tried here, but needs
  // exactly six digits and no #.
  struct Case
  {
    const char* text;
    Game game;
    std::optional<TColor> colour;
  } const cases[] = {
      {"ff8000", Game::SeriousSam, 33023},
      {"FF8000", Game::Quake3Arena, 33023},
      {"red", Game::Quake3Arena, Hex("FF0000")},
      {"Magenta", Game::UrbanTerror, Hex("FF00FF")},
      {"orange", Game::OpenArena, Hex("FF6E00")},
      {"orange", Game::UrbanTerror, Hex("E04F21")},
      {"light grey", Game::EnemyTerritory, Hex("BFBFBF")},
      {"LIGHT GREY", Game::EtLegacy, Hex("BFBFBF")},
      {"orange", Game::Quake3Arena, std::nullopt},
      {"red", Game::SeriousSam, std::nullopt},
      {"ff800", Game::SeriousSam, std::nullopt},
      {"ff800g", Game::SeriousSam, std::nullopt},
      {"#ff8000", Game::SeriousSam, std::nullopt},
      {"ff80000", Game::SeriousSam, std::nullopt},
      {"", Game::Quake3Arena, std::nullopt},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(ParseGradientColour(c.text, c.game), c.colour) << c.text;
  }
}

} // namespace
} // namespace velnor

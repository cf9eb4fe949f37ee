/*
 * Checks the conversion between 8-bit sRGB colours and OKLab, and the two operations done there,
 * mixing and measuring a difference. Known values pin down the forward direction; the way back is
 * then checked by converting there and back, which has to return the same integer.
 */
#include "studio/Oklab.h"

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

TColor Hex(const char* rrggbb)
{
  return HexToColor(rrggbb, 1);
}

TEST(Oklab, PrimariesHaveTheirPublishedValues)
{
  // The values have six decimals, hence the tolerance of 1e-6 below.
  struct Case
  {
    const char* colour;
    Oklab lab;
  } const cases[] = {
      {"000000", {0.0, 0.0, 0.0}},
      {"FFFFFF", {1.0, 0.0, 0.0}},
      {"FF0000", {0.627955, 0.224863, 0.125846}},
      {"00FF00", {0.866440, -0.233888, 0.179498}},
      {"0000FF", {0.452014, -0.032457, -0.311528}},
  };
  for (const Case& c : cases)
  {
    const Oklab lab = ToOklab(Hex(c.colour));
    EXPECT_NEAR(lab.L, c.lab.L, 1e-6) << c.colour;
    EXPECT_NEAR(lab.a, c.lab.a, 1e-6) << c.colour;
    EXPECT_NEAR(lab.b, c.lab.b, 1e-6) << c.colour;
  }
}

TEST(Oklab, EveryColourComesBackExactly)
{
  // Steps of 5 run from 0 to 255 inclusive, 52 values per channel and 140608 colours in all. That
  // keeps both ends of each channel in the test without walking through all 16.7 million.
  for (int r = 0; r < 256; r += 5)
  {
    for (int g = 0; g < 256; g += 5)
    {
      for (int b = 0; b < 256; b += 5)
      {
        const TColor colour = r | (g << 8) | (b << 16);
        ASSERT_EQ(FromOklab(ToOklab(colour)), colour) << ColorToHex(colour);
      }
    }
  }
  for (int grey = 0; grey < 256; ++grey)
  {
    // The factor copies the grey into all three channels: 0x80 becomes 0x808080.
    const TColor colour = grey * 0x010101;
    ASSERT_EQ(FromOklab(ToOklab(colour)), colour) << grey;
  }
}

TEST(Oklab, OutsideSrgbIsClampedAndTheTopByteIgnored)
{
  EXPECT_EQ(FromOklab({2.0, 0.0, 0.0}), Hex("FFFFFF"));
  EXPECT_EQ(FromOklab({-1.0, 0.0, 0.0}), Hex("000000"));
  // Only the lowest byte, red, and the top byte are set here. The top byte must neither change the
  // colour nor come back in the result.
  EXPECT_EQ(FromOklab(ToOklab(static_cast<TColor>(0xFF0000FFu))), Hex("FF0000"));
}

TEST(Oklab, MixAndDifference)
{
  const Oklab red = ToOklab(Hex("FF0000"));
  const Oklab blue = ToOklab(Hex("0000FF"));
  // Halfway in OKLab is a lighter violet than sRGB's 800080.
  EXPECT_EQ(ColorToHex(FromOklab(Mix(red, blue, 0.5))), "8C53A2");
  EXPECT_EQ(FromOklab(Mix(red, blue, 0.0)), Hex("FF0000"));
  EXPECT_EQ(FromOklab(Mix(red, blue, 1.0)), Hex("0000FF"));
  EXPECT_DOUBLE_EQ(SquaredDifference(red, red), 0.0);
  EXPECT_DOUBLE_EQ(SquaredDifference(red, blue), SquaredDifference(blue, red));
  // Black and white differ only in lightness, 0 against 1, so the squared difference is 1.
  EXPECT_NEAR(SquaredDifference(ToOklab(Hex("000000")), ToOklab(Hex("FFFFFF"))), 1.0, 1e-7);
  // Perceptual: a step in dark greys looks larger than the same step in light ones.
  EXPECT_GT(SquaredDifference(ToOklab(Hex("101010")), ToOklab(Hex("202020"))),
            SquaredDifference(ToOklab(Hex("E0E0E0")), ToOklab(Hex("F0F0F0"))));
}

} // namespace
} // namespace velnor

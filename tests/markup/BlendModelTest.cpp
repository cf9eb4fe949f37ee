// The renderer's blend against the exact model of the written order.

#include "markup/Preview.h"
#include "markup/RecordingSurface.h"
#include "tests/markup/ExactBlend.h"

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

long double RendererFactor(int opacity, int t)
{
  const long double share = static_cast<long double>(opacity) / 255.0L;
  return share * (static_cast<long double>(t) / 256.0L);
}

TEST(Blend, MatchesTheExactModelForFlashingTextBelowFullOpacity)
{
  const std::pair<int, int> channels[] = {{0, 255}, {80, 0}, {255, 0}, {1, 2}, {37, 200}, {128, 129}};
  int halves = 0;
  for (int opacity = 0; opacity <= 255; opacity += 1)
  {
    for (int t = 0; t <= 256; t += 1)
    {
      for (const auto& [back, colour] : channels)
      {
        bool onHalf = false;
        const int expected = test::ExactBlendChannel(back, colour, opacity, t, &onHalf);
        halves += onHalf ? 1 : 0;
        const TColor blended = BlendText(back, colour, RendererFactor(opacity, t));
        ASSERT_EQ(blended & 0xFF, expected)
          << "opacity " << opacity << " t " << t << " back " << back << " colour " << colour;
      }
    }
  }
  // The sweep must reach the cases where the order of operations decides.
  EXPECT_GT(halves, 0);
}

TEST(Blend, FlashingTextBelowFullOpacityOnAHalfRoundsToEven)
{
  // Opacity 01, speed 7 after 4 ticks (phase 160): e = 1/255 * 160/256, and
  // 51 + e * 204 = 51.5 and 204 - e * 204 = 203.5 exactly; both round to even.
  Preview preview;
  for (int tick = 0; tick < 4; ++tick)
  {
    preview.AdvanceFlashPhases();
  }
  ASSERT_EQ(preview.FlashPhase[7], 160);
  preview.BackColor = 51 | (204 << 8);
  RecordingSurface surface;
  preview.DrawPreview(surface, {"^f7^a01^cff0000x", nullptr, 0, 0, 0});
  ASSERT_EQ(surface.characters.size(), 1u);
  EXPECT_EQ(surface.characters[0].fontColor, 52 | (204 << 8));
  bool onHalf = false;
  EXPECT_EQ(test::ExactBlendChannel(51, 255, 1, 160, &onHalf), 52);
  EXPECT_TRUE(onHalf);
}

TEST(Blend, TopByteComesFromTheColour)
{
  EXPECT_EQ(static_cast<std::uint32_t>(BlendText(20480, -1, 1.0L)), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<std::uint32_t>(BlendText(0x7F000000, 0x00000010, 1.0L)), 0x10u);
}

} // namespace
} // namespace velnor

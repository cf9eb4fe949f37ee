/*
 * Checks the conversion between colour values and QColor, then how the surface fills and writes
 * text on a QImage. The drawing tests pass a surface to a Preview, and the surface's scope ends
 * before the image is read. The last test runs two previews in step, one for each kind of surface,
 * and compares the whole images after every tick.
 */
#include "app/QtDrawingSurface.h"

#include <QImage>

#include "app/widgets/ColourValue.h"
#include "games/Games.h"
#include "markup/Preview.h"
#include "tests/app/ReferenceQtSurface.h"
#include "tests/support/LongNames.h"

#include <gtest/gtest.h>
#include <set>

namespace velnor
{
namespace
{

TEST(ColourValue, RedIsTheLowByte)
{
  EXPECT_EQ(widgets::QColorOf(255), QColor(255, 0, 0));
  // 20480 is 0x5000: the low byte is 0 and the next one is 0x50, which gives green 80.
  EXPECT_EQ(widgets::QColorOf(20480), QColor(0, 80, 0));
  EXPECT_EQ(widgets::QColorOf(-1), QColor(255, 255, 255)); // top byte ignored, no failure
  // 16711680 is 0xFF0000, so blue sits in the third byte.
  EXPECT_EQ(widgets::TColorOf(QColor(0, 0, 255)), 16711680);
}

TEST(QtDrawingSurface, FillsInsideTheBevelAndDrawsText)
{
  QImage image(545, 25, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QtDrawingSurface surface(image);
    Preview preview;
    preview.DrawPreview(surface, {"^cff0000WWW", nullptr, 0, 20480, 20480});
  }
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::magenta)); // bevel left alone
  EXPECT_EQ(QColor(image.pixel(544, 24)), QColor(Qt::magenta));
  EXPECT_EQ(QColor(image.pixel(540, 20)), QColor(0, 80, 0)); // background
  bool red = false;
  // Only the left end of the text is searched. The limits let a blended red pixel count, but not
  // the background, which has red 0 and green 80.
  for (int x = 3; x < 40 && !red; ++x)
  {
    for (int y = 3; y < 22 && !red; ++y)
    {
      const QColor pixel(image.pixel(x, y));
      red = pixel.red() > 200 && pixel.green() < 60;
    }
  }
  EXPECT_TRUE(red) << "the red text was drawn";
}

TEST(QtDrawingSurface, TextWidthGrowsWithBold)
{
  QImage image(100, 25, QImage::Format_RGB32);
  QtDrawingSurface surface(image);
  surface.SetFontSize(10);
  const int plain = surface.TextWidth("WWWW");
  surface.SetFontStyle({true, false});
  EXPECT_GT(plain, 0);
  // Equal widths pass too, since a fixed-pitch font may give bold characters the same advance.
  EXPECT_GE(surface.TextWidth("WWWW"), plain);
}

// Drawing each character by itself, as the reference surface does, decides the
// pixels; gathering the cells and drawing glyph runs must not change a bit of
// them, tick after tick, also where a glyph's ink reaches into the next cell or
// a cell runs past the image's edges.
TEST(QtDrawingSurface, DrawsTheSamePixelsAsDrawingEachCharacterByItself)
{
  const QSize sizes[] = {{545, 25}, {160, 14}};
  for (const bool q3 : {false, true})
  {
    for (const std::string& name : {test::LongMarkedUpName(q3), test::LongPlainName()})
    {
      for (const QSize& size : sizes)
      {
        const ColourCodes* codes = q3 ? InfoOf(Game::Quake3Arena).colours : nullptr;
        const PreviewInputs inputs{name, codes, 3, 0x202020, 0x003050};
        // Each surface has a preview of its own, because a shared one would be ticked twice in
        // each round and the two images would show different moments.
        Preview fast;
        Preview reference;
        QImage fastImage(size, QImage::Format_RGB32);
        fastImage.fill(Qt::magenta);
        // Both images start from the same magenta, so pixels that neither surface touches compare
        // equal.
        QImage referenceImage = fastImage;
        std::set<std::size_t> frames;
        for (int tick = 0; tick < 130; ++tick)
        {
          {
            QtDrawingSurface surface(fastImage);
            fast.TimerTimer(surface, inputs);
          }
          {
            ReferenceQtSurface surface(referenceImage);
            reference.TimerTimer(surface, inputs);
          }
          ASSERT_EQ(fastImage, referenceImage)
              << (q3 ? "Q3 " : "Sam ") << name << " at " << size.width() << "x" << size.height()
              << ", tick " << tick;
          // The set holds one hash for each different picture. Without it the comparison would
          // also pass on a name that stands still.
          frames.insert(qHashBits(referenceImage.constBits(),
                                  static_cast<std::size_t>(referenceImage.sizeInBytes())));
        }
        EXPECT_GT(frames.size(), 10u) << "the pictures compared change as the name animates";
      }
    }
  }
}

} // namespace
} // namespace velnor

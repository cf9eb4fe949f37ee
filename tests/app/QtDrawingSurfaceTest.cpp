#include "app/QtDrawingSurface.h"
#include "app/widgets/ColourValue.h"
#include "markup/Preview.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

TEST(ColourValue, RedIsTheLowByte)
{
  EXPECT_EQ(widgets::QColorOf(255), QColor(255, 0, 0));
  EXPECT_EQ(widgets::QColorOf(20480), QColor(0, 80, 0));
  EXPECT_EQ(widgets::QColorOf(-1), QColor(255, 255, 255)); // top byte ignored, no failure
  EXPECT_EQ(widgets::TColorOf(QColor(0, 0, 255)), 16711680);
}

TEST(QtDrawingSurface, FillsInsideTheBevelAndDrawsText)
{
  QImage image(545, 25, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QtDrawingSurface surface(image);
    Preview preview;
    preview.DrawPreview(surface, {"^cff0000WWW", false, 0, 20480, 20480});
  }
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::magenta));    // bevel left alone
  EXPECT_EQ(QColor(image.pixel(544, 24)), QColor(Qt::magenta));
  EXPECT_EQ(QColor(image.pixel(540, 20)), QColor(0, 80, 0));     // background
  bool red = false;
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
  EXPECT_GE(surface.TextWidth("WWWW"), plain);
}

} // namespace
} // namespace velnor

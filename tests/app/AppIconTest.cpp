#include "app/AppIcon.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

// Every size is drawn, not scaled: the pixmap of a size comes from its own
// resource, with the tile's rounded corner clear and the dark green tile
// showing beside the V.
TEST(AppIcon, HoldsEverySizeDrawnForIt)
{
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : AppIconSizes)
  {
    const QImage image = QImage(QString(":/icons/velnor-%1.png").arg(size));
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    EXPECT_EQ(shown, image.convertToFormat(shown.format())) << size;
    EXPECT_EQ(QColor::fromRgba(image.pixel(0, 0)).alpha(), 0) << size;
    const QColor tile = QColor::fromRgba(image.pixel(size / 2, size * 7 / 8));
    EXPECT_EQ(tile.alpha(), 255) << size;
    EXPECT_GT(tile.green(), tile.red() + 40) << size;
  }
}

} // namespace
} // namespace velnor

/*
 * Drives three small widgets on their own, with no window around them, and checks the URLs, texts,
 * callbacks and painted pixels they give. Painting is read through PixelAt or a grab of the whole
 * panel, after a resize that fixes the coordinates used in the checks. Clicks are sent by QTest,
 * and the widgets' callbacks are set to lambdas that write into locals of the test, so each check
 * sees the call itself.
 */
#include "app/widgets/ColourPanel.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/PreviewPanel.h"
#include "tests/app/widgets/QtPrinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace velnor
{
namespace
{

// grab() paints the widget even if it was never shown, so callers need no show(). The point counts
// image pixels, which match widget coordinates at a device pixel ratio of 1.
QColor PixelAt(QWidget& widget, QPoint point)
{
  return widget.grab().toImage().pixelColor(point);
}

TEST(MailLabel, BuildsTheMailUrlWithAnEncodedSubject)
{
  MailLabel label("send eMail", "maker@example.org");
  EXPECT_EQ(label.MailUrl().toString(QUrl::FullyEncoded), "mailto:maker@example.org");
  label.SetSubject("Velnor v1.4");
  EXPECT_EQ(label.MailUrl().toString(QUrl::FullyEncoded),
            "mailto:maker@example.org?subject=Velnor%20v1.4");
  // A bare ampersand would start another field of the mailto URL, so the subject's own separators
  // must arrive percent-encoded.
  label.SetSubject("a&b=c?");
  EXPECT_EQ(label.MailUrl().toString(QUrl::FullyEncoded),
            "mailto:maker@example.org?subject=a%26b%3Dc%3F");
  EXPECT_EQ(label.toolTip(), "maker@example.org");
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(label.font().underline());
}

TEST(MailLabel, LeftClickOpensTheUrl)
{
  MailLabel label("send eMail", "maker@example.org");
  label.SetSubject("Velnor v1.4");
  std::vector<QUrl> opened;
  label.Opener = [&opened](const QUrl& url)
  {
    opened.push_back(url);
    return true;
  };
  label.show();
  // The right click goes first: the empty list shows that the button matters, and the left click
  // must then add exactly one URL.
  QTest::mouseClick(&label, Qt::RightButton);
  EXPECT_TRUE(opened.empty());
  QTest::mouseClick(&label, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], label.MailUrl());
  EXPECT_EQ(label.text(), "send eMail");
}

TEST(MailLabel, WithoutAMailProgramShowsTheAddressSelected)
{
  MailLabel label("send eMail", "maker@example.org");
  int tries = 0;
  int notOpened = 0;
  label.Opener = [&tries](const QUrl&)
  {
    ++tries;
    return false;
  };
  label.OnNotOpened = [&notOpened] { ++notOpened; };
  label.show();
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(notOpened, 1);
  EXPECT_EQ(label.text(), "maker@example.org");
  EXPECT_EQ(label.selectedText(), "maker@example.org");
  EXPECT_TRUE(label.textInteractionFlags() & Qt::TextSelectableByMouse);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(tries, 1) << "a click on the shown address selects, it opens nothing";
}

TEST(ColourPanel, KeepsTheWholeValueAndShowsItsLowBytes)
{
  ColourPanel panel;
  panel.resize(25, 25);
  struct Case
  {
    TColor colour;
    QColor shown;
  };
  // Red is the lowest byte, then green, then blue: 0x7F563412 shows red 0x12, green 0x34 and blue
  // 0x56. -1 has all bits set, so its low three bytes give white.
  const Case cases[] = {
    {0x0000FF, QColor(255, 0, 0)},      // red is the low byte
    {0x7F563412, QColor(0x12, 0x34, 0x56)},
    {-1, QColor(255, 255, 255)},
  };
  for (const Case& entry : cases)
  {
    panel.SetColour(entry.colour);
    EXPECT_EQ(panel.Colour(), entry.colour);
    EXPECT_EQ(PixelAt(panel, {12, 12}), entry.shown) << entry.colour;
  }
  EXPECT_NE(PixelAt(panel, {0, 0}), QColor(255, 255, 255)) << "the bevel is drawn over it";
  EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

TEST(ColourPanel, LeftClickRunsOnClick)
{
  ColourPanel panel;
  int clicks = 0;
  panel.OnClick = [&clicks] { ++clicks; };
  panel.resize(25, 25);
  panel.show();
  QTest::mouseClick(&panel, Qt::RightButton);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(&panel, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(PreviewPanel, ShowsItsFrameInsideALoweredBevel)
{
  PreviewPanel panel;
  panel.resize(545, 25);
  ASSERT_EQ(panel.Frame().size(), QSize(545, 25));
  EXPECT_EQ(panel.Frame().format(), QImage::Format_RGB32);
  panel.Frame().fill(QColor(0, 80, 0));
  // Compared as 8-bit values: the palette may hold finer ones.
  const QColor shadow = panel.palette().color(QPalette::Dark);
  const QColor light = panel.palette().color(QPalette::Light);
  // With equal shades a raised bevel would pass the checks below as a lowered one.
  ASSERT_NE(shadow.rgb(), light.rgb());
  const QImage shown = panel.grab().toImage();
  // The bevel is one pixel wide: in 545 by 25 the inside runs from (1, 1) to (543, 23).
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 80, 0));
  EXPECT_EQ(shown.pixelColor(543, 23), QColor(0, 80, 0));
  EXPECT_EQ(shown.pixel(0, 0), shadow.rgb());
  EXPECT_EQ(shown.pixel(300, 0), shadow.rgb());
  EXPECT_EQ(shown.pixel(0, 12), shadow.rgb());
  // The shared corners (544, 0) and (0, 24) belong to the light edges.
  EXPECT_EQ(shown.pixel(544, 0), light.rgb());
  EXPECT_EQ(shown.pixel(544, 12), light.rgb());
  EXPECT_EQ(shown.pixel(0, 24), light.rgb());
  EXPECT_EQ(shown.pixel(300, 24), light.rgb());
  panel.resize(100, 30);
  EXPECT_EQ(panel.Frame().size(), QSize(100, 30));
}

} // namespace
} // namespace velnor

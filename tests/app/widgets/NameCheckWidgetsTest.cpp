// The strip that shows a name in its game's colours, the list of findings, and
// the colours that stay readable in any palette.

#include <QLabel>

#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/ReadableColour.h"

#include <gtest/gtest.h>

#include "tests/app/widgets/QtPrinters.h"

namespace velnor
{
namespace
{

// The columns of the image in which some pixel has the colour.
QVector<int> ColumnsWith(const QImage& image, const QColor& colour)
{
  // The columns come out in ascending order without repeats, so back() and front() give the right
  // and left ends of the text in that colour.
  QVector<int> columns;
  for (int x = 0; x < image.width(); ++x)
  {
    for (int y = 0; y < image.height(); ++y)
    {
      // Only exact matches count. Smoothed glyph edges blend with the background and are passed
      // over, so a test needs pure colours and some fully covered pixels.
      if (image.pixelColor(x, y) == colour)
      {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

TEST(ColouredTextStrip, PaintsEachPieceInItsColourLeftToRight)
{
  ColouredTextStrip strip;
  strip.resize(200, 22);
  const QColor red(255, 0, 0), green(0, 255, 0);
  strip.SetPieces({{red, "Red"}, {green, "Green"}});
  EXPECT_EQ(strip.Text(), "RedGreen");
  EXPECT_EQ(strip.toolTip(), "RedGreen");

  const QImage image = strip.grab().toImage();
  const QVector<int> reds = ColumnsWith(image, red);
  const QVector<int> greens = ColumnsWith(image, green);
  ASSERT_FALSE(reds.isEmpty());
  ASSERT_FALSE(greens.isEmpty());
  EXPECT_LT(reds.back(), greens.front()) << "red text first, then green";
  // Column 198 is near the right edge of the 200 pixel strip, well past the short text, so the
  // bare background must show there.
  EXPECT_EQ(image.pixelColor(198, 11), ColouredTextStrip::Background());

  strip.SetPieces({});
  EXPECT_TRUE(ColumnsWith(strip.grab().toImage(), red).isEmpty());
  EXPECT_EQ(strip.Text(), "");
}

TEST(FindingList, ShowsOneLineAFindingWithRefusalsInAReadableRedAndTheDetailAsTooltip)
{
  FindingList list;
  list.resize(300, 60);
  // The second finding has markup, an ampersand and double spaces, which must all come back
  // unchanged, and an empty detail, for which the text itself becomes the tooltip.
  list.SetFindings({{true, "A ; in the name", "byte 0x3B"}, {false, "Shown as <b>x</b>  &  y", ""}});
  ASSERT_EQ(list.Findings().size(), 2);
  ASSERT_NE(list.Line(1), nullptr);
  EXPECT_EQ(list.Line(2), nullptr);
  EXPECT_EQ(list.Line(0)->text(), "A ; in the name");
  EXPECT_EQ(list.Line(1)->text(), "Shown as <b>x</b>  &  y");
  EXPECT_EQ(list.Line(1)->textFormat(), Qt::PlainText) << "never read as markup";
  EXPECT_EQ(list.Line(0)->toolTip(), "byte 0x3B");
  EXPECT_EQ(list.Line(1)->toolTip(), "Shown as <b>x</b>  &  y") << "no detail: the text";
  EXPECT_EQ(list.Line(0)->palette().color(QPalette::WindowText), RefusalColour(list.palette()));
  EXPECT_EQ(list.Line(1)->palette().color(QPalette::WindowText),
            list.palette().color(QPalette::WindowText));

  // Another palette: the red follows it.
  QPalette dark = list.palette();
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  // No SetFindings follows, so the lines already built must take the new red. One worked out only
  // while filling the list would still suit the old window colour.
  list.setPalette(dark);
  EXPECT_EQ(list.Line(0)->palette().color(QPalette::WindowText), RefusalColour(dark));

  list.SetFindings({});
  EXPECT_EQ(list.Line(0), nullptr);
}

TEST(ReadableColour, ContrastIsMeasuredByLuminance)
{
  // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio, and equal colours give
  // 1. The order of the arguments does not matter.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST(ReadableColour, ASignalColourIsMixedTowardsTheTextUntilItReads)
{
  const QColor red(210, 0, 0);
  struct Case
  {
    const char* name;
    QColor text;
    QColor background;
    // True where the red already has enough contrast and must come back unchanged.
    bool kept;
  } const cases[] = {
    {"light", Qt::black, QColor(239, 239, 239), true},
    {"white", Qt::black, Qt::white, true},
    {"dark", Qt::white, QColor(53, 53, 53), false},
    {"black", QColor(220, 220, 220), Qt::black, false},
    {"red background", Qt::white, QColor(200, 0, 0), false},
  };
  // The red measures about 5.6 against white and 4.9 against the light grey, so those rows keep
  // it. Against black it reaches about 3.7, against the dark grey 2.2 and against the red
  // background barely more than 1, so there it must move towards the text colour.
  for (const Case& c : cases)
  {
    const QColor readable = Readable(red, c.text, c.background);
    EXPECT_GE(ContrastRatio(readable, c.background), ReadableContrast) << c.name;
    EXPECT_EQ(readable == red, c.kept) << c.name;
  }
  EXPECT_LT(ContrastRatio(red, QColor(53, 53, 53)), ReadableContrast) << "why it matters";
}

} // namespace
} // namespace velnor

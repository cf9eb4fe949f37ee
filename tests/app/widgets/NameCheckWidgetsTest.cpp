// The strip that shows a name in its game's colours, and the list of findings.

#include <QLabel>
#include <QLayout>

#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/FindingList.h"

#include <gtest/gtest.h>

#include "tests/app/widgets/QtPrinters.h"

namespace velnor
{
namespace
{

// The columns of the image in which some pixel has the colour.
QVector<int> ColumnsWith(const QImage& image, const QColor& colour)
{
  QVector<int> columns;
  for (int x = 0; x < image.width(); ++x)
  {
    for (int y = 0; y < image.height(); ++y)
    {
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
  EXPECT_EQ(image.pixelColor(198, 11), ColouredTextStrip::Background());

  strip.SetPieces({});
  EXPECT_TRUE(ColumnsWith(strip.grab().toImage(), red).isEmpty());
  EXPECT_EQ(strip.Text(), "");
}

TEST(FindingList, ShowsOneLineAFindingWithRefusalsInRedAndTheDetailAsTooltip)
{
  FindingList list;
  list.resize(300, 60);
  list.SetFindings({{true, "A ; in the name", "0x3B"}, {false, "Shown as <b>x</b>  &  y", ""}});
  ASSERT_EQ(list.Findings().size(), 2);
  const QLabel* refusal = list.Line(0);
  const QLabel* warning = list.Line(1);
  EXPECT_EQ(refusal->text(), "A ; in the name");
  EXPECT_EQ(refusal->toolTip(), "0x3B");
  EXPECT_EQ(refusal->palette().color(QPalette::WindowText), FindingList::RefusalColour());
  EXPECT_EQ(warning->text(), "Shown as <b>x</b>  &  y") << "blanks and markup stay as typed";
  EXPECT_EQ(warning->textFormat(), Qt::PlainText);
  EXPECT_NE(warning->palette().color(QPalette::WindowText), FindingList::RefusalColour());
  list.widget()->layout()->activate();
  EXPECT_LT(refusal->y(), warning->y()) << "in order, top down";

  list.SetFindings({});
  EXPECT_TRUE(list.findChildren<QLabel*>().isEmpty());
}

} // namespace
} // namespace velnor

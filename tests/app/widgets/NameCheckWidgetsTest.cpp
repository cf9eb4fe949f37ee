// The strip that shows a name in its game's colours, and the list of findings.

#include <QLabel>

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

TEST(FindingList, ShowsOneLineAFindingWithRefusalsInRed)
{
  FindingList list;
  list.resize(300, 60);
  list.SetFindings({{true, "A ; in the name"}, {false, "Shown as <b>x</b>  &  y"}});
  const QString html = list.Lines()->text();
  EXPECT_TRUE(html.contains(QString("<span style=\"color:%1\">A ; in the name</span>")
                                .arg(FindingList::RefusalColour().name())))
      << html.toStdString();
  EXPECT_TRUE(html.contains("<br>Shown as &lt;b&gt;x&lt;/b&gt;  &amp;  y")) << html.toStdString();
  EXPECT_TRUE(html.contains("white-space:pre-wrap")) << "blanks stay as typed";
  EXPECT_EQ(list.Findings().size(), 2);

  list.SetFindings({});
  EXPECT_EQ(list.Lines()->text(), "<div style=\"white-space:pre-wrap\"></div>");
}

} // namespace
} // namespace velnor

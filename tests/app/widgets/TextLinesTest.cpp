// The one-line status and the help text that shows whole lines only.

#include <QTest>
#include <QTextBlock>

#include "app/widgets/StatusLine.h"
#include "app/widgets/WholeLinesView.h"

#include <gtest/gtest.h>

#include "tests/app/widgets/QtPrinters.h"

namespace velnor
{
namespace
{

TEST(WholeLinesView, NoLineIsCutAtTheBottomWhateverTheHeight)
{
  WholeLinesView view;
  QStringList lines;
  // Sixty lines are far more than the tallest view can hold, so there is a line at the bottom edge
  // to cut at each height.
  for (int i = 1; i <= 60; ++i)
  {
    lines << QString("line %1").arg(i);
  }
  view.setPlainText(lines.join('\n'));
  view.show();
  // Twelve heights, 60 to 137, move the bottom edge through different parts of a line.
  for (int height = 60; height <= 140; height += 7)
  {
    view.resize(200, height);
    // Lets pending resize and layout events run before the viewport is measured.
    QApplication::processEvents();
    const int bottom = view.viewport()->height();
    int whole = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    {
      QTextCursor cursor(block);
      const QRect line = view.cursorRect(cursor);
      // A line that starts above the bottom edge is at least partly in sight, so it must also end
      // there; later ones are hidden.
      if (line.top() < bottom)
      {
        EXPECT_LE(line.bottom(), bottom)
            << "height " << height << ", " << block.text().toStdString();
        ++whole;
      }
    }
    // Keeps the view from passing by hiding too much. With a line spacing of 17, height 60 must
    // show at least (60 - 10) / 17 = 2 lines.
    EXPECT_GE(whole, (height - 10) / view.fontMetrics().lineSpacing()) << "height " << height;
  }
}

TEST(StatusLine, ShortensALongMessageInTheMiddleAndShowsItWholeInTheTooltip)
{
  StatusLine line;
  const QString path = "Saved /home/player/games/SeriousSam/Players/" + QString(80, 'x') +
                       "/Player0.plr; backup in Player0.plr_Backup";
  line.SetMessage(path);
  line.resize(300, line.sizeHint().height());
  EXPECT_EQ(line.Message(), path);
  EXPECT_EQ(line.toolTip(), path);
  EXPECT_TRUE(line.ShownText().startsWith("Saved /home")) << line.ShownText().toStdString();
  EXPECT_TRUE(line.ShownText().endsWith("_Backup")) << line.ShownText().toStdString();
  EXPECT_LT(line.ShownText().size(), path.size());
  EXPECT_LT(line.minimumSizeHint().width(), 50) << "a message never widens the window";

  // Widening brings back the full text, so shortening must start from the whole message and not
  // from the text last shown.
  line.resize(2000, line.height());
  EXPECT_EQ(line.ShownText(), path);
  line.SetMessage("");
  EXPECT_EQ(line.ShownText(), "");
}

TEST(StatusLine, TheFileBeingEditedTakesAtMostHalfTheLine)
{
  StatusLine line;
  const QString message = "Saved " + QString(60, 'm') + " in the folder";
  const QString target = "Editing /games/" + QString(60, 't') + "/Player0.plr";
  line.SetMessage(message);
  line.SetTarget(target);
  EXPECT_EQ(line.toolTip(), message + "\n" + target);
  line.resize(2000, line.sizeHint().height());
  EXPECT_EQ(line.ShownText(), message);
  EXPECT_EQ(line.ShownTarget(), target);

  line.resize(300, line.height());
  const QFontMetrics metrics = line.fontMetrics();
  EXPECT_TRUE(line.ShownTarget().endsWith("Player0.plr")) << line.ShownTarget().toStdString();
  // Half of the 300 pixels set above is 150.
  EXPECT_LE(metrics.horizontalAdvance(line.ShownTarget()), 150);
  EXPECT_LE(metrics.horizontalAdvance(line.ShownText()) + metrics.horizontalAdvance(line.ShownTarget()),
            line.contentsRect().width()) << "the two never run into each other";
  EXPECT_TRUE(line.ShownText().startsWith("Saved")) << line.ShownText().toStdString();

  // With no message the tooltip is the target alone, without a leading line break.
  line.SetMessage("");
  EXPECT_EQ(line.toolTip(), target);
}

} // namespace
} // namespace velnor

#include "app/TalkIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velnor
{

namespace
{

enum class Badge
{
  Plus,
  Cross,
};

// One picture at size x size pixels, drawn on a 16-unit grid so that both
// sizes show the same shapes.
QPixmap TalkPicture(Badge badge, int size)
{
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);

  // The speech bubble with its tail, and two lines of text in it.
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(0.5, 1.5, 12.0, 9.0), 2.0, 2.0);
  QPainterPath tail;
  tail.moveTo(3.0, 10.0);
  tail.lineTo(2.5, 14.0);
  tail.lineTo(7.0, 10.0);
  tail.closeSubpath();
  painter.setPen(QPen(QColor(64, 64, 64), 1.0));
  painter.setBrush(QColor(255, 255, 240));
  painter.drawPath(bubble.united(tail));
  painter.setPen(QPen(QColor(0, 0, 128), 1.0));
  painter.drawLine(QPointF(3.0, 4.5), QPointF(10.0, 4.5));
  painter.drawLine(QPointF(3.0, 6.5), QPointF(8.0, 6.5));

  // The badge in the lower right corner.
  const QColor fill = badge == Badge::Plus ? QColor(40, 150, 40) : QColor(200, 40, 40);
  painter.setPen(QPen(fill.darker(150), 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(QPointF(11.5, 11.5), 4.0, 4.0);
  // The strokes run through pixel centres without smoothing, so that they stay
  // sharp at 16 pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::FlatCap));
  if (badge == Badge::Plus)
  {
    painter.drawLine(QPointF(9.0, 11.5), QPointF(14.0, 11.5));
    painter.drawLine(QPointF(11.5, 9.0), QPointF(11.5, 14.0));
  }
  else
  {
    painter.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
    painter.drawLine(QPointF(9.5, 13.5), QPointF(13.5, 9.5));
  }
  return picture;
}

QIcon TalkIcon(Badge badge)
{
  QIcon icon;
  icon.addPixmap(TalkPicture(badge, 16));
  icon.addPixmap(TalkPicture(badge, 32));
  return icon;
}

} // namespace

QIcon AddTalkIcon()
{
  return TalkIcon(Badge::Plus);
}

QIcon RemoveTalkIcon()
{
  return TalkIcon(Badge::Cross);
}

} // namespace velnor

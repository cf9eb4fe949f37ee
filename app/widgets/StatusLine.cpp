#include "app/widgets/StatusLine.h"

#include <QPainter>

namespace velnor
{

StatusLine::StatusLine(QWidget* parent) : QFrame(parent)
{
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusLine::SetMessage(const QString& message)
{
  m_message = message;
  setToolTip(message);
  update();
}

QString StatusLine::ShownText() const
{
  return fontMetrics().elidedText(m_message, Qt::ElideMiddle, contentsRect().width() - 8);
}

QSize StatusLine::sizeHint() const
{
  return minimumSizeHint();
}

QSize StatusLine::minimumSizeHint() const
{
  const int frame = 2 * frameWidth();
  return {frame + 8, frame + fontMetrics().height() + 4};
}

void StatusLine::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   ShownText());
}

} // namespace velnor

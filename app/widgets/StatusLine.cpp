/*
 * Draws a message and a target on one line, shortening both to fit. The full texts are kept and
 * the shortened ones are worked out at every paint, so a resize needs no extra step. The target is
 * measured first, and the message gets what is left.
 */
#include "app/widgets/StatusLine.h"

#include <QPainter>

namespace velnor
{

namespace
{

// Between the message and the file.
constexpr int Gap = 16;

} // namespace

StatusLine::StatusLine(QWidget* parent) : QFrame(parent)
{
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The ignored width keeps the texts from affecting the layout, while the height stays fixed at
  // the size hint.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusLine::SetMessage(const QString& message)
{
  m_message = message;
  ShowWholeInTooltip();
}

void StatusLine::SetTarget(const QString& target)
{
  m_target = target;
  ShowWholeInTooltip();
}

void StatusLine::ShowWholeInTooltip()
{
  QStringList whole;
  for (const QString& text : {m_message, m_target})
  {
    if (!text.isEmpty())
    {
      whole << text;
    }
  }
  setToolTip(whole.join('\n'));
  update();
}

QRect StatusLine::TextRoom() const
{
  return contentsRect().adjusted(4, 0, -4, 0);
}

QString StatusLine::ShownTarget() const
{
  return fontMetrics().elidedText(m_target, Qt::ElideMiddle, TextRoom().width() / 2);
}

QString StatusLine::ShownText() const
{
  const QString target = ShownTarget();
  // The gap is taken off only when there is a target. In a room of 300, a target drawn 100 wide
  // leaves the message 300 - 116 = 184.
  const int taken = target.isEmpty() ? 0 : fontMetrics().horizontalAdvance(target) + Gap;
  return fontMetrics().elidedText(m_message, Qt::ElideMiddle, TextRoom().width() - taken);
}

QSize StatusLine::sizeHint() const
{
  return minimumSizeHint();
}

QSize StatusLine::minimumSizeHint() const
{
  const int frame = 2 * frameWidth();
  // The 8 matches the 4 pixels that TextRoom trims on either side.
  return {frame + 8, frame + fontMetrics().height() + 4};
}

void StatusLine::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(TextRoom(), Qt::AlignVCenter | Qt::AlignLeft, ShownText());
  painter.drawText(TextRoom(), Qt::AlignVCenter | Qt::AlignRight, ShownTarget());
}

} // namespace velnor

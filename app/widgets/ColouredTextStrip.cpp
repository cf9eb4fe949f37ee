/*
 * Draws runs of text one after another on a single baseline, each in its own colour. Setting new
 * pieces stores them, refreshes the tooltip and schedules a repaint, which reads the stored pieces
 * back.
 */
#include "app/widgets/ColouredTextStrip.h"

#include <QPainter>

namespace velnor
{

namespace
{

constexpr int TextLeft = 4;

} // namespace

ColouredTextStrip::ColouredTextStrip(QWidget* parent) : QFrame(parent)
{
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void ColouredTextStrip::SetPieces(const QVector<ColouredPiece>& pieces)
{
  if (pieces == m_pieces)
  {
    return;
  }
  m_pieces = pieces;
  // The tooltip carries the whole text, also the part that the strip cuts off at its right edge.
  setToolTip(Text());
  update();
}

QString ColouredTextStrip::Text() const
{
  QString text;
  for (const ColouredPiece& piece : m_pieces)
  {
    text += piece.text;
  }
  return text;
}

void ColouredTextStrip::paintEvent(QPaintEvent* event)
{
  {
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, Background());
    // The font is loaded only once there is text to write: the window starts
    // with none.
    if (!m_pieces.isEmpty())
    {
      painter.setClipRect(inside);
      const QFontMetrics metrics = fontMetrics();
      // Centres the ascent and descent together: top 1, height 20, ascent 12 and descent 4 give 1
      // + 28 / 2 = 15, so the text spans 3 to 19.
      const int baseline =
          inside.top() + (inside.height() + metrics.ascent() - metrics.descent()) / 2;
      int x = inside.left() + TextLeft;
      for (const ColouredPiece& piece : m_pieces)
      {
        painter.setPen(piece.colour);
        painter.drawText(x, baseline, piece.text);
        x += metrics.horizontalAdvance(piece.text);
      }
    }
  }
  QFrame::paintEvent(event); // the sunken frame around it
}

} // namespace velnor

/*
 * Paints a framed colour field and turns mouse and key input into one callback. A click takes two
 * events: the press records whether the left button went down, and the release fires only if that
 * flag is set and the pointer is still inside.
 */
#include "app/widgets/ColourPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "app/widgets/ColourValue.h"

namespace velnor
{

ColourPanel::ColourPanel(QWidget* parent) : QFrame(parent)
{
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void ColourPanel::SetColour(TColor colour)
{
  m_colour = colour;
  update();
}

void ColourPanel::paintEvent(QPaintEvent* event)
{
  {
    // The inner scope ends this painter before the base class opens its own on the same widget.
    QPainter painter(this);
    painter.fillRect(contentsRect(), widgets::QColorOf(m_colour));
  }
  QFrame::paintEvent(event);
  if (hasFocus())
  {
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void ColourPanel::keyPressEvent(QKeyEvent* event)
{
  const int key = event->key();
  // Without a callback the key goes on to the base class instead of being swallowed.
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && OnClick)
  {
    event->accept();
    OnClick();
    return;
  }
  QFrame::keyPressEvent(event);
}

void ColourPanel::mousePressEvent(QMouseEvent* event)
{
  m_pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event)
{
  const bool click = m_pressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  // Cleared before the callback runs, so the handler finds no press pending.
  m_pressed = false;
  event->accept();
  if (click && OnClick)
  {
    OnClick();
  }
}

} // namespace velnor

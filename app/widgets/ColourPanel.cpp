#include "app/widgets/ColourPanel.h"

#include <QMouseEvent>
#include <QPainter>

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
    QPainter painter(this);
    painter.fillRect(contentsRect(), widgets::QColorOf(m_colour));
  }
  QFrame::paintEvent(event);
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
  m_pressed = false;
  event->accept();
  if (click && OnClick)
  {
    OnClick();
  }
}

} // namespace velnor

#include "app/widgets/PreviewPanel.h"

#include <QPainter>

namespace velnor
{

PreviewPanel::PreviewPanel(QWidget* parent) : QFrame(parent)
{
  setFrameStyle(QFrame::NoFrame);
  // The image covers every pixel; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitFrame();
}

QImage& PreviewPanel::Frame()
{
  // A hidden widget gets its resize event only when it is shown.
  FitFrame();
  return m_frame;
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  FitFrame();
}

void PreviewPanel::paintEvent(QPaintEvent*)
{
  FitFrame();
  QPainter painter(this);
  painter.drawImage(0, 0, m_frame);
  const int w = width();
  const int h = height();
  if (w < 1 || h < 1)
  {
    return;
  }
  // Shadow on top and left, light on right and bottom; the light lines take
  // the top-right and bottom-left corners.
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.fillRect(0, 0, w - 1, 1, shadow);
  painter.fillRect(0, 0, 1, h - 1, shadow);
  painter.fillRect(w - 1, 0, 1, h, light);
  painter.fillRect(0, h - 1, w, 1, light);
}

void PreviewPanel::FitFrame()
{
  if (m_frame.size() != size())
  {
    m_frame = QImage(size(), QImage::Format_RGB32);
    m_frame.fill(palette().color(QPalette::Window));
  }
}

} // namespace velnor

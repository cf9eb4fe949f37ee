/*
 * Paints bytes of text on a QImage in the most direct way. The setters keep the font and the fill
 * colour in members and the pen in the painter; TextOut then combines them, filling the cell first
 * and drawing the characters over it.
 */
#include "tests/app/ReferenceQtSurface.h"

#include <QFontMetrics>

#include "app/CodePage.h"
#include "app/widgets/ColourValue.h"

namespace velnor
{

ReferenceQtSurface::ReferenceQtSurface(QImage& image) : m_image(image), m_painter(&image)
{
  m_font = m_painter.font();
}

int ReferenceQtSurface::ClientWidth() const
{
  return m_image.width();
}

int ReferenceQtSurface::ClientHeight() const
{
  return m_image.height();
}

void ReferenceQtSurface::SetBrushColor(TColor color)
{
  m_brush = widgets::QColorOf(color);
}

void ReferenceQtSurface::FillRect(int left, int top, int right, int bottom)
{
  // An empty or reversed rectangle paints nothing.
  if (right > left && bottom > top)
  {
    m_painter.fillRect(left, top, right - left, bottom - top, m_brush);
  }
}

void ReferenceQtSurface::SetFontColor(TColor color)
{
  m_painter.setPen(widgets::QColorOf(color));
}

void ReferenceQtSurface::SetFontSize(int points)
{
  m_font.setPointSize(points);
  // The painter keeps its own copy of the font, so a change to m_font counts only after setFont.
  m_painter.setFont(m_font);
}

void ReferenceQtSurface::SetFontStyle(FontStyle style)
{
  m_font.setBold(style.bold);
  m_font.setItalic(style.italic);
  m_painter.setFont(m_font);
}

void ReferenceQtSurface::TextOut(int x, int y, std::string_view text)
{
  const QString characters = BytesToQString(text);
  const QFontMetrics metrics(m_font, &m_image);
  // The cell is opaque: its background is the fill colour.
  m_painter.fillRect(x, y, metrics.horizontalAdvance(characters), metrics.height(), m_brush);
  // drawText wants the baseline, while y is the cell's top, hence the ascent.
  m_painter.drawText(x, y + metrics.ascent(), characters);
}

int ReferenceQtSurface::TextWidth(std::string_view text)
{
  return QFontMetrics(m_font, &m_image).horizontalAdvance(BytesToQString(text));
}

} // namespace velnor

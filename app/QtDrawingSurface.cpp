#include "app/QtDrawingSurface.h"

#include "app/widgets/ColourValue.h"
#include "markup/CodePage.h"

namespace velnor
{

QtDrawingSurface::QtDrawingSurface(QImage& image) : m_image(image), m_painter(&image)
{
  m_font = m_painter.font();
}

QtDrawingSurface::~QtDrawingSurface()
{
  DrawPending();
}

int QtDrawingSurface::ClientWidth() const
{
  return m_image.width();
}

int QtDrawingSurface::ClientHeight() const
{
  return m_image.height();
}

void QtDrawingSurface::SetBrushColor(TColor color)
{
  const QColor brush = widgets::QColorOf(color);
  if (brush != m_brush)
  {
    DrawPending(); // the gathered cells have the old background
    m_brush = brush;
  }
}

void QtDrawingSurface::FillRect(int left, int top, int right, int bottom)
{
  DrawPending();
  if (right > left && bottom > top)
  {
    m_painter.fillRect(left, top, right - left, bottom - top, m_brush);
  }
}

void QtDrawingSurface::SetFontColor(TColor color)
{
  m_pen = widgets::QColorOf(color).rgb();
}

void QtDrawingSurface::SetFontSize(int points)
{
  if (m_font.pointSize() != points)
  {
    m_font.setPointSize(points);
    m_styleFonts = {};
  }
}

void QtDrawingSurface::SetFontStyle(FontStyle style)
{
  m_style = style;
}

CellFont& QtDrawingSurface::Font()
{
  CellFont*& font = m_styleFonts[(m_style.bold ? 1u : 0u) + (m_style.italic ? 2u : 0u)];
  if (font == nullptr)
  {
    QFont styled = m_font;
    styled.setBold(m_style.bold);
    styled.setItalic(m_style.italic);
    font = &CellFont::For(styled, m_image);
  }
  return *font;
}

namespace
{

// The cells that draw the text, in order: one for a UTF-8 sequence of several
// bytes, else one for each byte.
template <typename Each> void EachCell(CellFont& font, std::string_view text, Each each)
{
  char32_t character = 0;
  if (text.size() > 1 && Utf8SequenceAt(text, 0, character) == text.size())
  {
    each(font.CellOfCharacter(character));
    return;
  }
  for (const char byte : text)
  {
    each(font.CellOf(static_cast<unsigned char>(byte)));
  }
}

} // namespace

void QtDrawingSurface::TextOut(int x, int y, std::string_view text)
{
  EachCell(Font(), text,
           [&](const Cell& cell)
           {
             DrawCell(x, y, cell);
             x += cell.width;
           });
}

int QtDrawingSurface::TextWidth(std::string_view text)
{
  int width = 0;
  EachCell(Font(), text, [&](const Cell& cell) { width += cell.width; });
  return width;
}

void QtDrawingSurface::DrawCell(int x, int y, const Cell& cell)
{
  CellFont& font = Font();
  // The ink starts at or left of the cell (inkLeft <= 0): past the image's
  // right edge neither reaches it.
  if (x + cell.inkLeft >= m_image.width())
  {
    return;
  }
  if (m_hasRow && (x != m_rowRight || y != m_rowTop || font.Height() != m_rowHeight))
  {
    DrawPending(); // not the next cell of the row: begin another
  }
  if (!m_hasRow)
  {
    m_hasRow = true;
    m_rowLeft = x;
    m_rowTop = y;
    m_rowHeight = font.Height();
  }
  m_rowRight = x + cell.width;
  const QPointF pen(x, y + font.Ascent());
  for (const CellGlyph& glyph : cell.glyphs)
  {
    m_pending.push_back({m_pen, glyph, pen + glyph.offset, false, m_rowRight});
  }
  if (cell.inkPastRight && !m_pending.empty())
  {
    m_pending.back().refillAfter = true;
  }
}

// Filling the whole row first and then drawing the glyphs in order gives the
// pixels of filling and drawing cell by cell, because a cell's background only
// ever covers ink of the cells before it: after a glyph whose ink reaches into
// the following cells, their background is filled again.
void QtDrawingSurface::DrawPending()
{
  if (!m_hasRow)
  {
    return;
  }
  m_painter.fillRect(m_rowLeft, m_rowTop, m_rowRight - m_rowLeft, m_rowHeight, m_brush);
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < m_pending.size(); ++i)
  {
    const PendingGlyph& glyph = m_pending[i];
    const PendingGlyph& first = m_pending[runStart];
    if (glyph.colour != first.colour || glyph.glyph.font != first.glyph.font)
    {
      DrawRun(runStart, i);
      runStart = i;
    }
    if (glyph.refillAfter && glyph.nextCellX < m_rowRight)
    {
      DrawRun(runStart, i + 1);
      runStart = i + 1;
      m_painter.fillRect(glyph.nextCellX, m_rowTop, m_rowRight - glyph.nextCellX, m_rowHeight,
                         m_brush);
    }
  }
  DrawRun(runStart, m_pending.size());
  m_pending.clear();
  m_hasRow = false;
}

void QtDrawingSurface::DrawRun(std::size_t from, std::size_t to)
{
  if (from >= to)
  {
    return;
  }
  m_runIndexes.clear();
  m_runPositions.clear();
  for (std::size_t i = from; i < to; ++i)
  {
    m_runIndexes.push_back(m_pending[i].glyph.index);
    m_runPositions.push_back(m_pending[i].position);
  }
  if (m_painter.pen().color().rgb() != m_pending[from].colour)
  {
    m_painter.setPen(QColor(m_pending[from].colour));
  }
  m_run.setRawFont(*m_pending[from].glyph.font);
  m_run.setRawData(m_runIndexes.data(), m_runPositions.data(), static_cast<int>(to - from));
  m_painter.drawGlyphRun(QPointF(0, 0), m_run);
}

} // namespace velnor

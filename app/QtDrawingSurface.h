#pragma once

// The preview's drawing surface on Qt: draws into an image that the preview
// panel then shows. A colour is drawn with its low 24 bits, whatever its top byte.
//
// A text is drawn as one cell a byte: the cell's background in the fill colour,
// then the character alone, as a painter drawing it by itself would. Cells that
// follow one another are gathered and drawn together when the surface is done
// with them (at the next fill, a new fill colour, or when the surface goes), in
// as few glyph runs as their colours allow; the pixels are those of drawing
// them one by one.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include "app/CellFont.h"
#include "markup/DrawingSurface.h"

#include <array>

namespace velnor
{

class QtDrawingSurface final : public DrawingSurface
{
public:
  /// Draws on the image, which must outlive the surface.
  explicit QtDrawingSurface(QImage& image);
  ~QtDrawingSurface() override;

  QtDrawingSurface(const QtDrawingSurface&) = delete;
  QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetBrushColor(TColor color) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void SetFontColor(TColor color) override;
  void SetFontSize(int points) override;
  void SetFontStyle(FontStyle style) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

private:
  // A glyph waiting to be drawn, and what follows it.
  struct PendingGlyph
  {
    QRgb colour;
    CellGlyph glyph;
    QPointF position;
    // Set on the last glyph of a cell whose ink reaches into the cells after
    // it: their background is filled again once it is drawn.
    bool refillAfter;
    int nextCellX;
  };

  CellFont& Font();
  void DrawCell(int x, int y, const Cell& cell);
  void DrawPending();
  void DrawRun(std::size_t from, std::size_t to);

  QImage& m_image;
  QPainter m_painter;
  QFont m_font;
  std::array<CellFont*, 4> m_styleFonts{}; // by bold and italic, for m_font's size
  FontStyle m_style;
  QColor m_brush;
  QRgb m_pen = 0;

  // The cells gathered so far: one row of equal height from m_rowLeft to m_rowRight.
  std::vector<PendingGlyph> m_pending;
  bool m_hasRow = false;
  int m_rowLeft = 0;
  int m_rowRight = 0;
  int m_rowTop = 0;
  int m_rowHeight = 0;

  // Reused for every run drawn.
  QGlyphRun m_run;
  std::vector<quint32> m_runIndexes;
  std::vector<QPointF> m_runPositions;
};

} // namespace velnor

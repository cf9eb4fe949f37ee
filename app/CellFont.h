#pragma once

// One font in one style as the preview's character cells use it. What a byte
// value needs is looked up once per process, on its first use: the width of its
// cell, the glyphs that draw it and how far their ink reaches. A draw then only
// adds up widths and hands glyph indexes to the painter, without shaping text.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRawFont>

#include "app/CodePage.h"

#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velnor
{

/// A glyph that draws a character, placed relative to the pen on the baseline.
struct CellGlyph
{
  const QRawFont* font = nullptr; // owned by the CellFont, lives as long as it
  quint32 index = 0;
  QPointF offset;
};

struct Cell
{
  /// The width of the cell, the advance of the character alone.
  int width = 0;
  std::vector<CellGlyph> glyphs;
  /// Leftmost column with ink, relative to the pen (0 when none lies left of it).
  int inkLeft = 0;
  /// Whether ink reaches the column at the pen plus the width, or beyond: the
  /// next cell's background covers it again.
  bool inkPastRight = false;
};

class CellFont
{
public:
  /// The font as a painter on an image of this resolution draws it.
  CellFont(const QFont& font, const QImage& resolution);

  /// The font for this font and style on images of this resolution, made once
  /// a process (and freed when the application object goes).
  static CellFont& For(const QFont& font, const QImage& resolution);

  int Ascent() const { return m_ascent; }
  /// The height of a cell.
  int Height() const { return m_height; }

  const Cell& CellOf(unsigned char byte)
  {
    if (!m_known[byte])
    {
      const char raw = static_cast<char>(byte);
      LookUp(m_cells[byte], BytesToQString(std::string_view(&raw, 1)));
      m_known[byte] = true;
    }
    return m_cells[byte];
  }

  /// The cell of any character (a game whose names are UTF-8 draws them),
  /// looked up once a process too.
  const Cell& CellOfCharacter(char32_t character);

private:
  void LookUp(Cell& cell, const QString& character);
  const QRawFont* Keep(const QRawFont& font);
  void MeasureInk(Cell& cell);

  QFont m_request;  // the font asked for
  QImage m_scratch; // of the same resolution: lays out and measures the glyphs
  QFont m_font;
  QFontMetrics m_metrics;
  int m_ascent;
  int m_height;
  std::deque<QRawFont> m_rawFonts; // a deque keeps the glyphs' pointers valid
  std::array<bool, 256> m_known{};
  std::array<Cell, 256> m_cells{};
  std::unordered_map<char32_t, Cell> m_characters;
};

} // namespace velnor

/*
 * Shapes and measures single characters so that the preview can place their glyphs directly. For
 * hands out the shared font, and a cell's first request goes through LookUp, which shapes the
 * character, stores its fonts with Keep and leaves the ink limits to MeasureInk. Layout and
 * measuring use the resolution kept in m_scratch, so the numbers hold only for images of that
 * resolution. References from For, and the cells reached through them, die with the application
 * object.
 */
#include "app/CellFont.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "app/CodePage.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace velnor
{

namespace
{

using CellFonts = std::vector<std::unique_ptr<CellFont>>;

// Fonts must go before the application object does, not at the program's exit.
CellFonts* processFonts = nullptr;

void FreeProcessFonts()
{
  delete processFonts;
  processFonts = nullptr;
}

QImage ImageOfResolution(const QImage& resolution, int width, int height)
{
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(resolution.dotsPerMeterX());
  image.setDotsPerMeterY(resolution.dotsPerMeterY());
  image.setDevicePixelRatio(resolution.devicePixelRatio());
  return image;
}

bool SameResolution(const QImage& one, const QImage& other)
{
  return one.dotsPerMeterX() == other.dotsPerMeterX() &&
         one.dotsPerMeterY() == other.dotsPerMeterY() &&
         one.devicePixelRatio() == other.devicePixelRatio();
}

} // namespace

// m_scratch must stay declared before m_font and m_metrics: members are initialized in that order,
// and both take its resolution.
CellFont::CellFont(const QFont& font, const QImage& resolution)
    : m_request(font), m_scratch(ImageOfResolution(resolution, 1, 1)), m_font(font, &m_scratch),
      m_metrics(font, &m_scratch), m_ascent(m_metrics.ascent()), m_height(m_metrics.height())
{
}

CellFont& CellFont::For(const QFont& font, const QImage& resolution)
{
  if (processFonts == nullptr)
  {
    // The list and its clean-up are set up together; the clean-up resets the pointer to null, so a
    // later application object starts with a new list.
    processFonts = new CellFonts;
    qAddPostRoutine(FreeProcessFonts);
  }
  // A handful of fonts at most; comparing them is cheaper than a key string.
  for (const std::unique_ptr<CellFont>& cellFont : *processFonts)
  {
    if (cellFont->m_request == font && SameResolution(cellFont->m_scratch, resolution))
    {
      return *cellFont;
    }
  }
  // Each font has its own heap allocation, so references handed out earlier survive when the
  // vector grows.
  processFonts->push_back(std::make_unique<CellFont>(font, resolution));
  return *processFonts->back();
}

const Cell& CellFont::CellOfCharacter(char32_t character)
{
  const auto known = m_characters.find(character);
  if (known != m_characters.end())
  {
    return known->second;
  }
  // References into an unordered_map stay valid when it rehashes, so callers may hold a cell while
  // others are added.
  Cell& cell = m_characters[character];
  LookUp(cell, QString::fromUcs4(&character, 1));
  return cell;
}

void CellFont::LookUp(Cell& cell, const QString& character)
{
  cell.width = m_metrics.horizontalAdvance(character);

  // The same shaping as drawing the character alone, fallback fonts included.
  QTextLayout layout(character, m_font, &m_scratch);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal baseline = line.ascent();
  for (const QGlyphRun& run : layout.glyphRuns())
  {
    const QRawFont* font = Keep(run.rawFont());
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
    {
      // Layout positions count from the top of the line. With an ascent of 12, a glyph at (0, 12)
      // is stored as (0, 0), on the baseline.
      cell.glyphs.push_back({font, indexes[i], positions[i] - QPointF(line.x(), baseline)});
    }
  }
  MeasureInk(cell);
}

const QRawFont* CellFont::Keep(const QRawFont& font)
{
  const auto kept = std::find(m_rawFonts.begin(), m_rawFonts.end(), font);
  if (kept != m_rawFonts.end())
  {
    return &*kept;
  }
  m_rawFonts.push_back(font);
  return &m_rawFonts.back();
}

// Draws the glyphs black on white with room on every side and finds the
// columns their ink reaches.
void CellFont::MeasureInk(Cell& cell)
{
  if (cell.glyphs.empty())
  {
    return;
  }
  // At ratio 1, a height of 16 and a width of 8 give a room of 32 and a canvas 72 wide, with the
  // pen at column 32. Ink in columns 31 to 40 then yields inkLeft -1 and, as 40 - 32 reaches 8,
  // inkPastRight true.
  const int room = 2 * m_height;
  QImage canvas = ImageOfResolution(m_scratch, cell.width + 2 * room, m_height + 2 * room);
  canvas.fill(Qt::white);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    for (const CellGlyph& glyph : cell.glyphs)
    {
      QGlyphRun run;
      run.setRawFont(*glyph.font);
      // The run only points at the index and offset, which must outlive the drawing call.
      run.setRawData(&glyph.index, &glyph.offset, 1);
      painter.drawGlyphRun(QPointF(room, room + m_ascent), run);
    }
  }
  const QRgb white = QColor(Qt::white).rgb();
  int left = canvas.width();
  int right = -1;
  for (int y = 0; y < canvas.height(); ++y)
  {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
    {
      if (line[x] != white)
      {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  if (right < 0)
  {
    return; // no ink
  }
  cell.inkLeft = std::min(0, left - room);
  cell.inkPastRight = right - room >= cell.width;
}

} // namespace velnor

/*
 * Appends each fill and each text call to a list together with the brush, font colour, style and
 * size set at that moment, so later setter calls leave earlier records unchanged.
 */
#include "markup/RecordingSurface.h"

namespace velnor
{

void RecordingSurface::FillRect(int left, int top, int right, int bottom)
{
  fills.push_back({left, top, right, bottom, m_brush});
}

void RecordingSurface::TextOut(int x, int y, std::string_view text)
{
  characters.push_back({std::string(text), x, y, m_fontColor, m_brush, m_style, m_fontSize});
}

int RecordingSurface::TextWidth(std::string_view text)
{
  return static_cast<int>(text.size()) * (m_style.bold ? 8 : 7);
}

std::string RecordingSurface::DrawnText() const
{
  std::string text;
  for (const DrawnCharacter& character : characters)
  {
    text += character.text;
  }
  return text;
}

} // namespace velnor

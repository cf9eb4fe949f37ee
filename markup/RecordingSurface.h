#pragma once

// A drawing surface that records what the renderer asks of it, for tests and
// for the command line. Every character is 7 pixels wide, 8 when bold, so pen
// positions are easy to predict.

#include "markup/DrawingSurface.h"

#include <string>
#include <vector>

namespace velnor
{

struct DrawnCharacter
{
  std::string text;
  int x = 0;
  int y = 0;
  TColor fontColor = 0;
  TColor brushColor = 0;
  FontStyle style;
  int fontSize = 0;
};

struct FilledRect
{
  int left, top, right, bottom;
  TColor color;
};

class RecordingSurface : public DrawingSurface
{
public:
  RecordingSurface(int width = 545, int height = 25) : m_width(width), m_height(height) {}

  int ClientWidth() const override { return m_width; }
  int ClientHeight() const override { return m_height; }
  void SetBrushColor(TColor color) override { m_brush = color; }
  void FillRect(int left, int top, int right, int bottom) override;
  void SetFontColor(TColor color) override { m_fontColor = color; }
  void SetFontSize(int points) override { m_fontSize = points; }
  void SetFontStyle(FontStyle style) override { m_style = style; }
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

  std::vector<FilledRect> fills;
  std::vector<DrawnCharacter> characters;

  /// The visible text drawn, in order.
  std::string DrawnText() const;

private:
  int m_width;
  int m_height;
  TColor m_brush = 0;
  TColor m_fontColor = 0;
  int m_fontSize = 0;
  FontStyle m_style;
};

} // namespace velnor

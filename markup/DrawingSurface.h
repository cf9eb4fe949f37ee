#pragma once

// What the preview renderer needs of the surface it draws on, and no more.
// Colours are TColor values passed as they stand, also with a non-zero top byte.

#include "markup/Markup.h"

#include <string_view>

namespace velnor
{

struct FontStyle
{
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

class DrawingSurface
{
public:
  virtual ~DrawingSurface() = default;

  /// Size in pixels of the area drawn on.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;

  /// The fill colour of FillRect and the opaque background of every TextOut.
  virtual void SetBrushColor(TColor color) = 0;
  /// Fills left..right-1 by top..bottom-1 with the fill colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;

  virtual void SetFontColor(TColor color) = 0;
  virtual void SetFontSize(int points) = 0;
  virtual void SetFontStyle(FontStyle style) = 0;

  /// Draws the text with the top-left corner of its cell at x, y, the cell's
  /// background painted in the fill colour. Each byte is a character of the
  /// fixed table (markup/CodePage.h), but for a text of several bytes that is
  /// one well-formed UTF-8 sequence: that is its one character (a game whose
  /// names are UTF-8 draws it so).
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  /// Width in pixels of the text in the current font and style.
  virtual int TextWidth(std::string_view text) = 0;
};

} // namespace velnor

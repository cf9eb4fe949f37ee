#pragma once

// The straightforward Qt drawing surface: every character measured with a
// fresh QFontMetrics, its cell filled and the character drawn with drawText.
// The pixels it gives are the ones the fast surface must give, to the last bit.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "markup/DrawingSurface.h"

namespace velnor
{

class ReferenceQtSurface final : public DrawingSurface
{
public:
  /// Draws on the image, which must outlive the surface.
  explicit ReferenceQtSurface(QImage& image);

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
  QImage& m_image;
  QPainter m_painter;
  QFont m_font;
  QColor m_brush;
};

} // namespace velnor

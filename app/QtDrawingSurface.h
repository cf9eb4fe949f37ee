#pragma once

// The preview's drawing surface on Qt: draws into an image that the preview
// panel then shows. A colour is drawn with its low 24 bits, whatever its top byte.

#include "markup/DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace velnor
{

class QtDrawingSurface final : public DrawingSurface
{
public:
  /// Draws on the image, which must outlive the surface.
  explicit QtDrawingSurface(QImage& image);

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

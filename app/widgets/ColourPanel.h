#pragma once

// A small lowered panel painted in a colour value; clicking it runs OnClick,
// and so do Space and Return when the owner lets it take the focus by Tab.
// The whole 32-bit value is kept, so settings round-trip any top byte; the
// panel shows the low 24 bits.

#include <QFrame>

#include "markup/Markup.h"

#include <functional>

namespace velnor
{

class ColourPanel : public QFrame
{
  Q_OBJECT

public:
  /// Takes no keyboard focus unless given a focus policy.
  explicit ColourPanel(QWidget* parent = nullptr);

  TColor Colour() const { return m_colour; }
  void SetColour(TColor colour);

  /// A press and release of the left mouse button on the panel.
  std::function<void()> OnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  TColor m_colour = 0;
  bool m_pressed = false;
};

} // namespace velnor

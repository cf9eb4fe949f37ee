#pragma once

// The colours of a palette as small panels in rows that wrap at the grid's
// width, as many as the palette has. A click on a panel picks it; so does
// Space or Return on the current one, which the arrow keys move. The grid is
// one Tab stop, and a click gives it no focus, so the editing box keeps its
// caret and selection.

#include <QStringList>
#include <QWidget>

#include "markup/Markup.h"

#include <functional>
#include <vector>

namespace velnor
{

class ColourPanel;

class PaletteGrid : public QWidget
{
  Q_OBJECT

public:
  explicit PaletteGrid(QWidget* parent = nullptr);

  /// Replaces the panels: one per colour, each with its tooltip (tips may be
  /// shorter). The first becomes the current one.
  void SetColours(const std::vector<TColor>& colours, const QStringList& tips = {});
  int Count() const { return static_cast<int>(m_panels.size()); }
  ColourPanel* Panel(int index) const;
  int Current() const { return m_current; }

  /// The user picked the panel at this position.
  std::function<void(int index)> OnPick;

  /// Panels in a row at this width.
  int ColumnsAt(int width) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void Place();
  void Pick(int index);

  std::vector<ColourPanel*> m_panels;
  int m_current = 0;
};

} // namespace velnor

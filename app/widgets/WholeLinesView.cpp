#include "app/widgets/WholeLinesView.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velnor
{

WholeLinesView::WholeLinesView(QWidget* parent) : QPlainTextEdit(parent)
{
  setReadOnly(true);
}

void WholeLinesView::resizeEvent(QResizeEvent* event)
{
  FitWholeLines();
  QPlainTextEdit::resizeEvent(event);
}

void WholeLinesView::changeEvent(QEvent* event)
{
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange)
  {
    FitWholeLines();
  }
}

void WholeLinesView::FitWholeLines()
{
  // Lines lie one line spacing apart below the document's top margin; the
  // view ends where the last line that fits ends.
  const qreal margin = document()->documentMargin();
  const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
  const int height = contentsRect().height();
  const qreal lines = std::floor((height - margin) / lineHeight);
  const int shown = lines < 1 ? height : static_cast<int>(std::ceil(margin + lines * lineHeight));
  setViewportMargins(0, 0, 0, std::max(height - shown, 0));
}

} // namespace velnor

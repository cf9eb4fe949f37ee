#pragma once

// A read-only text that shows whole lines only: the room left under the last
// whole line stays empty, so no line is cut in half at the bottom edge.

#include <QPlainTextEdit>

namespace velnor
{

class WholeLinesView : public QPlainTextEdit
{
  Q_OBJECT

public:
  explicit WholeLinesView(QWidget* parent = nullptr);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void FitWholeLines();
};

} // namespace velnor

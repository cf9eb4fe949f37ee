#pragma once

// One line at the foot of the window that says what the last action did. A
// message wider than the line is shortened in the middle (the ends of a path
// say most) and shown whole in the tooltip, so a long path never widens the
// window.

#include <QFrame>

namespace velnor
{

class StatusLine : public QFrame
{
  Q_OBJECT

public:
  explicit StatusLine(QWidget* parent = nullptr);

  /// Replaces the message; an empty one clears the line.
  void SetMessage(const QString& message);
  QString Message() const { return m_message; }

  /// The text as drawn at the current width.
  QString ShownText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString m_message;
};

} // namespace velnor

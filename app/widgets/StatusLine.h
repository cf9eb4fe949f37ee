#pragma once

// One line at the foot of the window: on the left what the last action did, on
// the right the file being edited. A text wider than its room is shortened in
// the middle (the ends of a path say most) and shown whole in the tooltip, so a
// long path never widens the window. The file takes at most half the line.

#include <QFrame>

namespace velnor
{

class StatusLine : public QFrame
{
  Q_OBJECT

public:
  explicit StatusLine(QWidget* parent = nullptr);

  /// Replaces the message; an empty one clears it.
  void SetMessage(const QString& message);
  QString Message() const { return m_message; }

  /// Replaces what is being edited; an empty one clears it.
  void SetTarget(const QString& target);
  QString Target() const { return m_target; }

  /// The texts as drawn at the current width.
  QString ShownText() const;
  QString ShownTarget() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QRect TextRoom() const;
  void ShowWholeInTooltip();

  QString m_message;
  QString m_target;
};

} // namespace velnor

#pragma once

// A one-digit edit with up and down arrows that step from 0 to 9. Unlike a
// QSpinBox its text may be empty, and the text is what counts.

#include <QAbstractSpinBox>

#include <functional>

namespace velnor
{

class DigitSpin : public QAbstractSpinBox
{
  Q_OBJECT

public:
  explicit DigitSpin(QWidget* parent = nullptr);

  QString Text() const;

  /// Keeps the first character of the text, whatever it is.
  void SetText(const QString& text);

  /// An empty text counts as 0 when stepping; steps stop at 0 and 9.
  void stepBy(int steps) override;

  /// Sounds when a typed character is refused; by default the system's beep.
  std::function<void()> Beep;

protected:
  QValidator::State validate(QString& input, int& position) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  int Value() const;
};

} // namespace velnor

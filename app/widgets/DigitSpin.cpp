/*
 * Edits a single digit whose only state is the text of the line edit. Stepping reads that text as
 * a number and writes it back, while typed characters are tried out on a copy first, so that a
 * refused one can sound the beep.
 */
#include "app/widgets/DigitSpin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace velnor
{

DigitSpin::DigitSpin(QWidget* parent) : QAbstractSpinBox(parent), Beep(&QApplication::beep)
{
  lineEdit()->setMaxLength(1);
}

QString DigitSpin::Text() const
{
  return lineEdit()->text();
}

void DigitSpin::SetText(const QString& text)
{
  lineEdit()->setText(text.left(1));
}

void DigitSpin::stepBy(int steps)
{
  // The clamp also absorbs large steps: 7 + 10 ends at 9.
  SetText(QString::number(std::clamp(Value() + steps, 0, 9)));
  // Leaves the digit selected, so the next one typed replaces it.
  lineEdit()->selectAll();
}

QValidator::State DigitSpin::validate(QString& input, int&) const
{
  const bool digit = input.size() == 1 && input[0] >= u'0' && input[0] <= u'9';
  return input.isEmpty() || digit ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled DigitSpin::stepEnabled() const
{
  StepEnabled enabled = StepNone;
  // An empty text enables both arrows; stepping down from it writes "0".
  if (Text().isEmpty() || Value() < 9)
  {
    enabled |= StepUpEnabled;
  }
  if (Text().isEmpty() || Value() > 0)
  {
    enabled |= StepDownEnabled;
  }
  return enabled;
}

void DigitSpin::keyPressEvent(QKeyEvent* event)
{
  const QString typed = event->text();
  // Backspace and Ctrl or Alt shortcuts are not characters here and skip the check.
  const bool character = typed.size() == 1 && typed[0].isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (character)
  {
    const QLineEdit* edit = lineEdit();
    QString next = Text();
    int position = 0;
    // Builds the text as it would be after the key: typing 3 over a selected "5" gives "3", but
    // with the cursor behind an unselected "5" gives "53", which is refused.
    next.replace(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(),
                 edit->selectionLength(), typed);
    if (validate(next, position) == QValidator::Invalid)
    {
      if (Beep)
      {
        Beep();
      }
      event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(event);
}

int DigitSpin::Value() const
{
  // The text is a digit or empty unless code assigned something else; both of
  // those step from 0.
  const QString text = Text();
  return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' ? text[0].digitValue() : 0;
}

} // namespace velnor

#pragma once

// An edit for a short argument that accepts only the listed characters, up to a
// maximum length, and can keep its text in lower case.

#include "app/widgets/PastingLineEdit.h"

#include <functional>

namespace velnor
{

class ValidatorEdit : public PastingLineEdit
{
  Q_OBJECT

public:
  /// A typed character outside keys is refused with a beep, and so is one that
  /// would make the text longer than maxLength; pasted text keeps only the
  /// listed characters that fit. Text assigned from code is kept whole. With
  /// lowerCase the text is turned to lower case on every change, typed or
  /// assigned.
  ValidatorEdit(const QString& keys, int maxLength, bool lowerCase, QWidget* parent = nullptr);

  /// Sounds when input is refused; by default the system's beep.
  std::function<void()> Beep;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void Paste(const QString& clipboardText) override;

private:
  /// Inserts as the user's edit what fits of the accepted characters; beeps
  /// when anything had to be left out.
  void InsertAccepted(const QString& text);
  void KeepLowerCase();

  QString m_keys;
  int m_maxLength;
  bool m_lowerCase;
};

} // namespace velnor

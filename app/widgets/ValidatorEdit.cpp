/*
 * Lets in only characters found in m_keys, up to m_maxLength. Typed text and pastes both end in
 * InsertAccepted, which filters, shortens and inserts them. Text set from code skips that check,
 * but KeepLowerCase still lowers it through textChanged.
 */
#include "app/widgets/ValidatorEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace velnor
{

ValidatorEdit::ValidatorEdit(const QString& keys, int maxLength, bool lowerCase, QWidget* parent)
  : PastingLineEdit(parent), Beep(&QApplication::beep), m_keys(keys), m_maxLength(maxLength),
    m_lowerCase(lowerCase)
{
  // Drops and input methods would bypass the check of typed characters.
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  connect(this, &QLineEdit::textChanged, this, [this] { KeepLowerCase(); });
}

void ValidatorEdit::keyPressEvent(QKeyEvent* event)
{
  const QString typed = event->text();
  const bool shortcut =
    event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // all_of is true for an empty text, so keys without text, such as the arrows, need the separate
  // test. Backspace carries a control character, which is not printable.
  const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                         [](QChar c) { return c.isPrint(); });
  if (shortcut || !printable)
  {
    // Editing, moving and shortcut keys work as in any edit.
    PastingLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  InsertAccepted(typed);
}

void ValidatorEdit::Paste(const QString& clipboardText)
{
  InsertAccepted(clipboardText);
}

void ValidatorEdit::InsertAccepted(const QString& text)
{
  QString accepted;
  std::copy_if(text.begin(), text.end(), std::back_inserter(accepted),
               [this](QChar c) { return m_keys.contains(c); });
  // Selected text counts as free, because insert replaces it: with a limit of 10, 8 characters and
  // 3 of them selected, 5 fit.
  const qsizetype room = m_maxLength - (this->text().size() - selectedText().size());
  accepted.truncate(std::max<qsizetype>(room, 0));
  if (accepted.size() < text.size() && Beep)
  {
    Beep();
  }
  if (!accepted.isEmpty())
  {
    // Lowered before it goes in, so that it stays one step for undo.
    insert(m_lowerCase ? accepted.toLower() : accepted);
  }
}

void ValidatorEdit::KeepLowerCase()
{
  const QString lower = text().toLower();
  if (m_lowerCase && lower != text())
  {
    // setText moves the caret to the end, so its position is put back. It also emits textChanged
    // again, and that nested call finds the text already lowered and stops.
    const int caret = cursorPosition();
    setText(lower);
    setCursorPosition(caret);
  }
}

} // namespace velnor

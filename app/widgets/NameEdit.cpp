#include "app/widgets/NameEdit.h"

#include <QDropEvent>
#include <QMimeData>

#include <algorithm>
#include <limits>

namespace velnor
{

namespace
{

// A name is one line of its file: a pasted or dropped line break would split it.
QString FirstLine(const QString& text)
{
  const auto end = std::find_if(text.begin(), text.end(),
                                [](QChar c) { return c == u'\r' || c == u'\n'; });
  return text.left(end - text.begin());
}

} // namespace

NameEdit::NameEdit(QWidget* parent) : PastingLineEdit(parent)
{
  setMaxLength(std::numeric_limits<int>::max());
  // Qt emits textEdited, for edits by the user only, just before textChanged.
  connect(this, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
  connect(this, &QLineEdit::textChanged, this, [this] {
    m_modified = m_userEdit;
    m_userEdit = false;
    if (OnChange)
    {
      OnChange();
    }
  });
}

void NameEdit::SetText(const QString& text)
{
  setText(text);
}

int NameEdit::SelStart() const
{
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int NameEdit::SelLength() const
{
  return hasSelectedText() ? selectionLength() : 0;
}

void NameEdit::SetCaret(int position)
{
  setCursorPosition(position);
}

void NameEdit::Paste(const QString& clipboardText)
{
  const QString line = FirstLine(clipboardText);
  if (!line.isEmpty() || hasSelectedText())
  {
    insert(line);
  }
}

void NameEdit::dropEvent(QDropEvent* event)
{
  const QMimeData* mime = event->mimeData();
  if (!mime->hasText() || FirstLine(mime->text()) == mime->text())
  {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData line;
  line.setText(FirstLine(mime->text()));
  QDropEvent cut(event->position(), event->possibleActions(), &line, event->buttons(),
                 event->modifiers());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

void NameEdit::focusOutEvent(QFocusEvent* event)
{
  // QLineEdit drops the selection when the focus goes; a tool button that the
  // user clicks must still find it.
  const int start = selectionStart();
  const int length = selectionLength();
  const bool caretAtStart = length > 0 && cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (length > 0 && !hasSelectedText())
  {
    if (caretAtStart)
    {
      setSelection(start + length, -length);
    }
    else
    {
      setSelection(start, length);
    }
  }
}

} // namespace velnor

#include "app/widgets/NameEdit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMimeData>

#include "markup/CodePage.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace velnor
{

namespace
{

// A name is one line of its file: a pasted or dropped line break would split it.
QString FirstLine(const QString& text)
{
  const auto end =
      std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
  return text.left(end - text.begin());
}

// The characters of the text that the code page cannot hold, each once.
QString OutsideCodePage(const QString& text)
{
  QString outside;
  for (const char32_t character : text.toUcs4())
  {
    const auto byte = static_cast<unsigned char>(ByteOfCharacter(character));
    const QString shown = QString::fromUcs4(&character, 1);
    if (CharacterOfByte(byte) != character && !outside.contains(shown))
    {
      outside += shown;
    }
  }
  return outside;
}

// Each character as the code page saves it.
QString InCodePage(const QString& text)
{
  QString kept;
  for (const char32_t character : text.toUcs4())
  {
    kept += QChar(CharacterOfByte(static_cast<unsigned char>(ByteOfCharacter(character))));
  }
  return kept;
}

} // namespace

NameEdit::NameEdit(QWidget* parent) : PastingLineEdit(parent)
{
  setMaxLength(std::numeric_limits<int>::max());
  // Qt emits textEdited, for edits by the user only, just before textChanged.
  connect(this, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
  connect(this, &QLineEdit::textChanged, this,
          [this]
          {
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

void NameEdit::ReplaceAsEdit(int start, int length, const QString& text)
{
  // QLineEdit begins a new undo step when the caret moves: over the whole
  // text and back, before and after, makes this edit a step of its own.
  selectAll();
  setSelection(start, length);
  insert(text);
  const int end = cursorPosition();
  selectAll();
  setCursorPosition(end);
}

void NameEdit::SetEncoding(TextEncoding encoding, const QString& sameText)
{
  m_encoding = encoding;
  const bool modified = m_modified;
  const std::function<void()> callback = std::exchange(OnChange, nullptr);
  setText(sameText);
  OnChange = callback;
  m_modified = modified;
}

QString NameEdit::AsSaved(const QString& input)
{
  if (m_encoding == TextEncoding::Utf8)
  {
    return input;
  }
  const QString outside = OutsideCodePage(input);
  if (outside.isEmpty())
  {
    return input;
  }
  if (OnOutsideCharacters)
  {
    OnOutsideCharacters(outside);
  }
  return InCodePage(input);
}

void NameEdit::keyPressEvent(QKeyEvent* event)
{
  const bool ctrlY = event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier;
  if (OnUndo && event->matches(QKeySequence::Undo) && !isReadOnly())
  {
    event->accept();
    OnUndo();
    return;
  }
  if (OnRedo && (ctrlY || event->matches(QKeySequence::Redo)) && !isReadOnly())
  {
    event->accept();
    OnRedo();
    return;
  }
  if (ctrlY && !isReadOnly())
  {
    event->accept();
    redo();
    return;
  }
  const QString kept = AsSaved(event->text());
  if (kept == event->text())
  {
    PastingLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent replaced(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), kept,
                     event->isAutoRepeat(), event->count(), event->device());
  PastingLineEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void NameEdit::inputMethodEvent(QInputMethodEvent* event)
{
  // The text being composed is shown as it is; what is committed enters as saved.
  const QString kept = AsSaved(event->commitString());
  if (kept == event->commitString())
  {
    PastingLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
  PastingLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void NameEdit::Paste(const QString& clipboardText)
{
  const QString line = AsSaved(FirstLine(clipboardText));
  if (!line.isEmpty() || hasSelectedText())
  {
    insert(line);
  }
}

void NameEdit::dropEvent(QDropEvent* event)
{
  const QMimeData* mime = event->mimeData();
  const QString text = mime->hasText() ? AsSaved(FirstLine(mime->text())) : QString();
  if (!mime->hasText() || text == mime->text())
  {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData line;
  line.setText(text);
  QDropEvent cut(event->position(), event->possibleActions(), &line, event->buttons(),
                 event->modifiers());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

void NameEdit::contextMenuEvent(QContextMenuEvent* event)
{
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The menu's Undo and Redo act as the keys do.
  const auto reroute =
      [&menu](const char* name, const std::function<void()>& run, const std::function<bool()>& can)
  {
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr || !run)
    {
      return;
    }
    action->disconnect();
    action->setEnabled(can && can());
    connect(action, &QAction::triggered, action, [run] { run(); });
  };
  if (!isReadOnly())
  {
    reroute("edit-undo", OnUndo, CanUndo);
    reroute("edit-redo", OnRedo, CanRedo);
  }
  menu->exec(event->globalPos());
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

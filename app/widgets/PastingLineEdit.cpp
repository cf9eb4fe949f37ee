/*
 * Takes over the user's ways to paste before QLineEdit acts on them, and hands the text to the
 * derived class's Paste by way of PasteFrom. Events that are not a paste, or that reach a
 * read-only edit, go on to QLineEdit.
 */
#include "app/widgets/PastingLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace velnor
{

QMenu* PastingLineEdit::CreateContextMenu()
{
  QMenu* menu = createStandardContextMenu();
  // The entry is known by its connection, whatever the language of its caption.
  // Qt has made it in either syntax over the versions.
  for (QAction* action : menu->actions())
  {
    // disconnect returns true only when it removed a connection, so one call both finds the paste
    // entry and detaches QLineEdit::paste from it.
    if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
        disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
    {
      connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
      break;
    }
  }
  return menu;
}

void PastingLineEdit::keyPressEvent(QKeyEvent* event)
{
  if (event->matches(QKeySequence::Paste) && !isReadOnly())
  {
    event->accept();
    PasteFrom(QClipboard::Clipboard);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void PastingLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection())
  {
    event->accept();
    // The selection is dropped first, so that the text goes in at the caret instead of replacing
    // what was selected.
    deselect();
    PasteFrom(QClipboard::Selection);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void PastingLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
  QMenu* menu = CreateContextMenu();
  // popup returns at once, so the menu must outlive this call and delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void PastingLineEdit::PasteFrom(QClipboard::Mode mode)
{
  Paste(QGuiApplication::clipboard()->text(mode));
}

} // namespace velnor

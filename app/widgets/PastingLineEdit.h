#pragma once

// QLineEdit::paste is not virtual. The edits that must check what is pasted
// derive from this class, which sends every paste of the user (the paste key,
// the context menu, the middle mouse button) through Paste.

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace velnor
{

class PastingLineEdit : public QLineEdit
{
  Q_OBJECT

public:
  explicit PastingLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  /// The standard context menu, its paste entry going through Paste. The
  /// caller owns it.
  QMenu* CreateContextMenu();

protected:
  /// Inserts the clipboard's text as the user's edit, checked by the edit.
  virtual void Paste(const QString& clipboardText) = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void PasteFrom(QClipboard::Mode mode);
};

} // namespace velnor

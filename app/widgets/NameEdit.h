#pragma once

// The editing box. It keeps its own modified flag: every edit by the user sets
// it (typing, paste, cut, delete, drop, undo, redo, a tool's edit), text
// assigned from code clears it. Ctrl+Y redoes on every desktop, beside the
// desktop's own Redo key. QLineEdit::isModified is not used because an undo back to the
// loaded text would clear it, and that undo is an edit that must be saved.
//
// Names are saved in the games' single-byte code page (Windows-1252), or as
// UTF-8 for a game whose names are (Encoding). What the user types, pastes or
// drops enters the box as it will be saved: a character outside the code page
// becomes "?" before it is inserted, so the box, the preview and the file
// always agree and undo never brings the character back; UTF-8 takes every
// character as it is.

#include "app/widgets/PastingLineEdit.h"
#include "markup/CodePage.h"

#include <functional>

namespace velnor
{

class NameEdit : public PastingLineEdit
{
  Q_OBJECT

public:
  /// No length limit: QLineEdit would cut assigned text at its maximum.
  explicit NameEdit(QWidget* parent = nullptr);

  /// Assigns the text from code and clears the modified flag; identical text
  /// changes nothing and runs no callback. QLineEdit::setText does the same.
  void SetText(const QString& text);

  /// How the text is saved. Another encoding comes with the text that stands
  /// for the same bytes in it, which is shown with the modified flag as it was
  /// and without a callback.
  TextEncoding Encoding() const { return m_encoding; }
  void SetEncoding(TextEncoding encoding, const QString& sameText);

  bool Modified() const { return m_modified; }
  void SetModified(bool modified) { m_modified = modified; }

  /// Start of the selection, or the caret position when nothing is selected.
  /// The selection stays shown and kept when the box loses the focus.
  int SelStart() const;
  int SelLength() const;

  /// Puts the caret at the position with nothing selected.
  void SetCaret(int position);

  /// Replaces length characters from start on by the text as an edit of the
  /// user's (a tool's): a step of its own on the undo stack, so that Undo
  /// takes back this edit alone; it sets the modified flag and runs OnChange.
  /// The caret ends after the text, nothing selected.
  void ReplaceAsEdit(int start, int length, const QString& text);

  /// Runs on every change of the text, by the user or from code, after the
  /// modified flag has been updated.
  std::function<void()> OnChange;

  /// When set, Undo and Redo (their keys, Ctrl+Y, the context menu) run these
  /// instead of the box's own undo: the text's owner keeps its undo steps.
  std::function<void()> OnUndo;
  std::function<void()> OnRedo;
  /// Whether OnUndo and OnRedo can act, for the context menu.
  std::function<bool()> CanUndo;
  std::function<bool()> CanRedo;

  /// Runs before the user's input enters the box when it held characters
  /// outside the code page; they are given, the input then holds "?" for each.
  std::function<void(const QString& outside)> OnOutsideCharacters;

protected:
  /// Pasted and dropped text is cut at its first line break.
  void Paste(const QString& clipboardText) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  /// The input as the box takes it: each character outside the code page
  /// replaced by "?", after telling OnOutsideCharacters.
  QString AsSaved(const QString& input);

  bool m_modified = false;
  bool m_userEdit = false;
  TextEncoding m_encoding = TextEncoding::Windows1252;
};

} // namespace velnor

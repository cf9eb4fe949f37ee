#pragma once

// One text being edited: as it was read (or last saved), as it stands now, and
// its own undo stack, whose clean state is "saved". The player's name and each
// talk text is one of these, so undoing in one never touches another.

#include <QObject>
#include <QUndoStack>

#include <string>

namespace velnor
{

class TextEdit final : public QObject
{
  Q_OBJECT

public:
  explicit TextEdit(std::string read, QObject* parent = nullptr);

  const std::string& Read() const { return m_read; }
  const std::string& Text() const { return m_text; }

  /// An edit waits to be saved: the undo stack is not at its clean state.
  bool Modified() const { return !m_undo.isClean(); }

  /// How an edit came: typed edits that follow on each other make one undo
  /// step, as in any text box; every other edit is a step of its own.
  enum class Way
  {
    Typed,
    Tool,
  };

  /// Replaces length bytes from start on by the text, as one undo step (or
  /// part of the typing before it).
  void Replace(int start, int length, const std::string& text, Way way);

  /// Takes the text as the box now holds it: the part that differs from the
  /// text before is the edit.
  void TakeTyped(const std::string& text);

  /// The text was written: it is the text as read now, and the clean state.
  void MarkSaved();

  QUndoStack& UndoStack() { return m_undo; }
  const QUndoStack& UndoStack() const { return m_undo; }

  /// Where the last change (an edit, an undo or a redo) leaves the caret, and
  /// what it selects: an undo selects the text it gave back.
  int SelectionStart() const { return m_selectionStart; }
  int SelectionLength() const { return m_selectionLength; }
  /// Whether the text changed since it was read: before, nothing says where the caret goes.
  bool HasChanged() const { return m_changed; }

signals:
  /// The text changed: an edit, an undo or a redo.
  void Changed();

private:
  friend class ReplaceCommand;
  void Apply(int start, int length, const std::string& text, int selectionLength);

  std::string m_read;
  std::string m_text;
  QUndoStack m_undo;
  int m_selectionStart = 0;
  int m_selectionLength = 0;
  bool m_changed = false;
};

} // namespace velnor

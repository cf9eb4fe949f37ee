#include "app/session/TextEdit.h"

#include <QUndoCommand>

#include <algorithm>

namespace velnor
{

namespace
{

// The id under which typed steps merge.
constexpr int TypedStep = 1;

int Size(const std::string& text)
{
  return static_cast<int>(text.size());
}

} // namespace

// Replaces removed by inserted at start; undone, it gives removed back, selected.
class ReplaceCommand final : public QUndoCommand
{
public:
  ReplaceCommand(TextEdit& edit, int start, std::string removed, std::string inserted,
                 TextEdit::Way way)
      : m_edit(edit), m_start(start), m_removed(std::move(removed)),
        m_inserted(std::move(inserted)), m_way(way)
  {
  }

  void redo() override { m_edit.Apply(m_start, Size(m_removed), m_inserted, 0); }
  void undo() override { m_edit.Apply(m_start, Size(m_inserted), m_removed, Size(m_removed)); }

  int id() const override { return m_way == TextEdit::Way::Typed ? TypedStep : -1; }

  bool mergeWith(const QUndoCommand* other) override
  {
    const auto& next = static_cast<const ReplaceCommand&>(*other);
    // Typing on where the typing before ended (which may have typed over a
    // selection); a deletion or a jump of the caret begins a new step.
    if (!next.m_removed.empty() || next.m_start != m_start + Size(m_inserted))
    {
      return false;
    }
    m_inserted += next.m_inserted;
    return true;
  }

private:
  TextEdit& m_edit;
  int m_start;
  std::string m_removed;
  std::string m_inserted;
  TextEdit::Way m_way;
};

TextEdit::TextEdit(std::string read, QObject* parent)
    : QObject(parent), m_read(read), m_text(std::move(read))
{
}

void TextEdit::Replace(int start, int length, const std::string& text, Way way)
{
  start = std::clamp(start, 0, Size(m_text));
  length = std::clamp(length, 0, Size(m_text) - start);
  const std::string removed =
      m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
  if (removed == text)
  {
    return;
  }
  m_undo.push(new ReplaceCommand(*this, start, removed, text, way));
}

void TextEdit::TakeTyped(const std::string& text)
{
  // The edit is what lies between the parts both texts share at either end.
  const std::size_t most = std::min(m_text.size(), text.size());
  std::size_t prefix = 0;
  while (prefix < most && m_text[prefix] == text[prefix])
  {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < most - prefix &&
         m_text[m_text.size() - 1 - suffix] == text[text.size() - 1 - suffix])
  {
    ++suffix;
  }
  Replace(static_cast<int>(prefix), static_cast<int>(m_text.size() - prefix - suffix),
          text.substr(prefix, text.size() - prefix - suffix), Way::Typed);
}

void TextEdit::MarkSaved()
{
  m_read = m_text;
  m_undo.setClean();
}

void TextEdit::Apply(int start, int length, const std::string& text, int selectionLength)
{
  m_text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  // After an edit or a redo the caret follows the text put in; after an undo
  // the text given back is selected.
  m_selectionStart = selectionLength > 0 ? start : start + Size(text);
  m_selectionLength = selectionLength;
  m_changed = true;
  emit Changed();
}

} // namespace velnor

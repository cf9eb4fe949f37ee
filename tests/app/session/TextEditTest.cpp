// One text with its own undo: typing that follows on makes one step, a tool's
// edit is a step of its own, an undo selects what it gives back, and the
// clean state is the text as saved.

#include "app/session/TextEdit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

using Way = TextEdit::Way;

TEST(TextEdit, TypingIsOneStepAToolEditItsOwnAndUndoSelectsWhatItGivesBack)
{
  TextEdit edit("Sam");
  edit.TakeTyped("SamA");
  edit.TakeTyped("SamAb");
  edit.Replace(0, 3, "^1", Way::Tool); // over "Sam"
  edit.TakeTyped("^1AbC");
  struct Step
  {
    const char* name;
    std::function<void()> act;
    std::string text;
    int selectionStart;
    int selectionLength;
    bool modified;
  } const steps[] = {
      {"the typing after the tool", [&] { edit.UndoStack().undo(); }, "^1Ab", 4, 0, true},
      {"the tool, its text given back", [&] { edit.UndoStack().undo(); }, "SamAb", 0, 3, true},
      {"the typing before, in one step", [&] { edit.UndoStack().undo(); }, "Sam", 3, 0, false},
      {"redone", [&] { edit.UndoStack().redo(); }, "SamAb", 5, 0, true},
  };
  for (const Step& step : steps)
  {
    step.act();
    EXPECT_EQ(edit.Text(), step.text) << step.name;
    EXPECT_EQ(edit.SelectionStart(), step.selectionStart) << step.name;
    EXPECT_EQ(edit.SelectionLength(), step.selectionLength) << step.name;
    EXPECT_EQ(edit.Modified(), step.modified) << step.name;
  }
}

TEST(TextEdit, TypingElsewhereOrDeletingBeginsANewStep)
{
  TextEdit edit("ab");
  edit.TakeTyped("abX");
  edit.TakeTyped("YabX"); // at the start
  edit.TakeTyped("YaX");  // a deletion
  std::vector<std::string> undone;
  while (edit.UndoStack().canUndo())
  {
    edit.UndoStack().undo();
    undone.push_back(edit.Text());
  }
  EXPECT_EQ(undone, (std::vector<std::string>{"YabX", "abX", "ab"}));
}

TEST(TextEdit, SavingMakesTheTextTheOneReadAndUndoPastItModifiesAgain)
{
  TextEdit edit("Old");
  edit.Replace(0, 3, "New", Way::Tool);
  ASSERT_TRUE(edit.Modified());
  edit.MarkSaved();
  EXPECT_EQ(edit.Read(), "New");
  EXPECT_FALSE(edit.Modified());
  edit.UndoStack().undo();
  EXPECT_EQ(edit.Text(), "Old");
  EXPECT_TRUE(edit.Modified()) << "the file holds New";
  // A replacement by the same text is no edit.
  edit.UndoStack().redo();
  edit.Replace(0, 3, "New", Way::Tool);
  EXPECT_FALSE(edit.Modified());
}

} // namespace
} // namespace velnor

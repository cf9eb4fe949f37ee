/*
 * Edits a name as a user would, with keys, clipboard, context menu, drop and input method, and
 * checks the text, the Modified flag and the callbacks. What counts is who made the change: a user
 * edit sets the flag and new text from code clears it, while OnChange runs for both. The fixture
 * logs each OnChange as the text, a star if modified, and a space. Load sets a known text and then
 * clears that log, so an expected log holds only what came after.
 */
#include "app/widgets/NameEdit.h"
#include "tests/app/widgets/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace velnor
{
namespace
{

class NameEditTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    edit->OnChange = [this] { log += edit->text() + (edit->Modified() ? "*" : "") + " "; };
    // Both children start in the window's top left corner. Moved down, the button no longer covers
    // the edit and can be clicked on its own.
    button->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }

  // Loads the text from code with the caret at its end, and forgets the calls.
  void Load(const QString& text)
  {
    edit->SetText(text);
    edit->SetCaret(static_cast<int>(text.size()));
    // Cleared last, because SetText runs OnChange itself when the text differs.
    log.clear();
  }

  QWidget window;
  NameEdit* edit = new NameEdit(&window);
  QPushButton* button = new QPushButton("Bold", &window);
  QString log;
};

TEST_F(NameEditTest, UserTypingSetsTheFlagAndCodeClearsIt)
{
  Load("Sam");
  QTest::keyClicks(edit, "ba");
  EXPECT_TRUE(edit->Modified());
  edit->SetText("Player");
  EXPECT_FALSE(edit->Modified());
  edit->SetModified(true);
  edit->SetText("Player"); // identical: nothing at all
  EXPECT_TRUE(edit->Modified());
  edit->setText("Other"); // QLineEdit's own setter is code too
  EXPECT_FALSE(edit->Modified());
  // OnChange sees the flag already updated, for user and code changes alike.
  EXPECT_EQ(log, "Samb* Samba* Player Other ");
}

TEST_F(NameEditTest, EveryKindOfUserEditSetsTheFlag)
{
  struct Case
  {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> edit;
    QString expected;
  };
  // Builds an action to run later, so the inner lambda copies the key and modifiers, which are
  // gone once this call returns.
  const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    return [=, this] { QTest::keyClick(edit, k, modifiers); };
  };
  // Gives undo something to take back, then clears the flag so that only the undo or redo under
  // test can set it again. The redo case needs this for another reason too: the undo before it
  // left abcdef with the flag set, and loading an identical text changes nothing.
  const auto typeAndForget = [this] {
    QTest::keyClicks(edit, "x");
    edit->SetModified(false);
  };
  const Case cases[] = {
    {"backspace", [] {}, key(Qt::Key_Backspace), "abcde"},
    {"delete", [this] { edit->SetCaret(0); }, key(Qt::Key_Delete), "bcdef"},
    {"cut", [this] { edit->setSelection(1, 2); }, key(Qt::Key_X, Qt::ControlModifier), "adef"},
    {"paste", [] { QApplication::clipboard()->setText("XY"); }, key(Qt::Key_V, Qt::ControlModifier),
     "abcdefXY"},
    {"undo", typeAndForget, key(Qt::Key_Z, Qt::ControlModifier), "abcdef"},
    {"redo",
     [this, typeAndForget] {
       typeAndForget();
       QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
       edit->SetModified(false);
     },
     key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), "abcdefx"},
  };
  for (const Case& entry : cases)
  {
    Load("abcdef");
    entry.prepare();
    // prepare may type or undo, and the changes it logs are no part of the case.
    log.clear();
    ASSERT_FALSE(edit->Modified()) << entry.name;
    entry.edit();
    EXPECT_EQ(edit->text(), entry.expected) << entry.name;
    EXPECT_TRUE(edit->Modified()) << entry.name;
    // Exactly one entry: each edit runs OnChange once, with the flag already set.
    EXPECT_EQ(log, entry.expected + "* ") << entry.name;
  }
}

TEST_F(NameEditTest, PasteAndDropKeepTheFirstLineOnly)
{
  // The three ways in also cover the three line ends: CR LF by key, LF by menu and CR by drop.
  QApplication::clipboard()->setText("one\r\ntwo");
  Load("name");
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "nameone");

  Load("name");
  QApplication::clipboard()->setText("menu\ntwo");
  QMenu* menu = edit->CreateContextMenu();
  QAction* paste = nullptr;
  for (QAction* action : menu->actions())
  {
    // The action's text may carry its shortcut after the caption, so only the beginning is
    // compared.
    if (action->text().startsWith("&Paste"))
    {
      paste = action;
    }
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  // The caller owns the menu, and paste belongs to it, so neither may be used after this.
  delete menu;
  EXPECT_EQ(edit->text(), "namemenu");
  EXPECT_TRUE(edit->Modified());

  Load("name");
  QMimeData dropped;
  dropped.setText("drop\rtwo");
  // Near the right edge, past the text, so that the drop lands behind "name" and not inside it.
  const QPoint end(edit->width() - 2, 5);
  QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
  QApplication::sendEvent(edit, &enter);
  QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
  QApplication::sendEvent(edit, &drop);
  EXPECT_EQ(edit->text(), "namedrop");
  EXPECT_TRUE(edit->Modified());
}

TEST_F(NameEditTest, InputOutsideTheCodePageEntersAsQuestionMarks)
{
  QStringList told;
  edit->OnOutsideCharacters = [&told](const QString& outside) { told << outside; };
  const QString snowman = QString::fromUtf8("\xE2\x98\x83");
  const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
  struct Case
  {
    const char* name;
    std::function<void()> input;
    QString expected;
    QString outside;
  };
  const Case cases[] = {
    {"typed",
     [&]
     {
       // QTest::keyClicks knows ASCII keys only; these come as a layout gives them.
       for (const QString& key : {QString("a"), snowman, QString(QChar(0x20AC))})
       {
         QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
       }
     },
     "aba?" + QString(QChar(0x20AC)) + "c", snowman},
    {"pasted",
     [&]
     {
       // Each smiley becomes one question mark although it takes two UTF-16 units, and the report
       // names it once although it was pasted twice.
       QApplication::clipboard()->setText(smiley + "x" + smiley);
       QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
     },
     "ab?x?c", smiley},
    {"committed by an input method",
     [&]
     {
       QInputMethodEvent commit;
       commit.setCommitString(snowman + "y");
       QApplication::sendEvent(edit, &commit);
     },
     "ab?yc", snowman},
  };
  for (const Case& entry : cases)
  {
    Load("abc");
    edit->SetCaret(2);
    told.clear();
    entry.input();
    EXPECT_EQ(edit->text(), entry.expected) << entry.name;
    // The input goes in between b and c, so the caret must end just before the final c, one short
    // of the length.
    EXPECT_EQ(edit->cursorPosition(), entry.expected.size() - 1) << entry.name << ": caret kept";
    EXPECT_TRUE(edit->Modified()) << entry.name;
    // One report for each input, holding only the characters that were replaced.
    EXPECT_EQ(told, QStringList{entry.outside}) << entry.name;
    // A single undo must restore abc even after three typed keys, so the replacement may not leave
    // a step of its own.
    edit->undo();
    EXPECT_EQ(edit->text(), "abc") << entry.name << ": undo takes the input back whole";
  }
}

TEST_F(NameEditTest, AUtf8GameTakesEveryCharacterAndSavesItsUtf8Bytes)
{
  QStringList told;
  edit->OnOutsideCharacters = [&told](const QString& outside) { told << outside; };
  const QString snowman = QString::fromUtf8("\xE2\x98\x83");
  // These three characters are the bytes 61 C3 A9 read in the code page. Read as UTF-8 the same
  // bytes are a and é, the text handed to SetEncoding below, so the name itself has not changed.
  Load("a\u00C3\u00A9");
  edit->SetModified(true);
  edit->SetEncoding(TextEncoding::Utf8, "a" + QString(QChar(0xE9)));
  EXPECT_EQ(edit->text(), "a" + QString(QChar(0xE9)));
  EXPECT_TRUE(edit->Modified()) << "the same bytes: still modified";
  EXPECT_EQ(log, "") << "and no callback";
  edit->SetCaret(2);
  for (const QString& key : {snowman, QString(QChar(0xE9))})
  {
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
  }
  EXPECT_EQ(edit->text(), "a" + QString(QChar(0xE9)) + snowman + QChar(0xE9));
  EXPECT_TRUE(told.isEmpty()) << "every character has its UTF-8";
  // Back to the code page: a snowman is outside it again.
  edit->SetEncoding(TextEncoding::Windows1252, "b");
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, snowman, Qt::NoModifier);
  EXPECT_EQ(edit->text(), "b?");
  EXPECT_EQ(told, QStringList{snowman});
}

TEST_F(NameEditTest, HasNoLengthLimit)
{
  // Longer than the 32767 characters a QLineEdit takes by default.
  const QString longName(40000, u'a');
  edit->SetText(longName);
  EXPECT_EQ(edit->text(), longName);
}

TEST_F(NameEditTest, SelectionSurvivesAClickOnAButton)
{
  Load("abcdef");
  // The selection runs from 5 back to 2. SelStart must give its left end, 2, whichever way it was
  // made.
  edit->setSelection(5, -3); // selected from right to left
  QTest::mouseClick(button, Qt::LeftButton);
  // Without this the test would prove nothing, since the selection has to outlast the loss of the
  // focus.
  ASSERT_TRUE(button->hasFocus());
  EXPECT_EQ(edit->SelStart(), 2);
  EXPECT_EQ(edit->SelLength(), 3);
  EXPECT_EQ(edit->selectedText(), "cde");
  edit->SetCaret(4);
  EXPECT_EQ(edit->SelStart(), 4);
  EXPECT_EQ(edit->SelLength(), 0);
  EXPECT_EQ(log, "") << "selection and caret are no text changes";
}

} // namespace
} // namespace velnor

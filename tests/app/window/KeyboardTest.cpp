// The window from the keyboard: a typed character the names cannot hold, the
// focus after adding a talk action, the arrow keys in the player list and the
// height of the Talk Key list.

#include "app/CodePage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "gamefiles/TalkList.h"
#include "tests/app/window/WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace velnor::test
{
namespace
{

class KeyboardTest : public WindowTest
{
protected:
  /// Starts on the Serious Sam page of the demo tree with the first player
  /// loaded (its controls file holds talk actions), the window active.
  FormVelnor& StartWithPlayer()
  {
    WriteDemoSettings(0);
    FormVelnor& form = Start();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.RadioSamPlayer->ItemButton(0), Qt::LeftButton);
    EXPECT_EQ(form.RadioSamPlayer->ItemIndex(), 0);
    return form;
  }
};

TEST_F(KeyboardTest, ATypedCharacterOutsideTheCodePageIsShownAsWhatIsSaved)
{
  FormVelnor& form = StartWithPlayer();
  const QString loaded = form.EditName->text();
  form.EditName->setFocus();
  form.EditName->SetCaret(2);
  // QTest::keyClicks knows ASCII keys only; the snowman comes as a layout gives it.
  QTest::sendKeyEvent(QTest::Click, form.EditName, Qt::Key_unknown,
                      QString::fromUtf8("\xE2\x98\x83"), Qt::NoModifier);
  QTest::keyClick(form.EditName, Qt::Key_X);
  const QString shown = loaded.left(2) + "?x" + loaded.mid(2);
  EXPECT_EQ(form.EditName->text(), shown);
  EXPECT_EQ(form.EditName->cursorPosition(), 4);
  EXPECT_EQ(form.PlayerName, QStringToBytes(shown));
  EXPECT_TRUE(form.LabelStatus->Message().startsWith(QString::fromUtf8("\u201C\xE2\x98\x83\u201D")))
    << form.LabelStatus->Message().toStdString();

  QTest::mouseClick(form.ButtonSave, Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(form.EditName->text(), shown) << "the name read back from the file";
}

TEST_F(KeyboardTest, AfterAddingATalkActionTypingGoesIntoIt)
{
  FormVelnor& form = StartWithPlayer();
  QTest::mouseClick(form.ButtonTalkAdd, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), form.EditName);
  QTest::keyClicks(QApplication::focusWidget(), "Hello");
  const int added = form.ComboTalkAction->ItemIndex();
  EXPECT_EQ(form.Files().Talks().At(added).talk.Text, "Hello");
  EXPECT_EQ(form.ComboTalkAction->Text(), "ZARQ Talk Hello");
  EXPECT_FALSE(form.ComboTalkAction->view()->isVisible());
}

TEST_F(KeyboardTest, ArrowKeysInThePlayerListLoadTheNextActivePlayer)
{
  // Players 1, 2 and 5 exist; the others are not found and are passed over.
  FormVelnor& form = StartWithPlayer();
  const QString names[] = {"^cff0000Red^r Sam", "^b^c00ccffBlue^B Steel", "", "",
                           "^f5^cffff00Flash^F^a80 Gordon"};
  struct Step
  {
    Qt::Key key;
    int to;
  } const steps[] = {
    {Qt::Key_Down, 1}, {Qt::Key_Down, 4}, {Qt::Key_Down, 0}, {Qt::Key_Up, 4},
    {Qt::Key_Left, 1}, {Qt::Key_Right, 4}, {Qt::Key_Right, 0},
  };
  for (const Step& step : steps)
  {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(form.RadioSamPlayer->ItemIndex(), step.to) << step.key;
    EXPECT_EQ(QApplication::focusWidget(), form.RadioSamPlayer->ItemButton(step.to));
    EXPECT_EQ(form.EditName->text(), names[step.to]);
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(KeyboardTest, TheTalkKeyListOpensTwentyRowsHigh)
{
  FormVelnor& form = StartWithPlayer();
  PickList* keys = form.ComboTalkKeys;
  ASSERT_GT(keys->count(), 40);
  keys->setFocus();
  QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* view = keys->view();
  ASSERT_TRUE(view->isVisible());
  const int rows = view->viewport()->height() / view->sizeHintForRow(0);
  EXPECT_GE(rows, 19);
  EXPECT_LE(rows, 20);
  QTest::keyClick(view, Qt::Key_Escape);
}

} // namespace
} // namespace velnor::test

/*
 * Drives the radio group with mouse, key and focus events in a shown window and compares the
 * callbacks it runs. The three callbacks append to one log, so a single string checks which ran,
 * how often and in what order. Tests clear the log after their preparation, so that only the step
 * in question is recorded.
 */
#include "app/widgets/ActiveRadioGroup.h"
#include "tests/app/widgets/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velnor
{
namespace
{

// A window with the group and another widget to come from. The window is
// shown and active, so focus changes send their events.
class RadioGroupTest : public ::testing::Test
{
protected:
  // The focus ends on the other widget, so a test's first click into the group counts as entering
  // it.
  void SetUp() override
  {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(group);
    // The index is read inside the callback, which shows that the group has already changed it
    // when the click runs.
    group->OnClick = [this] { log += "click" + QString::number(group->ItemIndex()) + " "; };
    group->OnEnter = [this] { log += "enter "; };
    group->OnDblClick = [this](int index) { log += "dbl" + QString::number(index) + " "; };
    window.resize(500, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
  }

  // The middle item is inactive, so tests can check that index 1 is skipped or refused between the
  // active 0 and 2.
  void AddPlayers()
  {
    group->AddItem("&1 : Sam");
    group->AddItem("&2 not found", false);
    group->AddItem("&3 : Serious");
  }

  // Clicks the middle of the item's row, away from its circle and text.
  void Click(int index) { QTest::mouseClick(Item(index), Qt::LeftButton); }
  void DoubleClick(int index) { QTest::mouseDClick(Item(index), Qt::LeftButton); }
  QAbstractButton* Item(int index) const { return group->ItemButton(index); }

  QWidget window;
  // The window is the parent of both widgets and deletes them. It must be declared before them,
  // because their initialisers use its address.
  QLineEdit* other = new QLineEdit(&window);
  ActiveRadioGroup* group = new ActiveRadioGroup("Choose player", &window);
  QString log;
};

TEST_F(RadioGroupTest, KeepsItemsWithTheirActiveFlags)
{
  AddPlayers();
  ASSERT_EQ(group->ItemCount(), 3);
  EXPECT_EQ(group->ItemText(1), "&2 not found");
  EXPECT_EQ(Item(0)->text(), "&1 : Sam");
  EXPECT_TRUE(group->ItemActive(0));
  EXPECT_FALSE(group->ItemActive(1));
  EXPECT_FALSE(Item(1)->isEnabled());
  group->SetItemActive(1, true);
  EXPECT_TRUE(group->ItemActive(1));
  EXPECT_TRUE(Item(1)->isEnabled());
  // Index 3 is one past the end: it counts as inactive and has no button, and asking for it is no
  // error.
  EXPECT_FALSE(group->ItemActive(3));
  EXPECT_EQ(group->ItemButton(3), nullptr);
  EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(RadioGroupTest, SelectingFromCodeClicksOnlyWhenTheIndexChanges)
{
  AddPlayers();
  struct Step
  {
    int index;
    int expectedIndex;
    QString expectedLog;
  };
  const Step steps[] = {
    {2, 2, "click2 "},   // from none
    {2, 2, ""},          // the same item: nothing
    {1, 1, "click1 "},   // an inactive item is still selected and clicked
    {-1, -1, "click-1 "},
    {-1, -1, ""},
    {7, 2, "click2 "},   // clamped to the last item
  };
  for (const Step& step : steps)
  {
    // Clearing here makes the log hold this step alone, so an empty string means that no callback
    // ran.
    log.clear();
    group->SetItemIndex(step.index);
    EXPECT_EQ(log, step.expectedLog) << "SetItemIndex(" << step.index << ")";
    EXPECT_EQ(group->ItemIndex(), step.expectedIndex);
    // The buttons must agree with the index: exactly the selected one is checked, and none at -1.
    for (int index = 0; index < group->ItemCount(); ++index)
    {
      EXPECT_EQ(Item(index)->isChecked(), index == step.expectedIndex) << index;
    }
  }
}

// Clearing forgets the selection without a click, and adding the same items again does not bring
// it back. Setting index 2 afterwards is therefore a change and clicks, though 2 was selected
// before.
TEST_F(RadioGroupTest, ClearingItemsLeavesNoSelectionAndRunsNothing)
{
  AddPlayers();
  group->SetItemIndex(2);
  log.clear();
  group->ClearItems();
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(group->ItemCount(), 0);
  AddPlayers();
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_FALSE(Item(2)->isChecked());
  EXPECT_EQ(log, "");
  group->SetItemIndex(2); // the rebuild restores the old index: a change from none
  EXPECT_EQ(log, "click2 ");
}

// The exception reaches the caller of SetItemIndex, but the index and the checked button must both
// be updated by then, or they would disagree afterwards.
TEST_F(RadioGroupTest, StaysConsistentWhenTheClickHandlerThrows)
{
  AddPlayers();
  group->OnClick = [] { throw std::runtime_error("cannot read"); };
  EXPECT_THROW(group->SetItemIndex(2), std::runtime_error);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_TRUE(Item(2)->isChecked());
}

// Three clicks give one log entry: the second meets the item already selected and the third an
// inactive one. "enter" appears once, as the focus then stays in the group.
TEST_F(RadioGroupTest, UserPicksActiveItemsAndClicksOnlyOnAChange)
{
  AddPlayers();
  Click(2);
  Click(2);
  Click(1); // inactive
  EXPECT_EQ(log, "enter click2 ");
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_FALSE(Item(1)->isChecked());
  Click(0);
  EXPECT_EQ(log, "enter click2 click0 ");
}

// The press moves the focus and the release makes the click, so a handler for entering always runs
// before the selection changes.
TEST_F(RadioGroupTest, EnterRunsBeforeTheClickOfTheSameMousePress)
{
  AddPlayers();
  QTest::mousePress(Item(0), Qt::LeftButton);
  EXPECT_EQ(log, "enter ");
  QTest::mouseRelease(Item(0), Qt::LeftButton);
  EXPECT_EQ(log, "enter click0 ");
  Click(2); // moving between its own items is no entering
  EXPECT_EQ(log, "enter click0 click2 ");
}

TEST_F(RadioGroupTest, EnterRunsOnlyWhenTheFocusComesFromAnotherWidget)
{
  AddPlayers();
  group->SetItemIndex(0);
  struct Case
  {
    const char* name;
    Qt::FocusReason reason;
    QString expectedLog;
  };
  const Case cases[] = {
    {"tab", Qt::TabFocusReason, "enter "},
    {"shortcut", Qt::ShortcutFocusReason, "enter "},
    {"dialog closed", Qt::ActiveWindowFocusReason, ""},
    {"menu closed", Qt::PopupFocusReason, ""},
  };
  for (const Case& entry : cases)
  {
    // Each round starts with the focus outside the group. The log is cleared only after that move,
    // so it records just the focus change under test.
    other->setFocus(Qt::OtherFocusReason);
    log.clear();
    Item(0)->setFocus(entry.reason);
    ASSERT_TRUE(Item(0)->hasFocus());
    EXPECT_EQ(log, entry.expectedLog) << entry.name;
  }
}

// When the window becomes active again, Qt gives the focus back to the item that had it. That must
// not look like the user coming from another widget.
TEST_F(RadioGroupTest, ReturningFromAnotherWindowIsNoEntering)
{
  AddPlayers();
  Click(0);
  QWidget dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  log.clear();
  dialog.hide();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(Item(0)->hasFocus());
  EXPECT_EQ(log, "");
}

// Clearing removes the button that has the focus. The focus must stay with the group meanwhile: if
// it went to the other widget, the last click would log "enter" as well.
TEST_F(RadioGroupTest, RebuildingTheFocusedGroupKeepsTheFocusInside)
{
  AddPlayers();
  Click(2);
  log.clear();
  group->ClearItems();
  AddPlayers();
  EXPECT_EQ(log, "");
  EXPECT_TRUE(Item(0)->hasFocus()) << "the first active item takes the focus back";
  Click(2);
  EXPECT_EQ(log, "click2 ");
}

TEST_F(RadioGroupTest, ArrowKeysPickTheNextActiveItem)
{
  AddPlayers();
  group->AddItem("&4 : Stone");
  // As a Windows radio group: all four arrows walk the items in order, skip
  // inactive ones and go round the ends.
  struct Case
  {
    int from;
    Qt::Key key;
    int to;
  } const cases[] = {
    {0, Qt::Key_Down, 2},  {0, Qt::Key_Right, 2}, {2, Qt::Key_Up, 0}, {2, Qt::Key_Left, 0},
    {3, Qt::Key_Down, 0},  {0, Qt::Key_Up, 3},    {3, Qt::Key_Right, 0},
  };
  for (const Case& step : cases)
  {
    // The click puts both selection and focus on the starting item. Whether it logs anything
    // depends on the round before, hence the clear after it.
    Click(step.from);
    log.clear();
    QTest::keyClick(Item(step.from), step.key);
    // For example, Down from 0 passes the inactive 1 and picks 2, and Down from 3 goes round to 0.
    EXPECT_EQ(log, "click" + QString::number(step.to) + " ") << step.from << " " << step.key;
    EXPECT_EQ(group->ItemIndex(), step.to);
    EXPECT_TRUE(Item(step.to)->isChecked());
    EXPECT_TRUE(Item(step.to)->hasFocus());
  }
}

// The walk comes back to the item it started from, which is no change, so no click runs.
TEST_F(RadioGroupTest, ArrowKeysStayOnTheOnlyActiveItem)
{
  group->AddItem("&1 not found", false);
  group->AddItem("&2 : Sam");
  Click(1);
  log.clear();
  QTest::keyClick(Item(1), Qt::Key_Down);
  QTest::keyClick(Item(1), Qt::Key_Up);
  EXPECT_EQ(log, "");
  EXPECT_TRUE(Item(1)->hasFocus());
}

TEST_F(RadioGroupTest, AcceleratorsPickActiveItemsOnly)
{
  AddPlayers();
  QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_3, Qt::AltModifier);
  // A button's shortcut clicks it with a short delay, so the event loop has to run before the
  // index changes. Alt+2 belongs to the inactive item and leaves no trace in the log.
  EXPECT_TRUE(QTest::qWaitFor([this] { return group->ItemIndex() == 2; }));
  EXPECT_EQ(log, "enter click2 ");
}

// The first press and release of a double click already select the item, so the double-click
// handler finds the index set.
TEST_F(RadioGroupTest, DoubleClickPicksTheItemFirst)
{
  AddPlayers();
  DoubleClick(2);
  EXPECT_EQ(log, "enter click2 dbl2 ");
  log.clear();
  DoubleClick(2);
  EXPECT_EQ(log, "dbl2 ") << "already selected: no click";
  log.clear();
  DoubleClick(1);
  EXPECT_EQ(log, "") << "inactive";
}

// Eleven items in two columns make six rows, rounded up: 0 to 5 fill the first column and 6 to 10
// the second. Item 10 thus stands beside item 4.
TEST_F(RadioGroupTest, FillsColumnByColumn)
{
  group->SetColumns(2);
  for (int index = 0; index < 11; ++index)
  {
    group->AddItem(QString::number(index));
  }
  group->resize(425, 177);
  // Places the buttons at once, without waiting for the event loop, so their geometry can be read
  // below.
  group->layout()->activate();
  const auto at = [this](int index) { return Item(index)->geometry().topLeft(); };
  EXPECT_EQ(at(5).x(), at(0).x());
  EXPECT_GT(at(5).y(), at(4).y());
  EXPECT_GT(at(6).x(), at(5).x());
  EXPECT_EQ(at(6).y(), at(0).y());
  EXPECT_EQ(at(10).x(), at(6).x());
  EXPECT_EQ(at(10).y(), at(4).y());
}

} // namespace
} // namespace velnor

/*
 * Holds a paged control and a pick list to one rule: OnChange runs for a choice by the user and
 * not for one from code. Each handler records what its widget reports at that moment, so the
 * recorded values show both how often OnChange ran and that the new choice was already in place. A
 * page test must call Start first, which builds the three pages with or without visible tabs.
 */
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "tests/app/widgets/QtPrinters.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

class PageControlTest : public ::testing::Test
{
protected:
  void Start(bool showTabs)
  {
    pages = new PageControl(showTabs, &window);
    // The letter after the ampersand is the one pressed with Alt to choose the page.
    pages->AddPage("PageMenuSam", "&Serious Sam");
    pages->AddPage("PageMenuQ3", "&Q3 Engine");
    pages->AddPage("PageMenuFiles", "&Files");
    pages->OnChange = [this] { changes.push_back(pages->ActivePageIndex()); };
    window.resize(400, 200);
    pages->resize(400, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  PageControl* pages = nullptr;
  std::vector<int> changes;
};

TEST_F(PageControlTest, ChoosesPagesFromCodeSilently)
{
  Start(true);
  EXPECT_EQ(pages->PageCount(), 3);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(pages->Page(1)->objectName(), "PageMenuQ3");
  EXPECT_EQ(pages->TabButton(2)->objectName(), "PageMenuFilesTab");
  for (int index : {2, 5, -1})
  {
    pages->SetActivePageIndex(index); // out of range: ignored
  }
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_TRUE(pages->Page(2)->isVisible());
  EXPECT_FALSE(pages->Page(0)->isVisible());
  EXPECT_TRUE(pages->TabButton(2)->isChecked());
  EXPECT_FALSE(pages->TabButton(0)->isChecked());
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageControlTest, UserPicksRunOnChangeAfterTheSwitch)
{
  Start(true);
  // The picks that count are the click on tab 1, Right to tab 2 and Alt+S to page 0, hence 1, 2,
  // 0. The repeated click and Right on the last tab record nothing.
  QTest::mouseClick(pages->TabButton(1), Qt::LeftButton);
  QTest::mouseClick(pages->TabButton(1), Qt::LeftButton); // the active tab: no change
  EXPECT_TRUE(pages->TabButton(1)->isChecked());
  QTest::keyClick(pages->TabButton(1), Qt::Key_Right);
  QTest::keyClick(pages->TabButton(2), Qt::Key_Right); // the last tab: no change
  QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  // The shortcut presses the tab with an animated click that ends a little later, so the third
  // change must be waited for.
  ASSERT_TRUE(QTest::qWaitFor([this] { return changes.size() == 3; }));
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(pages->Page(0)->isVisible());
}

TEST_F(PageControlTest, HiddenTabsLeaveTheChoiceToTheCode)
{
  Start(false);
  EXPECT_FALSE(pages->TabButton(0)->isVisible());
  // Alt+F belongs to page 2. While the tabs are hidden it must do nothing, and the wait leaves
  // time for a wrong switch to show.
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  QTest::qWait(150); // longer than a button's animated click
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  pages->SetActivePageIndex(1);
  EXPECT_TRUE(pages->Page(1)->isVisible());
  EXPECT_TRUE(changes.empty());
}

class PickListTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    list.OnChange = [this] { picks.push_back(list.Text()); };
    list.show();
  }

  PickList list;
  std::vector<QString> picks;
};

TEST_F(PickListTest, RefillLeavesNoSelection)
{
  list.SetItems({"no flash", "0", "1"});
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  list.SetItemIndex(2);
  EXPECT_EQ(list.Text(), "1");
  list.SetItems({"None", "X"});
  EXPECT_EQ(list.ItemIndex(), -1);
  // Only indexes 0 and 1 exist now, so 5 leaves the list without a selection.
  list.SetItemIndex(5);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_TRUE(picks.empty()) << "code never runs OnChange";
}

TEST_F(PickListTest, UserPicksRunOnChangeAlsoForTheSameEntry)
{
  list.SetItems({"A", "B", "C"});
  list.SetItemIndex(0);
  QTest::keyClick(&list, Qt::Key_Down);
  ASSERT_EQ(picks, (std::vector<QString>{"B"}));
  list.showPopup();
  QAbstractItemView* view = list.view();
  // The popup must be on screen before the click, which takes its position from the view's layout.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  // Row 1 is B, the entry already chosen. Picking it again still counts, so B is recorded twice.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(picks, (std::vector<QString>{"B", "B"}));
}

} // namespace
} // namespace velnor

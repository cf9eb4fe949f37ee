// The window at its minimum size and at two larger ones, on every page of both
// page controls: no two visible controls overlap, each lies inside its parent
// (and so inside the window), and no caption is cut; the place it is given at
// start, and the place kept in the settings.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "gamefiles/DemoTree.h"
#include "tests/app/window/LayoutFaults.h"
#include "tests/app/window/WindowFixture.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace velnor::test
{
namespace
{

class WindowSizeTest : public WindowTest
{
protected:
  /// Starts on the Serious Sam page of the demo tree with a player loaded, so
  /// the lists are full and the talk group is enabled.
  FormVelnor& StartWithDemoTree()
  {
    const std::string demo = dir.path().string() + "/demo/";
    const DemoGamePaths games = WriteDemoTree(demo);
    WriteSettings(GamePathLines(games) + "LastOpenPath=" + demo + "\r\nLastPage=0\r\n");
    FormVelnor& form = Start();
    QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0),
                      Qt::LeftButton);
    return form;
  }

  /// The faults of every combination of the menu page and the tool page.
  std::vector<std::string> FaultsOnEveryPage(QSize size)
  {
    window->resize(size);
    return test::FaultsOnEveryPage(*window);
  }
};

TEST_F(WindowSizeTest, EveryControlFitsWholeAtTheMinimumAndLargerSizes)
{
  FormVelnor& form = StartWithDemoTree();
  ASSERT_TRUE(Find<QGroupBox>(form, "GroupTalk")->isEnabled())
      << "a player with a controls file is loaded";
  const QSize minimum = form.minimumSize();
  // The window fits a 1024 x 768 screen, and a 1280 x 720 one (1920 x 1080 at
  // 150 %) with a title bar and a desktop panel.
  EXPECT_LE(minimum.width(), 1024);
  EXPECT_LE(minimum.height(), 640);
  for (const QSize size : {minimum, QSize(800, 760), QSize(1920, 1080)})
  {
    const std::vector<std::string> faults = FaultsOnEveryPage(size);
    EXPECT_EQ(form.size(), size);
    EXPECT_TRUE(faults.empty()) << size.width() << " x " << size.height() << ":\n"
                                << Joined(faults);
  }
}

TEST_F(WindowSizeTest, TheWindowCannotBeMadeSmallerThanItsMinimum)
{
  FormVelnor& form = StartWithDemoTree();
  const QSize minimum = form.minimumSize();
  ASSERT_GT(minimum.width(), 400);
  ASSERT_GT(minimum.height(), 400);
  form.resize(400, 400);
  EXPECT_EQ(form.size(), minimum);
  const std::vector<std::string> faults = FaultsOnEveryPage(QSize(400, 400));
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(WindowSizeTest, ExtraRoomGoesToTheListsAndThePreview)
{
  struct Case
  {
    const char* control;
    int menuPage;
    bool wider;
    bool taller;
  };
  const Case cases[] = {
      {"RadioSamPlayer", 0, true, true},   {"ComboDirectory", 2, true, true},
      {"ComboFiles", 2, true, true},       {"MemoInfo", 4, true, true},
      {"EditName", 0, true, false},        {"PanelView", 0, true, false},
      {"ComboTalkAction", 0, true, false}, {"PanelShown", 0, true, false},
      {"ListFindings", 0, true, false},
  };
  FormVelnor& form = StartWithDemoTree();
  const auto sizeOf = [&](const Case& c)
  {
    Find<PageControl>(form, "PageMenu")->SetActivePageIndex(c.menuPage);
    QApplication::sendPostedEvents();
    return Control<QWidget>(c.control)->size();
  };
  const auto gapBelowTalk = [&]
  {
    return Find<NameEdit>(form, "EditName")->geometry().top() -
           Find<QGroupBox>(form, "GroupTalk")->geometry().bottom();
  };

  form.resize(form.minimumSize());
  std::vector<QSize> small;
  for (const Case& c : cases)
  {
    small.push_back(sizeOf(c));
  }
  const int gap = gapBelowTalk();
  QPushButton* exit = Find<QPushButton>(form, "ButtonExit");
  const auto exitBottom = [&] { return exit->mapTo(&form, QPoint(0, exit->height() - 1)).y(); };
  const int exitToBottom = form.height() - exitBottom();

  form.resize(form.minimumSize() + QSize(300, 200));
  for (std::size_t i = 0; i < std::size(cases); ++i)
  {
    const QSize large = sizeOf(cases[i]);
    EXPECT_EQ(large.width() > small[i].width(), cases[i].wider) << cases[i].control;
    EXPECT_EQ(large.height() > small[i].height(), cases[i].taller) << cases[i].control;
  }
  EXPECT_EQ(gapBelowTalk(), gap) << "no gap opens under the talk group";
  EXPECT_EQ(form.height() - exitBottom(), exitToBottom);
}

// The place of the last run comes back when it lies on a screen that is there
// (the offscreen platform's one, 800 x 800); otherwise the window opens at the
// size it asks for, in the middle of the screen.
TEST_F(WindowSizeTest, TheLastPlaceComesBackOnlyWhenItFitsAScreen)
{
  struct Case
  {
    const char* name;
    std::string keys;
    bool restored;
    bool maximized;
  } const cases[] = {
      {"fits", "WindowLeft=30\r\nWindowTop=40\r\nWindowWidth=730\r\nWindowHeight=660\r\n", true,
       false},
      {"maximised",
       "WindowLeft=30\r\nWindowTop=40\r\nWindowWidth=730\r\nWindowHeight=660\r\n"
       "WindowMaximized=1\r\n",
       true, true},
      {"screen gone", "WindowLeft=5000\r\nWindowTop=40\r\nWindowWidth=730\r\nWindowHeight=660\r\n",
       false, false},
      {"larger than the screen",
       "WindowLeft=0\r\nWindowTop=0\r\nWindowWidth=2000\r\nWindowHeight=660\r\nWindowMaximized="
       "1\r\n",
       false, false},
      {"older file", "", false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WriteSettings("LastPage=4\r\n" + c.keys);
    FormVelnor& form = Start();
    const QRect available = form.screen()->availableGeometry();
    EXPECT_EQ(form.isMaximized(), c.maximized);
    EXPECT_TRUE(available.contains(form.frameGeometry()));
    if (c.restored)
    {
      EXPECT_EQ(form.normalGeometry(), QRect(30, 40, 730, 660));
    }
    else
    {
      // Placed before its frame was known, with room kept for a title bar.
      const QSize room = available.size() - QSize(0, FormVelnor::TitleBarAllowance);
      EXPECT_EQ(form.size(), form.sizeHint().boundedTo(room).expandedTo(form.minimumSize()));
      EXPECT_LE(std::abs(form.frameGeometry().center().x() - available.center().x()), 1);
    }
    Close();
  }
}

TEST_F(WindowSizeTest, CloseKeepsThePlaceAndTheMaximisedState)
{
  WriteSettings("LastPage=4\r\n");
  FormVelnor& form = Start();
  const QRect place(20, 30, 740, 650);
  form.setGeometry(place);
  // A shown window moves when the platform says it has.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == place; }));
  Close();
  EXPECT_NE(SettingsFile().find("WindowLeft=20\r\nWindowTop=30\r\nWindowWidth=740\r\n"
                                "WindowHeight=650\r\nWindowMaximized=0\r\n"),
            std::string::npos)
      << SettingsFile();

  FormVelnor& again = Start();
  EXPECT_EQ(again.geometry(), place);
  again.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return again.isMaximized(); }));
  Close();
  EXPECT_NE(SettingsFile().find("WindowLeft=20\r\nWindowTop=30\r\nWindowWidth=740\r\n"
                                "WindowHeight=650\r\nWindowMaximized=1\r\n"),
            std::string::npos)
      << SettingsFile();
}

} // namespace
} // namespace velnor::test

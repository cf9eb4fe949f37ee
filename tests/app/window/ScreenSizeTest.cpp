// The window on a screen of the size and scale VELNOR_TEST_SCREEN gives (see
// ScreenTestMain.cpp): it opens wholly on the screen; at its minimum every
// control is whole; where the screen is too low for every page, the pages
// scroll, and the focus on a page's last control brings it into sight.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/PageControl.h"
#include "tests/app/window/LayoutFaults.h"
#include "tests/app/window/ScreenUnderTest.h"
#include "tests/app/window/WindowFixture.h"

namespace velnor::test
{
namespace
{

class ScreenSizeTest : public WindowTest
{
protected:
  void SetUp() override
  {
    if (!TheScreen().unavailable.empty())
    {
      GTEST_SKIP() << TheScreen().unavailable;
    }
  }

  /// Starts on the Serious Sam page of the demo tree with a player loaded, and
  /// waits until the window shows.
  FormVelnor& StartShown()
  {
    WriteDemoSettings(0);
    FormVelnor& form = Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0),
                      Qt::LeftButton);
    EXPECT_EQ(form.screen()->geometry().size(), TheScreen().Logical());
    return form;
  }

  static std::string Describe(const QRect& rect)
  {
    return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " " +
           std::to_string(rect.width()) + " x " + std::to_string(rect.height());
  }
};

TEST_F(ScreenSizeTest, TheWindowOpensWholeOnTheScreen)
{
  FormVelnor& form = StartShown();
  const QRect available = form.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << Describe(form.frameGeometry()) << " on " << Describe(available);
  const std::vector<std::string> faults = FaultsOnEveryPage(form, form.screen()->geometry());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ScreenSizeTest, AtItsMinimumEveryControlIsWholeAndEveryPageReachable)
{
  FormVelnor& form = StartShown();
  const QRect available = form.screen()->availableGeometry();
  const QSize minimum = form.minimumSize();
  if (TheScreen().Logical().height() >= 720)
  {
    EXPECT_LE(minimum.width(), 1280);
    EXPECT_LE(minimum.height(), 640);
  }
  form.resize(minimum);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == minimum; }));
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << Describe(form.frameGeometry()) << " on " << Describe(available);
  const std::vector<std::string> faults = FaultsOnEveryPage(form, form.screen()->geometry());
  EXPECT_TRUE(faults.empty()) << Joined(faults);

  // The focus moves inside the window only while it is the active one.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  int scrolling = 0;
  for (int index = 0; index < Find<PageControl>(form, "PageMenu")->PageCount(); ++index)
  {
    Find<PageControl>(form, "PageMenu")->SetActivePageIndex(index);
    QApplication::processEvents();
    QWidget* page = Find<PageControl>(form, "PageMenu")->Page(index);
    QWidget* last = nullptr;
    for (QWidget* control : page->findChildren<QWidget*>())
    {
      // What Tab reaches: a control that is off takes no focus.
      const bool takesTab = (control->focusPolicy() & Qt::TabFocus) != 0 && control->isEnabled();
      if (takesTab && control->isVisible() &&
          (last == nullptr || control->mapTo(page, control->rect().bottomLeft()).y() >
                                  last->mapTo(page, last->rect().bottomLeft()).y()))
      {
        last = control;
      }
    }
    ASSERT_NE(last, nullptr) << index;
    last->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(ShownWhole(*last, form))
        << "page " << index << ": " << last->metaObject()->className();
    const auto* scroll = qobject_cast<const QScrollArea*>(page->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    scrolling += scroll->verticalScrollBar()->isVisible() ? 1 : 0;
  }
  // Where the screen is too low for them, the pages scroll: never the window
  // off the screen.
  if (TheScreen().Logical().height() < 640)
  {
    EXPECT_GT(scrolling, 0);
  }
}

} // namespace
} // namespace velnor::test

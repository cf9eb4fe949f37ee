// The window at its minimum size and at two larger ones, on every page of both
// page controls: no two visible controls overlap, each lies inside its parent
// (and so inside the window), and no caption is cut. Every visible widget is
// walked, so a control added later is checked without a change here.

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

#include <iterator>
#include <string>
#include <vector>

#include "tests/app/window/WindowFixture.h"

namespace velnor::test
{
namespace
{

std::string Describe(const QWidget* widget)
{
  if (!widget->objectName().isEmpty())
  {
    return widget->objectName().toStdString();
  }
  std::string name = widget->metaObject()->className();
  return widget->parentWidget() ? name + " in " + Describe(widget->parentWidget()) : name;
}

QRect InWindow(const QWidget* widget, const QWidget* window)
{
  return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// Pairs that lie on each other by design: the Encounter list lies on the top
// edge of the player group (its items are still checked against it).
bool LiesOnByDesign(const QWidget* a, const QWidget* b)
{
  const auto is = [](const QWidget* widget, const char* name)
  { return widget->objectName() == QLatin1String(name); };
  return (is(a, "ComboSamGame") && is(b, "RadioSamPlayer")) ||
         (is(b, "ComboSamGame") && is(a, "RadioSamPlayer"));
}

// A caption shown in a box smaller than the caption needs is cut.
bool CaptionCut(const QWidget* widget)
{
  if (qobject_cast<const QLabel*>(widget) == nullptr &&
      qobject_cast<const QAbstractButton*>(widget) == nullptr)
  {
    return false;
  }
  const QSize needed = widget->minimumSizeHint();
  return widget->width() < needed.width() || widget->height() < needed.height();
}

std::vector<std::string> LayoutFaults(const QWidget& window)
{
  std::vector<const QWidget*> shown;
  for (const QWidget* widget : window.findChildren<QWidget*>())
  {
    // A widget made to have no size (a focus holder) shows nothing.
    if (widget->isVisible() && !widget->isWindow() && !widget->maximumSize().isEmpty())
    {
      shown.push_back(widget);
    }
  }
  std::vector<std::string> faults;
  for (const QWidget* widget : shown)
  {
    if (!widget->parentWidget()->rect().contains(widget->geometry()))
    {
      faults.push_back(Describe(widget) + " sticks out of " + Describe(widget->parentWidget()));
    }
    if (CaptionCut(widget))
    {
      faults.push_back(Describe(widget) + " is too small for its caption");
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
  {
    for (std::size_t j = i + 1; j < shown.size(); ++j)
    {
      const QWidget* a = shown[i];
      const QWidget* b = shown[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a) || LiesOnByDesign(a, b))
      {
        continue;
      }
      if (InWindow(a, &window).intersects(InWindow(b, &window)))
      {
        faults.push_back(Describe(a) + " overlaps " + Describe(b));
      }
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& faults)
{
  std::string text;
  for (const std::string& fault : faults)
  {
    text += fault + "\n";
  }
  return text;
}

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
    QTest::mouseClick(form.RadioSamPlayer->ItemButton(0), Qt::LeftButton);
    return form;
  }

  /// The faults of every combination of the menu page and the tool page.
  std::vector<std::string> FaultsOnEveryPage(QSize size)
  {
    window->resize(size);
    std::vector<std::string> faults;
    for (int menu = 0; menu < window->PageMenu->PageCount(); ++menu)
    {
      for (int tools = 0; tools < window->PageEdit->PageCount(); ++tools)
      {
        window->PageMenu->SetActivePageIndex(menu);
        window->PageEdit->SetActivePageIndex(tools);
        // Layouts of pages just shown settle through posted events.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        for (const std::string& fault : LayoutFaults(*window))
        {
          faults.push_back("page " + std::to_string(menu) + "/" + std::to_string(tools) + ": " +
                           fault);
        }
      }
    }
    return faults;
  }
};

TEST_F(WindowSizeTest, EveryControlFitsWholeAtTheMinimumAndLargerSizes)
{
  FormVelnor& form = StartWithDemoTree();
  ASSERT_TRUE(form.GroupTalk->isEnabled()) << "a player with a controls file is loaded";
  const QSize minimum = form.minimumSize();
  // The window fits a 1024 x 768 screen with its frame and a desktop panel.
  EXPECT_LE(minimum.width(), 1024);
  EXPECT_LE(minimum.height(), 700);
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
    form.PageMenu->SetActivePageIndex(c.menuPage);
    QApplication::sendPostedEvents();
    return Control<QWidget>(c.control)->size();
  };
  const auto gapBelowTalk = [&]
  { return form.EditName->geometry().top() - form.GroupTalk->geometry().bottom(); };

  form.resize(form.minimumSize());
  std::vector<QSize> small;
  for (const Case& c : cases)
  {
    small.push_back(sizeOf(c));
  }
  const int gap = gapBelowTalk();
  const int exitToBottom = form.height() - form.ButtonExit->geometry().bottom();

  form.resize(form.minimumSize() + QSize(300, 200));
  for (std::size_t i = 0; i < std::size(cases); ++i)
  {
    const QSize large = sizeOf(cases[i]);
    EXPECT_EQ(large.width() > small[i].width(), cases[i].wider) << cases[i].control;
    EXPECT_EQ(large.height() > small[i].height(), cases[i].taller) << cases[i].control;
  }
  EXPECT_EQ(gapBelowTalk(), gap) << "no gap opens under the talk group";
  EXPECT_EQ(form.height() - form.ButtonExit->geometry().bottom(), exitToBottom);
}

} // namespace
} // namespace velnor::test

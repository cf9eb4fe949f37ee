#include "tests/app/window/LayoutFaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>

#include "app/FormVelnor.h"
#include "app/widgets/PageControl.h"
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

// The page a scroll area shows: it may reach past the area's viewport.
bool IsScrolledPage(const QWidget* widget)
{
  const QWidget* viewport = widget->parentWidget();
  const auto* scroll =
      viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
  return scroll != nullptr && scroll->widget() == widget;
}

// The part of the widget that shows, in window coordinates: its rectangle cut
// to the viewport of every scroll area it lies in.
QRect ShownInWindow(const QWidget* widget, const QWidget* window)
{
  QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
  for (const QWidget* above = widget; above != window; above = above->parentWidget())
  {
    if (IsScrolledPage(above))
    {
      const QWidget* viewport = above->parentWidget();
      shown &= QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    }
  }
  return shown;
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

std::vector<const QWidget*> ShownControls(const QWidget& window)
{
  std::vector<const QWidget*> shown;
  for (const QWidget* widget : window.findChildren<QWidget*>())
  {
    // A widget made to have no size (a focus holder) shows nothing, nor does
    // one scrolled out of sight.
    if (widget->isVisible() && !widget->isWindow() && !widget->maximumSize().isEmpty() &&
        !ShownInWindow(widget, &window).isEmpty())
    {
      shown.push_back(widget);
    }
  }
  return shown;
}

} // namespace

std::vector<std::string> LayoutFaults(const QWidget& window)
{
  const std::vector<const QWidget*> shown = ShownControls(window);
  std::vector<std::string> faults;
  for (const QWidget* widget : shown)
  {
    if (!IsScrolledPage(widget) && !widget->parentWidget()->rect().contains(widget->geometry()))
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
      if (ShownInWindow(a, &window).intersects(ShownInWindow(b, &window)))
      {
        faults.push_back(Describe(a) + " overlaps " + Describe(b));
      }
    }
  }
  return faults;
}

bool ShownWhole(const QWidget& widget, const QWidget& window)
{
  return ShownInWindow(&widget, &window).size() == widget.size();
}

std::vector<std::string> ControlsOutside(const QWidget& window, const QRect& area)
{
  std::vector<std::string> outside;
  for (const QWidget* widget : ShownControls(window))
  {
    const QRect shown = ShownInWindow(widget, &window).translated(window.mapToGlobal(QPoint(0, 0)));
    if (!area.contains(shown))
    {
      outside.push_back(Describe(widget) + " lies outside the screen");
    }
  }
  return outside;
}

std::vector<std::string> FaultsOnEveryPage(FormVelnor& window,
                                           const std::optional<QRect>& screenArea)
{
  std::vector<std::string> faults;
  for (int menu = 0; menu < Find<PageControl>(window, "PageMenu")->PageCount(); ++menu)
  {
    for (int tools = 0; tools < Find<PageControl>(window, "PageEdit")->PageCount(); ++tools)
    {
      Find<PageControl>(window, "PageMenu")->SetActivePageIndex(menu);
      Find<PageControl>(window, "PageEdit")->SetActivePageIndex(tools);
      // Layouts of pages just shown settle through posted events.
      QApplication::sendPostedEvents();
      QApplication::processEvents();
      std::vector<std::string> found = LayoutFaults(window);
      if (screenArea)
      {
        for (std::string& outside : ControlsOutside(window, *screenArea))
        {
          found.push_back(std::move(outside));
        }
      }
      for (const std::string& fault : found)
      {
        faults.push_back("page " + std::to_string(menu) + "/" + std::to_string(tools) + ": " +
                         fault);
      }
    }
  }
  Find<PageControl>(window, "PageMenu")->SetActivePageIndex(0);
  Find<PageControl>(window, "PageEdit")->SetActivePageIndex(0);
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

} // namespace velnor::test

#pragma once

// What a user would see wrong with the window's layout at its present size and
// page: a visible control that sticks out of its parent, two that overlap, a
// caption cut short. Every visible widget is walked, so a control added later
// is checked without a change here. A page that scrolls may reach past its
// scroll area; its controls are checked where they show.

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace velnor
{
class FormVelnor;
}

namespace velnor::test
{

/// One line a fault, naming the controls by their object names.
std::vector<std::string> LayoutFaults(const QWidget& window);

/// Whether all of the widget shows in the window: no part of it scrolled away.
bool ShownWhole(const QWidget& widget, const QWidget& window);

/// The visible controls that do not lie wholly inside the rectangle, given in
/// global coordinates (a screen's geometry, say); scrolled-away parts aside.
std::vector<std::string> ControlsOutside(const QWidget& window, const QRect& area);

/// The layout faults on every pair of a menu page and a tool page at the
/// window's present size, each line beginning with the pages; with a screen
/// area, also the controls that lie outside it. Leaves the first pages shown.
std::vector<std::string> FaultsOnEveryPage(FormVelnor& window,
                                           const std::optional<QRect>& screenArea = {});

/// The faults one a line.
std::string Joined(const std::vector<std::string>& faults);

} // namespace velnor::test

#pragma once

// Velnor's own icon, for the window's title bar and the task bar.

#include <QIcon>

namespace velnor
{

/// The sizes a title bar and a task bar ask for, up to twice the usual scale.
/// The larger ones (128 and 256 pixels) are for launchers, which take them
/// from the installed icon theme or, on Windows, from the program file: the
/// window does not decode them at every start.
inline constexpr int AppIconSizes[] = {16, 32, 48, 64};

/// The icon in each of those sizes as drawn for it, from the program's
/// resources, so that the system never has to scale a small one up.
QIcon AppIcon();

} // namespace velnor

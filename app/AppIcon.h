#pragma once

// Velnor's own icon, for the window's title bar and the task bar.

#include <QIcon>

namespace velnor
{

/// The icon in every size drawn for it (16 to 256 pixels), from the program's
/// resources, so that the system never has to scale a small one up.
QIcon AppIcon();

} // namespace velnor

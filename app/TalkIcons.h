#pragma once

// The pictures of the two talk-action buttons: a speech bubble with a green
// plus ("Add new Action") or a red cross ("Remove Action"), drawn in code in
// the flat 16-pixel style of the window, also at twice the size for screens
// that scale.

#include <QIcon>

namespace velnor
{

QIcon AddTalkIcon();
QIcon RemoveTalkIcon();

} // namespace velnor

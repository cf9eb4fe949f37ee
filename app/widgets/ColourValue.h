#pragma once

// Colour values of the widgets: a TColor has red in its low byte, the reverse
// of QRgb, so it never goes into QColor(QRgb).

#include <QColor>

#include "markup/Markup.h"

namespace velnor::widgets
{

/// The colour of the low 24 bits; the top byte is ignored.
QColor QColorOf(TColor colour);

/// The TColor of a QColor, top byte 0.
TColor TColorOf(const QColor& colour);

} // namespace velnor::widgets

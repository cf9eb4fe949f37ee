#pragma once

// Colours that signal something (a refusal, a count over its limit), made from
// the palette in use so that they stay readable in a light and a dark one: the
// signal colour is mixed towards the palette's text colour until it stands out
// from the background as well as text must.

#include <QColor>
#include <QPalette>

namespace velnor
{

/// The contrast ratio of two colours by their relative luminance (WCAG 2):
/// from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

/// The least contrast of readable text.
inline constexpr double ReadableContrast = 4.5;

/// The wanted colour mixed towards the text colour, a little at a time, until
/// its contrast to the background is at least ReadableContrast; the text
/// colour when no mix gets there.
QColor Readable(const QColor& wanted, const QColor& text, const QColor& background);

/// A refusal's red and a warning's orange, readable as text on the palette's
/// window background.
QColor RefusalColour(const QPalette& palette);
QColor WarningColour(const QPalette& palette);

} // namespace velnor

#pragma once

// The name a player knows a colour by, for the tooltips of the palette.

#include <QString>

#include "markup/Markup.h"

namespace velnor
{

/// "red", "dark grey" and the like for the colours of the games' palettes;
/// "#rrggbb" for any other.
QString ColourName(TColor colour);

} // namespace velnor

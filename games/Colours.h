#pragma once

// The colour codes of the Quake III engine games, one set for each way their
// clients read them (the table of games points each game at one).

#include "markup/ColourCodes.h"

namespace velnor
{

/// id's rule, as in Quake III Arena, Team Arena and Return to Castle
/// Wolfenstein: a caret and any byte but a caret; colour (byte - '0') & 7; the
/// tools offer ^0 to ^9, the last two repeating the first two.
extern const ColourCodes Quake3Colours;

/// ioquake3's own game code: only a letter or a digit after the caret makes a code.
extern const ColourCodes IoQuake3Colours;

/// OpenArena: only ^0 to ^8; ^8 is orange.
extern const ColourCodes OpenArenaColours;

/// Enemy Territory: id's rule over 32 colours, (byte - '0') & 31; ^* goes
/// back to white.
extern const ColourCodes EnemyTerritoryColours;

/// ET: Legacy: the 32 colours; a caret and any printable byte but a caret or a
/// blank, or any byte of 0x80 and above; ^* goes back to white. Its text is
/// UTF-8.
extern const ColourCodes EtLegacyColours;

/// Urban Terror: only ^0 to ^9, ten colours.
extern const ColourCodes UrbanTerrorColours;

} // namespace velnor

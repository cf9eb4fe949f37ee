#pragma once

// How the clients of one Quake III engine game read its colour codes: which
// byte after a caret makes a code, the colour that code selects, and the codes
// the palette tools offer. The games differ in all three (eight colours for
// Quake III Arena, nine for OpenArena, ten for Urban Terror, thirty-two for
// Enemy Territory); the table of games holds one of these for each game.

#include "markup/Markup.h"

#include <optional>
#include <span>
#include <string_view>

namespace velnor
{

/// A colour of a game's palette with the name a player knows it by.
struct NamedColour
{
  TColor colour;
  std::string_view name;
};

struct ColourCodes
{
  /// The colours by colour number.
  std::span<const NamedColour> palette;

  /// The colour number that a caret followed by this byte selects, or -1 when
  /// the two bytes are no colour code (then the caret is drawn as a character
  /// and the byte after it is looked at afresh).
  int (*colourNumber)(unsigned char byte);

  /// The bytes the palette tools put after a caret, one panel each, in order.
  std::string_view toolCodes;

  /// The colour number of text before any code (white in every game).
  int startNumber;
};

/// The colour of the code "^" + byte, or nothing when it is no code.
std::optional<TColor> CodeColour(const ColourCodes& codes, unsigned char byte);

} // namespace velnor

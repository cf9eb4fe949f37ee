#pragma once

// A colour gradient across a name: two or more colours (stops) spread evenly
// from the first letter to the last and mixed in OKLab between neighbours, the
// presets a player picks from, and the colours a player may name.

#include "games/Games.h"
#include "markup/Markup.h"
#include "studio/Oklab.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velnor
{

/// The first stop is the colour of the first letter, the last stop that of the
/// last letter, the others stand at even steps between. One stop colours every
/// letter alike.
struct Gradient
{
  std::vector<TColor> stops;
};

/// The colour at fraction t of the way (0 the first letter, 1 the last),
/// mixed in OKLab between the two stops around it. A stop itself comes back
/// exactly (FromOklab of it is the stop). Needs at least one stop.
Oklab GradientAt(const Gradient& gradient, double t);

/// Where letter index (0-based) of count letters stands: index / (count - 1),
/// and 0 for a single letter.
double LetterFraction(std::size_t index, std::size_t count);

enum class GradientPreset
{
  Rainbow, // around the hue circle: red, yellow, green, cyan, blue, magenta
  Fire,    // dark red, red, orange, pale yellow
  Ice,     // white, pale blue, blue
  Palette, // the game's own colours in the order of their codes
};

struct PresetInfo
{
  GradientPreset preset;
  std::string_view name; // on the command line: "rainbow"
};

/// Every preset, in the order of the enum.
std::span<const PresetInfo> AllPresets();

/// The preset of a name as AllPresets spells it, or nothing.
std::optional<GradientPreset> PresetOfName(std::string_view name);

/// The stops of a preset for a game. Palette: the colours of the game's palette
/// in the order of the codes its tools offer, each colour once, black (colour
/// number 0) only when allowed; nothing for a game without a palette of its
/// own (Serious Sam, whose tags take any colour).
std::optional<Gradient> PresetGradient(GradientPreset preset, Game game, bool allowBlack);

/// A colour as a player writes it: six hexadecimal digits rrggbb, red first as
/// Sam markup writes them (either case), or, for a game with a palette, the
/// name of one of its colours ("red", "light grey"; A to Z in either case).
/// Nothing for anything else.
std::optional<TColor> ParseGradientColour(std::string_view text, Game game);

} // namespace velnor

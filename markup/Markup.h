#pragma once

// The two name markups: Sam markup ("^" and a tag letter with a fixed number of
// argument characters) and Q3 colour codes ("^" and one byte, read by each
// game's rule: markup/ColourCodes.h). Positions are
// 1-based; a "from" below 1 counts as 1. The reading routines never raise: a
// malformed, short or foreign argument gives -1 and each caller has its fallback.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velnor
{

/// A colour: red in the lowest byte, then green, then blue. -1 (all bits set)
/// is the error result of HexToColor and is passed on unchanged.
using TColor = std::int32_t;

/// The ten colours of Quake III Arena's codes ^0 to ^9; the last two repeat the first two.
extern const std::array<TColor, 10> Q3Palette;

/// Number of characters a Sam tag takes, the caret included, from its letter
/// alone: "c" 8, "a" 4, "f" 3, every other letter 2. The renderer and StripTags
/// both scan with these lengths.
int SamTagLength(char letter);

/// The six characters at from..from+5 read as rrggbb, with red in the low byte
/// of the result; -1 when fewer than six stand there or one is no hex digit.
TColor HexToColor(std::string_view text, int from);

/// The two characters at from, from+1 read as a hexadecimal number (0..255); -1
/// when fewer than two stand there or either is no hex digit.
int HexByteAt(std::string_view text, int from);

/// The count characters at from read as a decimal number of digits only; -1
/// when fewer stand there or one is no digit.
int DecimalAt(std::string_view text, int from, int count);

/// The text with "0" put in front until it is width characters long; never shortened.
std::string PadZeros(std::string_view text, int width);

/// The visible characters of the text under the Sam tag lengths.
std::string StripTags(std::string_view text);

/// The rrggbb text of a colour: upper-case hex, at least six digits.
std::string ColorToHex(TColor color);

} // namespace velnor

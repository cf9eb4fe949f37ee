#pragma once

// Texts are single-byte strings, never decoded. Case folding touches only the
// letters A to Z; every other byte must match exactly.

#include <string>
#include <string_view>

namespace velnor
{

/// The byte with A to Z turned into a to z; any other byte unchanged.
char FoldCase(char c);

/// A copy of the text with A to Z turned into a to z.
std::string FoldCase(std::string_view text);

/// True when both texts are equal once A to Z are folded on both sides.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other byte.
int HexDigitValue(char c);

/// True when the text begins with the prefix, A to Z folded on both sides.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// True when the text holds a CR, LF or zero byte, any of which would split a
/// line it is written into.
bool HoldsLineBreakOrZero(std::string_view text);

} // namespace velnor

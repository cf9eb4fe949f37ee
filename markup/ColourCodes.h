#pragma once

// How the clients of one Quake III engine game read its colour codes: which
// byte after a caret makes a code, the colour that code selects, and the codes
// the palette tools offer. The games differ in all three (eight colours for
// Quake III Arena, nine for OpenArena, ten for Urban Terror, thirty-two for
// Enemy Territory); the table of games holds one of these for each game.

#include "markup/CodePage.h"
#include "markup/Markup.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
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

  /// The game's text is UTF-8: a byte 0xC2 to 0xF4 and the 1 to 3 bytes after
  /// it are one character whatever they are (a caret among them makes no
  /// code), as its clients draw it. Otherwise every byte is a character.
  bool utf8 = false;
};

/// How the game's names hold their characters.
inline TextEncoding EncodingOf(const ColourCodes& codes)
{
  return codes.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

/// The colour of the code "^" + byte, or nothing when it is no code.
std::optional<TColor> CodeColour(const ColourCodes& codes, unsigned char byte);

/// The colour of the code that the caret at the 0-based index i begins, or
/// nothing when no caret stands there or it makes no code with the byte after
/// it (a caret at the end makes none).
std::optional<TColor> CodeAt(const ColourCodes& codes, std::string_view text, std::size_t i);

/// The colour of text before any code.
TColor StartColour(const ColourCodes& codes);

/// The bytes of the character that begins at the 0-based index i (no code
/// begins there): 1, or for a game whose text is UTF-8 the length of the
/// sequence a lead byte begins, cut at the end of the text.
std::size_t CharacterSize(const ColourCodes& codes, std::string_view text, std::size_t i);

/// True when the last character of the text, as the game draws it, is a
/// UTF-8 sequence cut short by the end (the game reads on past the end).
bool EndsInsideCharacter(const ColourCodes& codes, std::string_view text);

/// The text as the game draws its characters: every code taken out, a caret
/// that makes no code left in ("^^x" keeps the first caret, then "^x" is a
/// code under id's rule).
std::string StripQ3Codes(std::string_view text, const ColourCodes& codes);

/// The characters the game draws of the text: StripQ3Codes counted by
/// CharacterSize.
std::size_t DrawnCharacters(std::string_view text, const ColourCodes& codes);

} // namespace velnor

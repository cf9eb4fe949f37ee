/*
 * Splits a game's text into colour codes and drawn characters by the rules of the ColourCodes
 * passed in. CodeAt recognises a code through CodeColour. EachCharacter steps over codes and hands
 * each other character to a callback, which the stripping, counting and cut-off routines supply.
 */
#include "markup/ColourCodes.h"

#include <algorithm>

namespace velnor
{

std::optional<TColor> CodeColour(const ColourCodes& codes, unsigned char byte)
{
  const int number = codes.colourNumber(byte);
  // A number past the palette's end is no code either, so its caret is drawn.
  if (number < 0 || static_cast<std::size_t>(number) >= codes.palette.size())
  {
    return std::nullopt;
  }
  return codes.palette[static_cast<std::size_t>(number)].colour;
}

std::optional<TColor> CodeAt(const ColourCodes& codes, std::string_view text, std::size_t i)
{
  if (i + 1 >= text.size() || text[i] != '^')
  {
    return std::nullopt;
  }
  return CodeColour(codes, static_cast<unsigned char>(text[i + 1]));
}

TColor StartColour(const ColourCodes& codes)
{
  // Indexes directly, so startNumber must lie within the palette.
  return codes.palette[static_cast<std::size_t>(codes.startNumber)].colour;
}

namespace
{

// The bytes of the character a byte begins, the whole of a UTF-8 sequence.
std::size_t WholeSize(const ColourCodes& codes, char byte)
{
  const auto lead = static_cast<unsigned char>(byte);
  if (!codes.utf8)
  {
    return 1;
  }
  // Bytes 80 to C1 and F5 to FF hex begin no sequence and count as one character.
  return lead >= 0xC2 && lead <= 0xDF   ? 2
         : lead >= 0xE0 && lead <= 0xEF ? 3
         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                        : 1;
}

// Calls drawn(i, size) for each character the game draws, in order, and
// returns the bytes the last one wanted beyond the end of the text.
template <typename Drawn>
std::size_t EachCharacter(const ColourCodes& codes, std::string_view text, Drawn drawn)
{
  std::size_t i = 0;
  std::size_t missing = 0;
  while (i < text.size())
  {
    if (CodeAt(codes, text, i))
    {
      i += 2;
      continue;
    }
    const std::size_t size = CharacterSize(codes, text, i);
    // Overwritten each time, so the last character's shortfall remains: a UTF-8 text ending in E2
    // 82 wants 3 bytes, has 2 and leaves 1.
    missing = WholeSize(codes, text[i]) - size;
    drawn(i, size);
    i += size;
  }
  return missing;
}

} // namespace

std::size_t CharacterSize(const ColourCodes& codes, std::string_view text, std::size_t i)
{
  // With i below text.size() this is at least 1, so EachCharacter always advances.
  return std::min(WholeSize(codes, text[i]), text.size() - i);
}

bool EndsInsideCharacter(const ColourCodes& codes, std::string_view text)
{
  return EachCharacter(codes, text, [](std::size_t, std::size_t) {}) > 0;
}

std::string StripQ3Codes(std::string_view text, const ColourCodes& codes)
{
  std::string drawn;
  EachCharacter(codes, text,
                [&](std::size_t i, std::size_t size) { drawn.append(text.substr(i, size)); });
  return drawn;
}

std::size_t DrawnCharacters(std::string_view text, const ColourCodes& codes)
{
  std::size_t count = 0;
  EachCharacter(codes, text, [&](std::size_t, std::size_t) { ++count; });
  return count;
}

} // namespace velnor

#pragma once

// Texts are bytes; a window or a Windows command line holds characters. One
// fixed Windows-1252 table maps every byte to exactly one character and back.
// The five unassigned bytes map to the C1 controls of the same value.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velnor
{

/// How a game's names hold their characters: one byte each in the fixed table
/// (most games), or UTF-8 (ET: Legacy; markup/ColourCodes.h says which).
enum class TextEncoding
{
  Windows1252,
  Utf8,
};

/// The length of the well-formed UTF-8 sequence at the 0-based index i, with
/// its character; 0 for a malformed one (IsUtf8's rules).
std::size_t Utf8SequenceAt(std::string_view utf8, std::size_t i, char32_t& character);

/// The character of the byte.
char16_t CharacterOfByte(unsigned char byte);

/// The byte of the character; a character outside the table becomes "?".
char ByteOfCharacter(char32_t character);

/// The bytes of the characters of a UTF-8 text; a character outside the table,
/// and every byte of a malformed sequence, becomes "?".
std::string BytesOfUtf8(std::string_view utf8);

/// Whether the text is well-formed UTF-8 (no overlong form, surrogate or
/// code point above U+10FFFF).
bool IsUtf8(std::string_view text);

/// The first character of a well-formed UTF-8 text that the table lacks;
/// nothing when the table has them all.
std::optional<char32_t> FirstCharacterOutsideTable(std::string_view utf8);

/// The UTF-8 text of the bytes' characters.
std::string Utf8OfBytes(std::string_view bytes);

/// The UTF-8 form of one character.
std::string Utf8OfCharacter(char32_t character);

} // namespace velnor

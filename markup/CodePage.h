#pragma once

// Texts are bytes; a window or a Windows command line holds characters. One
// fixed Windows-1252 table maps every byte to exactly one character and back.
// The five unassigned bytes map to the C1 controls of the same value.

#include <string>
#include <string_view>

namespace velnor
{

/// The character of the byte.
char16_t CharacterOfByte(unsigned char byte);

/// The byte of the character; a character outside the table becomes "?".
char ByteOfCharacter(char32_t character);

/// The bytes of the characters of a UTF-8 text; a character outside the table,
/// and every byte of a malformed sequence, becomes "?".
std::string BytesOfUtf8(std::string_view utf8);

} // namespace velnor

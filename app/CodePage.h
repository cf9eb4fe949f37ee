#pragma once

// Texts are bytes; Qt shows characters. The fixed table of markup/CodePage.h
// maps every byte to exactly one character and back, so positions in an edit
// are byte positions. A game whose names are UTF-8 (ET: Legacy) shows each
// well-formed sequence as its character and every other byte as a character
// of its own (U+DC80 to U+DCFF, drawn as a box), so its bytes come back
// unchanged; positions in its edit are then positions of Qt's text.

#include <QString>

#include "markup/CodePage.h"

#include <string>
#include <string_view>

namespace velnor
{

/// Every byte as its Windows-1252 character.
QString BytesToQString(std::string_view bytes);

/// Every character back to its byte; a character outside the table becomes "?".
std::string QStringToBytes(const QString& text);

/// The bytes' characters in the encoding.
QString BytesToQString(std::string_view bytes, TextEncoding encoding);

/// The characters' bytes in the encoding.
std::string QStringToBytes(const QString& text, TextEncoding encoding);

/// The bytes that the first position characters of the text take in the encoding.
std::size_t BytePosition(const QString& text, int position, TextEncoding encoding);

/// The position in the text of the character that begins at the byte (the
/// text's length at or past its end).
int CharacterPosition(const QString& text, std::size_t byte, TextEncoding encoding);

} // namespace velnor

#pragma once

// Texts are bytes; Qt shows characters. The fixed table of markup/CodePage.h
// maps every byte to exactly one character and back, so positions in an edit
// are byte positions.

#include <QString>

#include <string>
#include <string_view>

namespace velnor
{

/// Every byte as its Windows-1252 character.
QString BytesToQString(std::string_view bytes);

/// Every character back to its byte; a character outside the table becomes "?".
std::string QStringToBytes(const QString& text);

} // namespace velnor

#pragma once

// Texts are bytes; Qt shows characters. One fixed Windows-1252 table maps every
// byte to exactly one character and back, so positions in an edit are byte
// positions. The five unassigned bytes map to the C1 controls of the same value.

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

#pragma once

// UTF-8 to UTF-16 and back for the wide-character calls of Windows. Invalid
// sequences become U+FFFD, as the system converts them.

#include <string>
#include <string_view>

namespace velnor
{

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

} // namespace velnor

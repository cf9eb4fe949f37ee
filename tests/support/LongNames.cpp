/*
 * Builds names by repeating short pieces until they hold at least LongNameLength bytes, then cuts
 * them to exactly that length.
 */
#include "tests/support/LongNames.h"

#include <array>
#include <string_view>

namespace velnor::test
{

std::string LongMarkedUpName(bool q3Dialect)
{
  constexpr std::array<std::string_view, 8> samTags = {"^cff8000", "^b", "^f4", "^a80",
                                                       "^i",       "^B", "^r",  "^c00ffcc"};
  constexpr std::array<std::string_view, 8> q3Codes = {"^1", "^2", "^3", "^7",
                                                       "^4", "^5", "^x", "^9"};
  const auto& tags = q3Dialect ? q3Codes : samTags;
  std::string name;
  for (std::size_t i = 0; name.size() < LongNameLength; ++i)
  {
    name += tags[i % tags.size()];
    name += "Sam";
  }
  // A round of the eight Sam pieces takes 55 bytes, so four rounds and five more pieces make 254
  // and the cut leaves a lone caret at the end. Q3 pieces take 5 bytes each, so 51 of them fit
  // exactly.
  name.resize(LongNameLength);
  return name;
}

std::string LongPlainName()
{
  const std::string_view characters =
      "Serious Sam fj!?WM{|}~ 0123456789 \xC0\xC9\xD6\xDF\xE0\xE9\xF6\xFF"
      "Quake@#$%&*()[]<>/\\ Netricsa";
  std::string name;
  while (name.size() < LongNameLength)
  {
    name += characters;
  }
  name.resize(LongNameLength);
  return name;
}

} // namespace velnor::test

/*
 * Compares and classifies single bytes by fixed ranges, without a locale: the comparisons fold
 * both sides through the one-byte FoldCase, and the prefix test becomes an equality test on a cut
 * of equal length.
 */
#include "markup/Text.h"

#include <algorithm>

namespace velnor
{

char FoldCase(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldCase(std::string_view text)
{
  std::string folded(text);
  for (char& c : folded)
  {
    c = FoldCase(c);
  }
  return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

int HexDigitValue(char c)
{
  if (c >= '0' && c <= '9')
  {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f')
  {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F')
  {
    return c - 'A' + 10;
  }
  return -1;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool HoldsLineBreakOrZero(std::string_view text)
{
  // The explicit length 3 keeps the zero byte in the set; without it the view would end there and
  // hold just CR and LF.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace velnor

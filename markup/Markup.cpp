#include "markup/Markup.h"

#include "markup/Text.h"

#include <algorithm>
#include <cstdint>

namespace velnor
{

const std::array<TColor, 10> Q3Palette = {
  0,        // black
  255,      // red
  65280,    // green
  65535,    // yellow
  16711680, // blue
  16776960, // cyan
  16711935, // magenta
  16777215, // white
  0,        // black
  255,      // red
};

namespace
{

// The count characters starting at the 1-based position from (below 1 counts
// as 1), or an empty view when fewer than count stand there.
std::string_view CharactersAt(std::string_view text, int from, int count)
{
  const std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
  const std::size_t length = static_cast<std::size_t>(count);
  if (count <= 0 || start + length > text.size())
  {
    return {};
  }
  return text.substr(start, length);
}

// The characters read as a number in the given base; -1 on an empty view or a
// character that is no digit of that base.
std::int64_t NumberIn(std::string_view digits, int base)
{
  if (digits.empty())
  {
    return -1;
  }
  std::int64_t value = 0;
  for (char c : digits)
  {
    const int digit = HexDigitValue(c);
    if (digit < 0 || digit >= base)
    {
      return -1;
    }
    value = value * base + digit;
    if (value > INT32_MAX)
    {
      return -1;
    }
  }
  return value;
}

// Exchanges the lowest and third-lowest bytes, which turns rrggbb read as one
// number into a colour and back.
std::uint32_t SwapRedAndBlue(std::uint32_t value)
{
  return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

} // namespace

int SamTagLength(char letter)
{
  switch (letter)
  {
  case 'c':
    return 8;
  case 'a':
    return 4;
  case 'f':
    return 3;
  default:
    return 2;
  }
}

TColor HexToColor(std::string_view text, int from)
{
  const std::int64_t value = NumberIn(CharactersAt(text, from, 6), 16);
  if (value < 0)
  {
    return -1;
  }
  return static_cast<TColor>(SwapRedAndBlue(static_cast<std::uint32_t>(value)));
}

int HexByteAt(std::string_view text, int from)
{
  return static_cast<int>(NumberIn(CharactersAt(text, from, 2), 16));
}

int DecimalAt(std::string_view text, int from, int count)
{
  return static_cast<int>(NumberIn(CharactersAt(text, from, count), 10));
}

std::string PadZeros(std::string_view text, int width)
{
  const std::size_t wanted = static_cast<std::size_t>(std::max(width, 0));
  std::string padded;
  if (text.size() < wanted)
  {
    padded.assign(wanted - text.size(), '0');
  }
  padded += text;
  return padded;
}

std::string StripTags(std::string_view text)
{
  std::string visible;
  std::size_t i = 0;
  while (i < text.size())
  {
    if (text[i] != '^')
    {
      visible += text[i];
      ++i;
    }
    else
    {
      const char letter = i + 1 < text.size() ? text[i + 1] : '\0';
      i += static_cast<std::size_t>(SamTagLength(letter));
    }
  }
  return visible;
}

std::string ColorToHex(TColor color)
{
  static const char digits[] = "0123456789ABCDEF";
  std::uint32_t value = SwapRedAndBlue(static_cast<std::uint32_t>(color));
  std::string hex;
  while (value != 0 || hex.size() < 6)
  {
    hex.insert(hex.begin(), digits[value & 0xFu]);
    value >>= 4;
  }
  return hex;
}

} // namespace velnor

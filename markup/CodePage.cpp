#include "markup/CodePage.h"

#include <array>

namespace velnor
{

namespace
{

// Characters of the bytes 80 to 9F hex; the rest of the table is Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
  0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
  0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
  0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length of the sequence a UTF-8 lead byte starts and the bits it carries;
// zero for a byte that cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits)
{
  if (lead < 0x80)
  {
    bits = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF)
  {
    bits = lead & 0x1Fu;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF)
  {
    bits = lead & 0x0Fu;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4)
  {
    bits = lead & 0x07u;
    return 4;
  }
  return 0;
}

} // namespace

char16_t CharacterOfByte(unsigned char byte)
{
  return (byte >= 0x80 && byte <= 0x9F) ? HighControls[byte - 0x80u] : char16_t{byte};
}

char ByteOfCharacter(char32_t character)
{
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
  {
    return static_cast<char>(character);
  }
  for (std::size_t i = 0; i < HighControls.size(); ++i)
  {
    if (HighControls[i] == character)
    {
      return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

std::string BytesOfUtf8(std::string_view utf8)
{
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();)
  {
    char32_t character = 0;
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]), character);
    int taken = 1;
    while (taken < length && i + taken < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + taken]) & 0xC0u) == 0x80)
    {
      character = character << 6 | (static_cast<unsigned char>(utf8[i + taken]) & 0x3Fu);
      ++taken;
    }
    // Overlong forms of three and four bytes and surrogates are malformed too.
    const bool whole = length != 0 && taken == length &&
                       !(length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF))) &&
                       !(length == 4 && (character < 0x10000 || character > 0x10FFFF));
    bytes += whole ? ByteOfCharacter(character) : '?';
    i += whole ? static_cast<std::size_t>(length) : 1;
  }
  return bytes;
}

} // namespace velnor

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

// The length of the well-formed UTF-8 sequence at i, with its character;
// zero for a malformed one: a byte that cannot start a sequence, one cut off,
// an overlong form of three or four bytes, a surrogate, or a value past U+10FFFF.
std::size_t DecodeAt(std::string_view utf8, std::size_t i, char32_t& character)
{
  const int length = SequenceLength(static_cast<unsigned char>(utf8[i]), character);
  int taken = 1;
  for (std::size_t at = i + 1; taken < length && at < utf8.size(); ++at, ++taken)
  {
    const auto next = static_cast<unsigned char>(utf8[at]);
    if ((next & 0xC0u) != 0x80)
    {
      break;
    }
    character = character << 6 | (next & 0x3Fu);
  }
  const bool whole =
    length != 0 && taken == length &&
    !(length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF))) &&
    !(length == 4 && (character < 0x10000 || character > 0x10FFFF));
  return whole ? static_cast<std::size_t>(length) : 0;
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
    const std::size_t length = DecodeAt(utf8, i, character);
    bytes += length != 0 ? ByteOfCharacter(character) : '?';
    i += length != 0 ? length : 1;
  }
  return bytes;
}

bool IsUtf8(std::string_view text)
{
  for (std::size_t i = 0; i < text.size();)
  {
    char32_t character = 0;
    const std::size_t length = DecodeAt(text, i, character);
    if (length == 0)
    {
      return false;
    }
    i += length;
  }
  return true;
}

std::optional<char32_t> FirstCharacterOutsideTable(std::string_view utf8)
{
  for (std::size_t i = 0; i < utf8.size();)
  {
    char32_t character = 0;
    const std::size_t length = DecodeAt(utf8, i, character);
    if (length == 0)
    {
      ++i;
      continue;
    }
    // "?" is in the table; anything else that comes back as "?" is not.
    if (character != U'?' && ByteOfCharacter(character) == '?')
    {
      return character;
    }
    i += length;
  }
  return std::nullopt;
}

std::string Utf8OfCharacter(char32_t character)
{
  std::string utf8;
  if (character < 0x80)
  {
    utf8 += static_cast<char>(character);
  }
  else if (character < 0x800)
  {
    utf8 += static_cast<char>(0xC0 | character >> 6);
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
  else if (character < 0x10000)
  {
    utf8 += static_cast<char>(0xE0 | character >> 12);
    utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
  else
  {
    utf8 += static_cast<char>(0xF0 | character >> 18);
    utf8 += static_cast<char>(0x80 | (character >> 12 & 0x3F));
    utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
  return utf8;
}

std::string Utf8OfBytes(std::string_view bytes)
{
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char byte : bytes)
  {
    utf8 += Utf8OfCharacter(CharacterOfByte(static_cast<unsigned char>(byte)));
  }
  return utf8;
}

std::size_t Utf8SequenceAt(std::string_view utf8, std::size_t i, char32_t& character)
{
  return DecodeAt(utf8, i, character);
}

} // namespace velnor

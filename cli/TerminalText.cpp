#include "cli/TerminalText.h"

#include "cli/Arguments.h"
#include "markup/CodePage.h"
#include "platform/Program.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace velnor::cli
{

namespace
{

std::string HexEscape(unsigned char byte)
{
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  return escape;
}

// The escape of a byte that must not reach a terminal as it is; empty for
// any other.
std::string EscapeOf(unsigned char byte)
{
  switch (byte)
  {
  case '\t':
    return "\\t";
  case '\r':
    return "\\r";
  case '\n':
    return "\\n";
  default:
    break;
  }
  return byte < 0x20 || byte == 0x7F ? HexEscape(byte) : std::string();
}

// A C1 control (80 to 9F hex): a terminal of 8-bit characters acts on the
// byte, one of UTF-8 on the character ("\xC2\x9B" is a CSI).
bool IsC1(char32_t character)
{
  return character >= 0x80 && character <= 0x9F;
}

// The length and character of the well-formed UTF-8 sequence that starts the
// text; nothing for a byte that starts none.
std::optional<std::pair<std::size_t, char32_t>> Utf8Sequence(std::string_view text)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 0;
  if (length == 0 || text.size() < length)
  {
    return std::nullopt;
  }
  char32_t character = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
  {
    if ((byte(i) & 0xC0) != 0x80)
    {
      return std::nullopt;
    }
    character = (character << 6) | (byte(i) & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
  {
    return std::nullopt;
  }
  return std::pair(length, character);
}

#ifdef _WIN32
// A console of the games' code page shows 80 to 9F hex as characters (the euro sign ...).
constexpr bool EightBitControls = false;
#else
// A terminal of 8-bit characters, Linux's console among them, takes 9B hex
// for a CSI.
constexpr bool EightBitControls = true;
#endif

// The five bytes that the table leaves unassigned map to C1 control characters.
bool IsUnassigned(unsigned char byte)
{
  return IsC1(CharacterOfByte(byte));
}

// The characters of a well-formed argument as the games' bytes; a character
// outside the table is refused by name.
std::string GameBytesOfCharacters(const std::string& utf8)
{
  if (const auto missing = FirstCharacterOutsideTable(utf8))
  {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
    throw UsageError("\"" + Utf8OfCharacter(*missing) + "\" (" + code +
                     ") is not among the characters the games store; --raw takes the "
                     "argument's bytes as they stand");
  }
  return BytesOfUtf8(utf8);
}

// Game bytes as characters of the terminal, control bytes escaped, and
// backslashes too when asked.
std::string TerminalCharacters(std::string_view bytes, bool escapeBackslashes,
                               TextEncoding encoding)
{
  const bool utf8 = TerminalTakesUtf8();
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    const char c = bytes[i];
    const auto byte = static_cast<unsigned char>(c);
    char32_t character = 0;
    const std::size_t sequence =
        encoding == TextEncoding::Utf8 && byte >= 0x80 ? Utf8SequenceAt(bytes, i, character) : 0;
    if (sequence > 0)
    {
      text.append(bytes.substr(i, sequence));
      i += sequence - 1;
    }
    else if (encoding == TextEncoding::Utf8 && byte >= 0x80)
    {
      text += HexEscape(byte);
    }
    else if (byte == '\\' && escapeBackslashes)
    {
      text += "\\\\";
    }
    else if (const std::string escape = EscapeOf(byte); !escape.empty())
    {
      text += escape;
    }
    else if (IsUnassigned(byte) || (!utf8 && EightBitControls && IsC1(byte)))
    {
      text += HexEscape(byte);
    }
    else if (utf8)
    {
      text += Utf8OfCharacter(CharacterOfByte(byte));
    }
    else
    {
      text += c;
    }
  }
  return text;
}

} // namespace

std::string TextArgument(const std::string& argument, TextForm form, TextEncoding encoding)
{
  if (encoding == TextEncoding::Utf8 && form == TextForm::Characters)
  {
    return argument; // the characters' UTF-8, as the game stores them
  }
#ifdef _WIN32
  // The wide command line holds characters, never bytes.
  return form == TextForm::Raw ? BytesOfUtf8(argument) : GameBytesOfCharacters(argument);
#else
  // Scripts pass the games' bytes: anything but UTF-8 under a UTF-8 locale.
  if (form == TextForm::Raw || !TerminalTakesUtf8() || !IsUtf8(argument))
  {
    return argument;
  }
  return GameBytesOfCharacters(argument);
#endif
}

std::string TerminalText(std::string_view bytes, TextForm form, TextEncoding encoding)
{
  return form == TextForm::Raw ? std::string(bytes) : TerminalCharacters(bytes, true, encoding);
}

std::string QuotingText(std::string_view text, TextForm form, TextEncoding encoding)
{
  return form == TextForm::Raw ? std::string(text) : TerminalCharacters(text, false, encoding);
}

std::string ControlsEscaped(std::string_view text)
{
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty())
  {
    const auto byte = static_cast<unsigned char>(text.front());
    const auto sequence = byte >= 0x80 ? Utf8Sequence(text) : std::nullopt;
    // A C1 control as a UTF-8 character or as a byte of no character; any
    // other character, and a byte of an 8-bit character set, stands.
    const std::size_t length = sequence ? sequence->first : 1;
    if (sequence ? IsC1(sequence->second) : IsC1(byte))
    {
      for (std::size_t i = 0; i < length; ++i)
      {
        escaped += HexEscape(static_cast<unsigned char>(text[i]));
      }
    }
    else if (const std::string escape = EscapeOf(byte); !escape.empty())
    {
      escaped += escape;
    }
    else
    {
      escaped.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return escaped;
}

} // namespace velnor::cli

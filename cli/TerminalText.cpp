#include "cli/TerminalText.h"

#include "cli/Arguments.h"
#include "markup/CodePage.h"
#include "platform/Program.h"

#include <cstdio>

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

// The five bytes that the table leaves unassigned map to C1 control characters.
bool IsUnassigned(unsigned char byte)
{
  const char16_t character = CharacterOfByte(byte);
  return character >= 0x80 && character <= 0x9F;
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
    else if (IsUnassigned(byte))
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
  for (const char c : text)
  {
    const std::string escape = EscapeOf(static_cast<unsigned char>(c));
    escaped += escape.empty() ? std::string(1, c) : escape;
  }
  return escaped;
}

} // namespace velnor::cli

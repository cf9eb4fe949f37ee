#include "namecheck/ServerName.h"

namespace velnor
{

namespace
{

constexpr char Caret = '^';
constexpr std::size_t MostSpacesInARow = 3;
constexpr int BlackNumber = 0;

// The colour number of the code that the caret at index i begins as the
// server reads it, or -1 when the server takes no code there.
int ServerCodeNumber(const GameInfo& game, std::string_view name, std::size_t i)
{
  if (name[i] != Caret || i + 1 >= name.size())
  {
    return -1;
  }
  const char byte = name[i + 1];
  switch (game.server.codes)
  {
  case ServerCodes::AnyByte:
    return GameColourNumber(byte);
  case ServerCodes::NotCaret:
    return byte == Caret ? -1 : GameColourNumber(byte);
  case ServerCodes::AsClients:
    return game.colours->colourNumber(static_cast<unsigned char>(byte));
  }
  return -1;
}

bool IsLetterOrDigit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when a letter or a digit of the name is drawn in a colour other than
// black; text before any code is in the start colour.
bool SomeLetterOrDigitHasColour(const GameInfo& game, std::string_view name)
{
  int colour = game.colours->startNumber;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    const int number = ServerCodeNumber(game, name, i);
    if (number >= 0)
    {
      colour = number;
      ++i;
    }
    else if (IsLetterOrDigit(name[i]) && colour != BlackNumber)
    {
      return true;
    }
  }
  return false;
}

} // namespace

int GameColourNumber(char code)
{
  // Unsigned arithmetic gives the same number as the games' signed one: 256
  // is a multiple of 8.
  return static_cast<int>((static_cast<unsigned char>(code) - unsigned{'0'}) & 7u);
}

std::string UnnamedText(const ServerNameRules& rules)
{
  return std::string(rules.unnamed) + (rules.unnamedNumbered ? "<n>" : "");
}

CleanedName CleanServerName(const GameInfo& game, std::string_view received)
{
  const ServerNameRules& rules = game.server;
  const bool dropEveryCode =
      rules.black == BlackCodes::KeptUnlessAllBlack && !SomeLetterOrDigitHasColour(game, received);
  CleanedName cleaned;
  std::string& out = cleaned.text;
  std::size_t spacesInARow = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
  {
    const char c = received[i];
    if (c == Caret && i + 1 == received.size())
    {
      cleaned.trailingCaret = true;
      break;
    }
    const int number = ServerCodeNumber(game, received, i);
    if (number >= 0)
    {
      const std::string code{Caret, received[++i]};
      if (dropEveryCode)
      {
        cleaned.coloursRemoved = true;
        continue;
      }
      if (number == BlackNumber && rules.black == BlackCodes::Removed)
      {
        cleaned.blackCodes.push_back(code);
        continue;
      }
      if (out.size() + 2 > rules.limit)
      {
        cleaned.cut = true;
        break;
      }
      out += code;
      continue;
    }
    if (c == ' ')
    {
      if (out.empty())
      {
        ++cleaned.leadingSpaces;
        continue;
      }
      if (++spacesInARow > MostSpacesInARow)
      {
        ++cleaned.extraSpaces;
        continue;
      }
    }
    else
    {
      spacesInARow = 0;
    }
    if (out.size() + 1 > rules.limit)
    {
      cleaned.cut = true;
      break;
    }
    out += c;
    ++cleaned.visible;
  }
  if (cleaned.visible == 0)
  {
    cleaned.unnamed = true;
    cleaned.text = UnnamedText(rules);
    cleaned.visible = cleaned.text.size();
  }
  return cleaned;
}

std::string RemoveForeignBytes(std::string_view value, ForeignFilter filter)
{
  const auto foreign = [filter](unsigned char byte)
  {
    switch (filter)
    {
    case ForeignFilter::None:
      return false;
    case ForeignFilter::AllHigh:
      return byte >= 0x80;
    case ForeignFilter::ControlsAndFF:
      return (byte >= 0x80 && byte <= 0xA0) || byte == 0xFF;
    }
    return false;
  };
  std::string kept;
  kept.reserve(value.size());
  for (const char c : value)
  {
    if (!foreign(static_cast<unsigned char>(c)))
    {
      kept += c;
    }
  }
  return kept;
}

std::string WireTranslation(std::string_view value, bool keepsHighBytes)
{
  std::string carried(value);
  for (char& c : carried)
  {
    if (c == '%' || (static_cast<unsigned char>(c) >= 0x80 && !keepsHighBytes))
    {
      c = '.';
    }
  }
  return carried;
}

} // namespace velnor

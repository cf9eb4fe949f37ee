#include "namecheck/ServerName.h"

namespace velnor
{

namespace
{

constexpr char Caret = '^';
constexpr std::size_t MostSpacesInARow = 3;

} // namespace

int GameColourNumber(char code)
{
  // Unsigned arithmetic gives the same number as the games' signed one: 256
  // is a multiple of 8.
  return static_cast<int>((static_cast<unsigned char>(code) - unsigned{'0'}) & 7u);
}

CleanedName CleanServerName(std::string_view received)
{
  CleanedName cleaned;
  std::string& out = cleaned.text;
  std::size_t spacesInARow = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
  {
    const char c = received[i];
    if (c == Caret)
    {
      if (i + 1 == received.size())
      {
        cleaned.trailingCaret = true;
        break;
      }
      const char code = received[++i];
      if (GameColourNumber(code) == 0)
      {
        cleaned.blackCodes.push_back({Caret, code});
        continue;
      }
      if (out.size() + 2 > ServerNameLimit)
      {
        cleaned.cut = true;
        break;
      }
      out += Caret;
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
    if (out.size() + 1 > ServerNameLimit)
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
    cleaned.text = UnnamedPlayer;
    cleaned.visible = UnnamedPlayer.size();
  }
  return cleaned;
}

std::string RemoveForeignBytes(std::string_view value)
{
  std::string kept;
  kept.reserve(value.size());
  for (const char c : value)
  {
    if (static_cast<unsigned char>(c) < 0x80)
    {
      kept += c;
    }
  }
  return kept;
}

} // namespace velnor

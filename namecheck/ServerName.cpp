#include "namecheck/ServerName.h"

#include <cstddef>
#include <utility>

namespace velnor
{

namespace
{

constexpr char Caret = '^';
constexpr std::size_t MostSpacesInARow = 3;
constexpr int BlackNumber = 0;

// The colour number of the code that a caret and the byte make as the server
// reads them, or -1 when the server takes them for no code.
int ServerCodeNumber(const GameInfo& game, char byte)
{
  switch (game.server.codes)
  {
  case ServerCodes::AnyByte:
    return GameColourNumber(byte);
  case ServerCodes::AsClients:
    return game.colours->colourNumber(static_cast<unsigned char>(byte));
  }
  return -1;
}

// The colour number of the code that the caret at index i begins, or -1.
int ServerCodeAt(const GameInfo& game, std::string_view name, std::size_t i)
{
  return name[i] == Caret && i + 1 < name.size() ? ServerCodeNumber(game, name[i + 1]) : -1;
}

std::string WithoutControls(std::string_view text)
{
  std::string kept;
  for (const char c : text)
  {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E)
    {
      kept += c;
    }
  }
  return kept;
}

bool IsLetterOrDigit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when a letter or a digit of the name is drawn in a colour other than
// black; text before any code is in the start colour. A letter or digit right
// after a caret does not count: the server looks at the byte before it, not
// at whether the two make a code.
bool SomeLetterOrDigitHasColour(const GameInfo& game, std::string_view name)
{
  int colour = game.colours->startNumber;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    const int number = ServerCodeAt(game, name, i);
    if (number >= 0)
    {
      colour = number;
      ++i;
    }
    else if (IsLetterOrDigit(name[i]) && colour != BlackNumber && (i == 0 || name[i - 1] != Caret))
    {
      return true;
    }
  }
  return false;
}

// The name without its codes and without bytes outside 0x20 to 0x7E, once.
std::string WithoutCodesAndControls(const GameInfo& game, std::string_view name)
{
  std::string kept;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (ServerCodeAt(game, name, i) >= 0)
    {
      ++i;
    }
    else if (byte >= 0x20 && byte <= 0x7E)
    {
      kept += name[i];
    }
  }
  return kept;
}

// The name cleaned of codes again and again until none is left: taking one
// out can make another ("^^00" gives "^0", then nothing).
std::string WithoutAnyCodes(const GameInfo& game, std::string_view name)
{
  std::string text(name);
  for (;;)
  {
    std::string again = WithoutCodesAndControls(game, text);
    if (again == text)
    {
      return again;
    }
    text = std::move(again);
  }
}

// The name without its codes.
std::string WithoutCodes(const GameInfo& game, std::string_view name)
{
  std::string kept;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    if (ServerCodeAt(game, name, i) >= 0)
    {
      ++i;
    }
    else
    {
      kept += name[i];
    }
  }
  return kept;
}

// id's routine; returns whether something visible is left.
bool CleanLikeId(const GameInfo& game, std::string_view received, CleanedName& cleaned)
{
  const ServerNameRules& rules = game.server;
  std::string& out = cleaned.text;
  std::size_t spacesInARow = 0;
  bool visible = false;
  for (std::size_t i = 0; i < received.size(); ++i)
  {
    const char c = received[i];
    if (c == Caret && i + 1 == received.size())
    {
      cleaned.trailingCaret = true;
      break;
    }
    const int number = ServerCodeAt(game, received, i);
    if (number >= 0)
    {
      const std::string code{Caret, received[++i]};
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
    visible = true;
  }
  return visible;
}

// ioquake3's routine; returns whether something visible is left.
bool CleanLikeIoQuake3(const GameInfo& game, std::string_view received, CleanedName& cleaned)
{
  const ServerNameRules& rules = game.server;
  std::string& out = cleaned.text;
  std::size_t i = received.find_first_not_of(' ');
  cleaned.leadingSpaces = i == std::string_view::npos ? received.size() : i;
  std::size_t spacesInARow = 0;
  // Bytes kept that are neither spaces nor codes, as the game code counts them.
  std::ptrdiff_t counted = 0;
  for (; i < received.size() && out.size() < rules.limit; ++i)
  {
    const char c = received[i];
    if (c == ' ')
    {
      if (spacesInARow >= MostSpacesInARow)
      {
        ++cleaned.extraSpaces;
        continue;
      }
      ++spacesInARow;
      out += c;
      continue;
    }
    // A code is told by the byte kept last: the caret the loop kept before.
    const int number = !out.empty() && out.back() == Caret ? ServerCodeNumber(game, c) : -1;
    if (number >= 0)
    {
      --counted; // the caret was counted when it was kept
      if (number == BlackNumber && rules.black == BlackCodes::Removed)
      {
        cleaned.blackCodes.push_back({Caret, c});
        out.pop_back();
        continue;
      }
    }
    else
    {
      spacesInARow = 0;
      ++counted;
    }
    out += c;
  }
  cleaned.cut = i < received.size();
  return counted != 0;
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
  CleanedName cleaned;
  bool visible = game.server.cleaning == ServerCleaning::Id
                     ? CleanLikeId(game, received, cleaned)
                     : CleanLikeIoQuake3(game, received, cleaned);
  if (game.server.black == BlackCodes::KeptUnlessAllBlack &&
      !SomeLetterOrDigitHasColour(game, cleaned.text))
  {
    std::string plain = WithoutAnyCodes(game, cleaned.text);
    cleaned.coloursRemoved = WithoutCodes(game, cleaned.text) != cleaned.text;
    cleaned.controlsRemoved =
        WithoutControls(WithoutCodes(game, cleaned.text)) != WithoutCodes(game, cleaned.text);
    cleaned.text = std::move(plain);
  }
  cleaned.visible = WithoutCodes(game, cleaned.text).size();
  visible = visible && !cleaned.text.empty();
  if (!visible)
  {
    cleaned.unnamed = true;
    cleaned.text = UnnamedText(game.server);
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

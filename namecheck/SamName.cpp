#include "namecheck/SamName.h"

#include <algorithm>

namespace velnor
{

namespace
{

constexpr char Caret = '^';

// Bytes of arguments after a tag's letter the menus take out with it; -1 for
// a letter that is no tag there.
int ArgumentBytes(char letter)
{
  switch (letter)
  {
  case 'c':
    return 6;
  case 'a':
  case 'f':
    return 2;
  case 'b':
  case 'i':
  case 'r':
  case 'C':
  case 'B':
  case 'I':
  case 'F':
  case 'A':
  case 'o': // a code of the engine's own, which its drawing takes out as well
    return 0;
  default:
    return -1;
  }
}

} // namespace

std::string_view SamStoredName(std::string_view name)
{
  return name.substr(0, name.find('\0'));
}

std::string SamUndecorated(std::string_view name)
{
  const std::string_view stored = SamStoredName(name);
  std::string shown;
  std::size_t i = 0;
  while (i < stored.size())
  {
    const char c = stored[i];
    const bool hasLetter = i + 1 < stored.size();
    if (c != Caret || !hasLetter)
    {
      shown += c;
      ++i;
      continue;
    }
    const char letter = stored[i + 1];
    if (letter == Caret)
    {
      shown += Caret;
      i += 2;
      continue;
    }
    const int arguments = ArgumentBytes(letter);
    if (arguments < 0)
    {
      // Not a tag: the caret shows, and the letter is read as any other byte.
      shown += Caret;
      ++i;
      continue;
    }
    i = std::min(stored.size(), i + 2 + static_cast<std::size_t>(arguments));
  }
  return shown;
}

} // namespace velnor

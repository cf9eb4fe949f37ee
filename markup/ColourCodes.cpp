#include "markup/ColourCodes.h"

namespace velnor
{

std::optional<TColor> CodeColour(const ColourCodes& codes, unsigned char byte)
{
  const int number = codes.colourNumber(byte);
  if (number < 0 || static_cast<std::size_t>(number) >= codes.palette.size())
  {
    return std::nullopt;
  }
  return codes.palette[static_cast<std::size_t>(number)].colour;
}

std::optional<TColor> CodeAt(const ColourCodes& codes, std::string_view text, std::size_t i)
{
  if (i + 1 >= text.size() || text[i] != '^')
  {
    return std::nullopt;
  }
  return CodeColour(codes, static_cast<unsigned char>(text[i + 1]));
}

TColor StartColour(const ColourCodes& codes)
{
  return codes.palette[static_cast<std::size_t>(codes.startNumber)].colour;
}

std::string StripQ3Codes(std::string_view text, const ColourCodes& codes)
{
  std::string drawn;
  std::size_t i = 0;
  while (i < text.size())
  {
    if (CodeAt(codes, text, i))
    {
      i += 2;
    }
    else
    {
      drawn += text[i++];
    }
  }
  return drawn;
}

} // namespace velnor

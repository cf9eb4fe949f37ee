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

} // namespace velnor

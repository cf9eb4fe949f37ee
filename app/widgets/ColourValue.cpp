/*
 * Converts between packed colour values and QColor by shifting and masking the three channels;
 * 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF, and packs back to the same number.
 */
#include "app/widgets/ColourValue.h"

namespace velnor::widgets
{

QColor QColorOf(TColor colour)
{
  const auto bits = static_cast<std::uint32_t>(colour);
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}

TColor TColorOf(const QColor& colour)
{
  return static_cast<TColor>(static_cast<std::uint32_t>(colour.red()) |
                             static_cast<std::uint32_t>(colour.green()) << 8 |
                             static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace velnor::widgets

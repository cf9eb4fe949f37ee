/*
 * Names a colour by exact match against a fixed table, with Qt's hexadecimal form as the fallback.
 * A shade one step away from an entry therefore gets no name.
 */
#include "app/ColourNames.h"

#include "app/widgets/ColourValue.h"

#include <array>

namespace velnor
{

namespace
{

struct NamedColour
{
  QRgb rgb;
  const char* name;
};

constexpr std::array<NamedColour, 16> Names = {{
  {0x000000, "black"},      {0xFF0000, "red"},        {0x00FF00, "green"},
  {0xFFFF00, "yellow"},     {0x0000FF, "blue"},       {0x00FFFF, "cyan"},
  {0xFF00FF, "magenta"},    {0xFFFFFF, "white"},      {0xFF8000, "orange"},
  {0x808080, "grey"},       {0xBFBFBF, "light grey"}, {0x404040, "dark grey"},
  {0x800000, "dark red"},   {0x008000, "dark green"}, {0x000080, "dark blue"},
  {0x800080, "purple"},
}};

} // namespace

QString ColourName(TColor colour)
{
  const QColor shown = widgets::QColorOf(colour);
  // Qt sets the alpha byte, which the table leaves out: 0xFF404040 must become 0x404040 to match
  // "dark grey".
  const QRgb rgb = shown.rgb() & 0xFFFFFF;
  for (const NamedColour& named : Names)
  {
    if (named.rgb == rgb)
    {
      return named.name;
    }
  }
  return shown.name();
}

} // namespace velnor

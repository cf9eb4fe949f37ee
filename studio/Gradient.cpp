/*
 * Supplies the stops of a gradient, from a preset or a game's palette, and works out the colour at
 * any point along them. PresetGradient picks a fixed table of stops or builds them from the game's
 * colour codes. LetterFraction turns a letter's index into a fraction from 0 to 1, the range
 * GradientAt expects and clamps to. ParseGradientColour reads a single colour from a player's
 * text.
 */
#include "studio/Gradient.h"

#include "markup/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velnor
{

namespace
{

// Stops as Sam markup writes colours, rrggbb.
TColor Rgb(std::string_view rrggbb)
{
  return HexToColor(rrggbb, 1);
}

// The six hues of the colour codes' palettes, so that a rainbow lands on the
// codes' own colours in every game.
const std::array<TColor, 6> RainbowStops = {Rgb("FF0000"), Rgb("FFFF00"), Rgb("00FF00"),
                                            Rgb("00FFFF"), Rgb("0000FF"), Rgb("FF00FF")};
// Embers to flame: never black, which the servers remove.
const std::array<TColor, 4> FireStops = {Rgb("A00000"), Rgb("FF2A00"), Rgb("FF9900"),
                                         Rgb("FFEE77")};
const std::array<TColor, 3> IceStops = {Rgb("FFFFFF"), Rgb("99DDFF"), Rgb("2266FF")};

constexpr std::array<PresetInfo, 4> Presets = {{
    {GradientPreset::Rainbow, "rainbow"},
    {GradientPreset::Fire, "fire"},
    {GradientPreset::Ice, "ice"},
    {GradientPreset::Palette, "palette"},
}};

template <std::size_t N> Gradient GradientOf(const std::array<TColor, N>& stops)
{
  return Gradient{{stops.begin(), stops.end()}};
}

std::optional<Gradient> PaletteGradient(const ColourCodes& codes, bool allowBlack)
{
  Gradient gradient;
  for (const char code : codes.toolCodes)
  {
    // Several codes may select the same colour, so a colour already among the stops is passed
    // over; a repeat would stretch it over more letters.
    const int number = codes.colourNumber(static_cast<unsigned char>(code));
    const std::optional<TColor> colour = CodeColour(codes, static_cast<unsigned char>(code));
    const bool seen = colour && std::find(gradient.stops.begin(), gradient.stops.end(), *colour) !=
                                    gradient.stops.end();
    if (colour && !seen && (number != 0 || allowBlack))
    {
      gradient.stops.push_back(*colour);
    }
  }
  return gradient;
}

} // namespace

Oklab GradientAt(const Gradient& gradient, double t)
{
  const std::vector<TColor>& stops = gradient.stops;
  // With a single stop there is no neighbour to mix with. An empty list must not get here, since
  // size() - 1 would wrap around.
  if (stops.size() == 1)
  {
    return ToOklab(stops.front());
  }
  const std::size_t segments = stops.size() - 1;
  const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(segments);
  // At t = 1 the position equals the number of segments, so the index is held to the last segment
  // and the mix there is 1, the last stop. For six stops, t = 0.5 gives position 2.5: halfway
  // between stops 2 and 3.
  const std::size_t segment =
      std::min(static_cast<std::size_t>(std::floor(position)), segments - 1);
  return Mix(ToOklab(stops[segment]), ToOklab(stops[segment + 1]),
             position - static_cast<double>(segment));
}

double LetterFraction(std::size_t index, std::size_t count)
{
  // A single letter would otherwise divide 0 by 0. Of five letters, index 1 stands at 0.25.
  return count < 2 ? 0.0 : static_cast<double>(index) / static_cast<double>(count - 1);
}

std::span<const PresetInfo> AllPresets()
{
  return Presets;
}

std::optional<GradientPreset> PresetOfName(std::string_view name)
{
  for (const PresetInfo& info : Presets)
  {
    if (info.name == name)
    {
      return info.preset;
    }
  }
  return std::nullopt;
}

std::optional<Gradient> PresetGradient(GradientPreset preset, Game game, bool allowBlack)
{
  switch (preset)
  {
  case GradientPreset::Rainbow:
    return GradientOf(RainbowStops);
  case GradientPreset::Fire:
    return GradientOf(FireStops);
  case GradientPreset::Ice:
    return GradientOf(IceStops);
  case GradientPreset::Palette:
    break;
  }
  const ColourCodes* codes = InfoOf(game).colours;
  return codes ? PaletteGradient(*codes, allowBlack) : std::nullopt;
}

std::optional<TColor> ParseGradientColour(std::string_view text, Game game)
{
  if (text.size() == 6)
  {
    const TColor colour = HexToColor(text, 1);
    // Six characters that are not hexadecimal, such as "yellow", may still be a palette name, so a
    // failed reading goes on to the names below.
    if (colour != -1)
    {
      return colour;
    }
  }
  if (const ColourCodes* codes = InfoOf(game).colours)
  {
    for (const NamedColour& named : codes->palette)
    {
      if (EqualsIgnoringCase(named.name, text))
      {
        return named.colour;
      }
    }
  }
  return std::nullopt;
}

} // namespace velnor

/*
 * Converts colours between 8-bit sRGB and OKLab, and mixes and compares them there. ToOklab makes
 * the channels linear, applies a matrix, takes cube roots and applies a second matrix. FromOklab
 * undoes those steps in reverse order, so the constants of the two must change together.
 */
#include "studio/Oklab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velnor
{

namespace
{

// The sRGB transfer curve, both ways, on channels of 0..1.
double ToLinear(double channel)
{
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double FromLinear(double channel)
{
  // The threshold is ToLinear's seen from the other side: 0.04045 / 12.92 is about 0.0031308.
  // Negative channels, which colours outside sRGB produce, take the straight piece, so pow never
  // gets a negative base and returns NaN.
  return channel <= 0.0031308 ? 12.92 * channel : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

double ChannelOf(TColor colour, int shift)
{
  return static_cast<double>((static_cast<std::uint32_t>(colour) >> shift) & 0xFFu) / 255.0;
}

double Cube(double x)
{
  return x * x * x;
}

std::uint32_t ByteOf(double channel)
{
  // Clamped before the cast, since converting a negative double to an unsigned type is undefined.
  // A linear 0.5 becomes about 0.735, then 187.5 and a little, so 188.
  const double scaled = std::nearbyint(std::clamp(FromLinear(channel), 0.0, 1.0) * 255.0);
  return static_cast<std::uint32_t>(scaled);
}

} // namespace

// The matrices are Björn Ottosson's, who defined the space (2020).
Oklab ToOklab(TColor colour)
{
  const double r = ToLinear(ChannelOf(colour, 0));
  const double g = ToLinear(ChannelOf(colour, 8));
  const double b = ToLinear(ChannelOf(colour, 16));
  // Each row sums to about 1, so a grey gives equal l, m and s, and a and b come out near 0.
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TColor FromOklab(const Oklab& colour)
{
  const double l = Cube(colour.L + 0.3963377774 * colour.a + 0.2158037573 * colour.b);
  const double m = Cube(colour.L - 0.1055613458 * colour.a - 0.0638541728 * colour.b);
  const double s = Cube(colour.L - 0.0894841775 * colour.a - 1.2914855480 * colour.b);
  const std::uint32_t r = ByteOf(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s);
  const std::uint32_t g = ByteOf(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s);
  const std::uint32_t b = ByteOf(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s);
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}

Oklab Mix(const Oklab& from, const Oklab& to, double t)
{
  return {from.L + (to.L - from.L) * t, from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t};
}

double SquaredDifference(const Oklab& x, const Oklab& y)
{
  const double dL = x.L - y.L;
  const double da = x.a - y.a;
  const double db = x.b - y.b;
  return dL * dL + da * da + db * db;
}

} // namespace velnor

#pragma once

// Colours in OKLab, the space where the name studio mixes and compares them.
// Equal distances in OKLab look about equally different to the eye across
// hues and lightnesses, so a gradient mixed there changes evenly letter by
// letter, and the palette colour nearest to a wanted colour is the one a player
// would call nearest. Mixing in sRGB makes the middle of a gradient dull and
// dark (red to green passes through brown); CIELAB bends blue towards purple
// on its way to white. OKLab needs no white point or table, only two 3 x 3
// matrices and a cube root.

#include "markup/Markup.h"

namespace velnor
{

/// A colour in OKLab: L the lightness (0 black to 1 white), a and b the
/// green-red and blue-yellow axes.
struct Oklab
{
  double L;
  double a;
  double b;
};

/// The OKLab value of a colour of the markups (red in the low byte, sRGB).
/// The top byte is ignored.
Oklab ToOklab(TColor colour);

/// The nearest colour of the markups: each channel rounded to the nearest of
/// 0..255 (ties to even), clamped where the value lies outside sRGB. For every
/// colour c, FromOklab(ToOklab(c)) gives back c (top byte 0).
TColor FromOklab(const Oklab& colour);

/// The point at fraction t (0..1) of the straight line from one colour to another.
Oklab Mix(const Oklab& from, const Oklab& to, double t);

/// The squared Euclidean distance of two colours in OKLab. Its root is the
/// perceptual difference; the squared form makes one badly wrong letter weigh
/// more than several slightly wrong ones, which is what the eye notices in a
/// gradient.
double SquaredDifference(const Oklab& x, const Oklab& y);

} // namespace velnor

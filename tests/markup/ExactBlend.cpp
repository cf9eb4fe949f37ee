#include "tests/markup/ExactBlend.h"

#include <algorithm>
#include <cstdint>

namespace velnor::test
{
namespace
{

// 128-bit integers hold every exact product of two 64-bit mantissas.
__extension__ using u128 = unsigned __int128;

int BitLength(u128 value)
{
  int bits = 0;
  while (value != 0)
  {
    ++bits;
    value >>= 1;
  }
  return bits;
}

// A non-negative number mantissa * 2^exponent.
struct Dyadic
{
  u128 mantissa = 0;
  int exponent = 0;
};

// Rounds to 64 significant bits, nearest, ties to even; sticky tells that
// non-zero bits below the mantissa were already dropped.
Dyadic Round64(Dyadic x, bool sticky = false)
{
  const int bits = BitLength(x.mantissa);
  if (bits <= 64)
  {
    return x;
  }
  const int shift = bits - 64;
  const u128 dropped = x.mantissa & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  x.mantissa >>= shift;
  x.exponent += shift;
  const bool up = dropped > half || (dropped == half && (sticky || (x.mantissa & 1) != 0));
  if (up)
  {
    ++x.mantissa;
    if (BitLength(x.mantissa) > 64)
    {
      x.mantissa >>= 1;
      ++x.exponent;
    }
  }
  return x;
}

Dyadic Multiply(Dyadic a, Dyadic b)
{
  return Round64({a.mantissa * b.mantissa, a.exponent + b.exponent});
}

// Brings both to the smaller exponent; the values used here stay within 128 bits.
void Align(Dyadic& a, Dyadic& b)
{
  const int low = std::min(a.exponent, b.exponent);
  a.mantissa <<= (a.exponent - low);
  b.mantissa <<= (b.exponent - low);
  a.exponent = b.exponent = low;
}

Dyadic Add(Dyadic a, Dyadic b)
{
  Align(a, b);
  return Round64({a.mantissa + b.mantissa, a.exponent});
}

Dyadic Subtract(Dyadic a, Dyadic b)
{
  Align(a, b);
  return Round64({a.mantissa - b.mantissa, a.exponent});
}

Dyadic Divide(int numerator, int denominator)
{
  const int scale = 100;
  const u128 scaled = u128(numerator) << scale;
  const u128 quotient = scaled / u128(denominator);
  const bool sticky = scaled % u128(denominator) != 0;
  return Round64({quotient, -scale}, sticky);
}

Dyadic Integer(int value)
{
  return {u128(value), 0};
}

} // namespace

int ExactBlendChannel(int back, int colour, int opacity, int t, bool* onHalf)
{
  const Dyadic share = Divide(opacity, 255);
  const Dyadic flash = {u128(t), -8};
  const Dyadic e = Multiply(share, flash);
  const Dyadic inverse = Subtract(Integer(1), e);
  const Dyadic fromBack = Multiply(inverse, Integer(back));
  const Dyadic fromColour = Multiply(e, Integer(colour));
  const Dyadic sum = Add(fromBack, fromColour);

  // R(sum): nearest integer, ties to even.
  if (sum.exponent >= 0)
  {
    if (onHalf != nullptr)
    {
      *onHalf = false;
    }
    return static_cast<int>(sum.mantissa << sum.exponent);
  }
  const int shift = -sum.exponent;
  const u128 whole = sum.mantissa >> shift;
  const u128 fraction = sum.mantissa & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (onHalf != nullptr)
  {
    *onHalf = fraction == half;
  }
  const bool up = fraction > half || (fraction == half && (whole & 1) != 0);
  return static_cast<int>(whole + (up ? 1 : 0));
}

} // namespace velnor::test

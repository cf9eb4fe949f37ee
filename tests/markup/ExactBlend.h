#pragma once

// An independent model of the text blend: every operation is computed exactly
// on integers and then rounded to a 64-bit mantissa, nearest with ties to even,
// in the order the renderer must use. It serves as the reference for the
// renderer's extended arithmetic.

namespace velnor::test
{

/// R((1 - e) * back + e * colour) with e = (opacity / 255) * (t / 256), every
/// step rounded to a 64-bit mantissa. Sets onHalf when the sum before the final
/// rounding lies exactly halfway between two integers.
int ExactBlendChannel(int back, int colour, int opacity, int t, bool* onHalf = nullptr);

} // namespace velnor::test

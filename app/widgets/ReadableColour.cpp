/*
 * Finds a signal colour that can be read on a given background. Readable tries mixes made by Mixed
 * and measures each with ContrastRatio, which compares luminances computed from linear channels.
 * RefusalColour and WarningColour supply the signal colour and take the other two from the
 * palette.
 */
#include "app/widgets/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace velnor
{

namespace
{

// Undoes the sRGB encoding of a channel from 0 to 1; luminance can be summed only from linear
// values.
double Linear(double channel)
{
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                          static_cast<float>(mix(from.greenF(), to.greenF())),
                          static_cast<float>(mix(from.blueF(), to.blueF())));
}

constexpr int MixSteps = 20;

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (lighter + 0.05) / (darker + 0.05);
}

QColor Readable(const QColor& wanted, const QColor& text, const QColor& background)
{
  // Step 0 tries the wanted colour untouched and step 20 the text colour itself, moving 5% each
  // time, so the first hit stays closest to the wanted colour.
  for (int step = 0; step <= MixSteps; ++step)
  {
    const QColor mixed = Mixed(wanted, text, static_cast<double>(step) / MixSteps);
    if (ContrastRatio(mixed, background) >= ReadableContrast)
    {
      return mixed;
    }
  }
  return text;
}

QColor RefusalColour(const QPalette& palette)
{
  return Readable(QColor(210, 0, 0), palette.color(QPalette::WindowText),
                  palette.color(QPalette::Window));
}

QColor WarningColour(const QPalette& palette)
{
  // On a white window this orange reaches only about 3.4, so it gets mixed towards the text
  // colour.
  return Readable(QColor(215, 110, 0), palette.color(QPalette::WindowText),
                  palette.color(QPalette::Window));
}

} // namespace velnor

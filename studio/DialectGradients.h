#pragma once

// The gradient in each markup (private to the library; ApplyGradient picks one).

#include "markup/ColourCodes.h"
#include "studio/NameGradient.h"

#include <string_view>

namespace velnor
{

GradientResult SamGradient(const GradientRequest& request, std::string_view name);

GradientResult Q3Gradient(const GradientRequest& request, std::string_view name,
                          const ColourCodes& codes);

} // namespace velnor

#pragma once

// The choice of colour codes for a row of letters: which palette colour each
// letter shows and where a code stands, so that the total colour error is the
// least possible within a number of codes. Every code takes two bytes, so a
// byte budget is a number of codes. An exact dynamic programme (private to the
// library; PlanCodes says how).

#include "studio/Oklab.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velnor
{

/// A colour a code may choose: its colour number, the byte after the caret
/// that selects it, and its value.
struct PlanColour
{
  int number;
  char code;
  Oklab colour;
};

struct PlanLetter
{
  Oklab wanted;     // the gradient's colour at this letter
  bool showsColour; // false for a space: any colour costs nothing
  bool needsCode;   // a code must stand right before it (see Q3Gradient.cpp)
};

struct PlanInput
{
  std::vector<PlanColour> choices;
  int startNumber = 0; // the colour in force before the first letter, with no code
  Oklab startColour{};
  std::vector<PlanLetter> letters;
  // After the last letter: the colour number the rest of the name shows
  // (when endMatters), or a code that must follow whatever the colour
  // (endNeedsCode); either way that code is the end code.
  int endNumber = 0;
  bool endMatters = false;
  bool endNeedsCode = false;
  std::size_t maxCodes = 0; // the end code included
};

struct CodePlan
{
  /// For each letter, the index in choices of the code before it, or nothing.
  std::vector<std::optional<std::size_t>> codeBefore;
  bool endCode = false; // the end code follows the last letter
  double error = 0;     // the sum of the letters' squared OKLab differences
  std::size_t codes = 0;
};

/// The plan with the least error within maxCodes codes; among plans of equal
/// error, one with the fewest codes. Nothing when no plan fits (letters that
/// need a code, or an end code, beyond maxCodes).
std::optional<CodePlan> PlanCodes(const PlanInput& input);

/// The least error of any plan, however many codes it takes (maxCodes is not
/// looked at): what the letters would show without a budget.
double LeastError(const PlanInput& input);

} // namespace velnor

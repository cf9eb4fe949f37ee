#pragma once

// What the two gradients share (private to the library): a name cut into
// its tags or codes and its visible characters, the range of them the
// gradient recolours, and the result put together around it.

#include "studio/NameGradient.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// A tag or colour code, or one visible character.
struct NameToken
{
  std::size_t pos;
  std::size_t size;
  bool visible;
};

/// The tokens [first, last) lie in the range: those whose first byte does.
struct TokenRange
{
  std::size_t first;
  std::size_t last;
};

TokenRange RangeOf(const std::vector<NameToken>& tokens, const GradientRequest& request,
                   std::size_t nameSize);

/// The byte where the tokens from index on begin (the name's size past the last).
std::size_t StartOf(const std::vector<NameToken>& tokens, std::size_t index, std::size_t nameSize);

/// The visible characters in the range, each with its place along the gradient.
struct RangeLetter
{
  char byte;
  Oklab wanted;
};

std::vector<RangeLetter> LettersOf(std::string_view name, const std::vector<NameToken>& tokens,
                                   TokenRange range, const Gradient& gradient);

/// True when a letter takes a colour: a space shows none.
bool ShowsColour(char byte);

/// True when a letter other than a space is among them.
bool AnyShowsColour(const std::vector<RangeLetter>& letters);

/// The name with the range's tokens replaced by middle.
GradientResult Laid(const GradientRequest& request, std::string_view name,
                    const std::vector<NameToken>& tokens, TokenRange range,
                    const std::string& middle, std::string note);

/// The name as it was, with the reason.
GradientResult NotLaid(const GradientRequest& request, std::string_view name, std::string note);

/// "The budget of N bytes".
std::string BudgetWords(std::size_t budget);

/// "1 colour code", "2 colour codes".
std::string CountOf(std::size_t count, const std::string& thing);

} // namespace velnor

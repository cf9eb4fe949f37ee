/*
 * Finds the selected part of a tokenised name, samples the gradient at its visible characters and
 * joins the recoloured part to the untouched text around it. Both dialect layers call RangeOf on
 * their tokens, then LettersOf on that range, and end in Laid or NotLaid, which run CheckName on
 * the text they return. Ranges count tokens, not bytes; StartOf turns a token index into a byte
 * offset.
 */
#include "studio/NameTokens.h"

#include <algorithm>

namespace velnor
{

// In "ab^1cd" a start of 3 and a length of 2 cover bytes 3 and 4. The code begins at byte 2, so it
// stays outside and the range holds only the "c", as tokens [3, 4).
TokenRange RangeOf(const std::vector<NameToken>& tokens, const GradientRequest& request,
                   std::size_t nameSize)
{
  const std::size_t start = request.length == 0 ? 0 : std::min(request.start, nameSize);
  const std::size_t end =
      request.length == 0 ? nameSize : std::min(request.start + request.length, nameSize);
  TokenRange range{tokens.size(), tokens.size()};
  for (std::size_t i = 0; i < tokens.size(); ++i)
  {
    const bool inside = tokens[i].pos >= start && tokens[i].pos < end;
    if (inside && range.first == tokens.size())
    {
      range.first = i;
    }
    if (tokens[i].pos < end)
    {
      range.last = i + 1;
    }
  }
  // When no token begins inside, first is still tokens.size() and last may be smaller; raising
  // last makes the range empty instead of reversed.
  range.last = std::max(range.first, range.last);
  return range;
}

std::size_t StartOf(const std::vector<NameToken>& tokens, std::size_t index, std::size_t nameSize)
{
  return index < tokens.size() ? tokens[index].pos : nameSize;
}

std::vector<RangeLetter> LettersOf(std::string_view name, const std::vector<NameToken>& tokens,
                                   TokenRange range, const Gradient& gradient)
{
  // Gathered first because LetterFraction needs the full count, spaces included, before the first
  // colour can be sampled.
  std::vector<char> bytes;
  for (std::size_t i = range.first; i < range.last; ++i)
  {
    if (tokens[i].visible)
    {
      bytes.push_back(name[tokens[i].pos]);
    }
  }
  std::vector<RangeLetter> letters;
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    letters.push_back({bytes[i], GradientAt(gradient, LetterFraction(i, bytes.size()))});
  }
  return letters;
}

bool ShowsColour(char byte)
{
  return byte != ' ';
}

bool AnyShowsColour(const std::vector<RangeLetter>& letters)
{
  return std::any_of(letters.begin(), letters.end(),
                     [](const RangeLetter& letter) { return ShowsColour(letter.byte); });
}

GradientResult Laid(const GradientRequest& request, std::string_view name,
                    const std::vector<NameToken>& tokens, TokenRange range,
                    const std::string& middle, std::string note)
{
  const std::size_t before = StartOf(tokens, range.first, name.size());
  const std::size_t after = StartOf(tokens, range.last, name.size());
  GradientResult result;
  result.applied = true;
  result.text = std::string(name.substr(0, before)) + middle + std::string(name.substr(after));
  result.start = before;
  // Counts the tags or codes in middle as well as its letters.
  result.length = middle.size();
  result.note = std::move(note);
  result.report = CheckName(request.game, result.text);
  return result;
}

GradientResult NotLaid(const GradientRequest& request, std::string_view name, std::string note)
{
  GradientResult result;
  result.text = std::string(name);
  // The start is clamped first so that the subtraction below cannot wrap: start 9 and length 4 in
  // a name of 6 bytes become 6 and 0.
  result.start = std::min(request.start, name.size());
  result.length = std::min(request.length, name.size() - result.start);
  result.note = std::move(note);
  result.report = CheckName(request.game, result.text);
  return result;
}

std::string BudgetWords(std::size_t budget)
{
  return "The budget of " + std::to_string(budget) + " bytes";
}

std::string CountOf(std::size_t count, const std::string& thing)
{
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

} // namespace velnor

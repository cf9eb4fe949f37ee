#include "studio/CodePlan.h"

#include <algorithm>
#include <limits>

namespace velnor
{

namespace
{

constexpr double Never = std::numeric_limits<double>::infinity();

// The colours a letter may show: the choices, then the colour at the start
// when no choice has its number (kept only while no code has been written).
struct States
{
  explicit States(const PlanInput& input) : choices(input.choices.size()), start(choices)
  {
    for (std::size_t s = 0; s < choices; ++s)
    {
      numbers.push_back(input.choices[s].number);
      colours.push_back(input.choices[s].colour);
      if (input.choices[s].number == input.startNumber && start == choices)
      {
        start = s;
      }
    }
    if (start == choices)
    {
      numbers.push_back(input.startNumber);
      colours.push_back(input.startColour);
    }
  }

  // The error of the letter in each colour.
  void ErrorsOf(const PlanLetter& letter, std::vector<double>& errors) const
  {
    errors.resize(colours.size());
    for (std::size_t s = 0; s < colours.size(); ++s)
    {
      errors[s] = letter.showsColour ? SquaredDifference(letter.wanted, colours[s]) : 0.0;
    }
  }

  std::size_t choices;
  std::size_t start;
  std::vector<int> numbers;
  std::vector<Oklab> colours;
};

} // namespace

// The programme runs over the letters in order. Its state after a letter is
// the number of codes written so far (0 to maxCodes) and the colour in force;
// the value of a state is the least error of the letters so far that ends in
// it. A letter either keeps the colour in force, or a code before it switches
// to any choice, coming from the cheapest state with one code fewer. At the
// end, a state that needs the end code counts one code more. The least value
// over the states that fit is the least error of any choice of codes, since
// every placement of codes passes through these states.
//
// For n letters, c codes at most and k colours: O(n * c * k) time and
// O(n * c * k) bytes to trace the choice back. Every code takes 2 bytes
// beside its letter, so in a name of 255 bytes n * c is at most 127 * 64: for
// Enemy Territory's 32 colours about 270,000 steps (bench_gradient).
std::optional<CodePlan> PlanCodes(const PlanInput& input)
{
  const States colours(input);
  const std::size_t choiceCount = colours.choices;
  const std::size_t start = colours.start;
  const std::vector<int>& numbers = colours.numbers;
  const std::size_t states = numbers.size();
  const std::size_t layers = input.maxCodes + 1;
  const std::size_t count = input.letters.size();

  std::vector<double> cost(layers * states, Never);
  std::vector<double> next(layers * states, Never);
  cost[start] = 0;
  std::vector<unsigned char> switched(count * layers * states, 0);
  std::vector<std::size_t> from(count * layers, 0);
  std::vector<double> cheapest(layers);
  std::vector<std::size_t> cheapestState(layers);
  std::vector<double> errors;

  for (std::size_t i = 0; i < count; ++i)
  {
    const PlanLetter& letter = input.letters[i];
    colours.ErrorsOf(letter, errors);
    for (std::size_t j = 0; j < layers; ++j)
    {
      cheapest[j] = Never;
      for (std::size_t s = 0; s < states; ++s)
      {
        if (cost[j * states + s] < cheapest[j])
        {
          cheapest[j] = cost[j * states + s];
          cheapestState[j] = s;
        }
      }
    }
    for (std::size_t j = 0; j < layers; ++j)
    {
      from[i * layers + j] = j > 0 ? cheapestState[j - 1] : 0;
      for (std::size_t s = 0; s < states; ++s)
      {
        const double keep = letter.needsCode ? Never : cost[j * states + s];
        const double code = j > 0 && s < choiceCount ? cheapest[j - 1] : Never;
        switched[(i * layers + j) * states + s] = code < keep ? 1 : 0;
        next[j * states + s] = (code < keep ? code : keep) + errors[s];
      }
    }
    cost.swap(next);
  }

  bool found = false;
  CodePlan plan;
  std::size_t endLayer = 0;
  std::size_t endState = 0;
  for (std::size_t j = 0; j < layers; ++j)
  {
    for (std::size_t s = 0; s < states; ++s)
    {
      const double error = cost[j * states + s];
      const bool endCode =
          input.endNeedsCode || (input.endMatters && numbers[s] != input.endNumber);
      const std::size_t codes = j + (endCode ? 1 : 0);
      if (error == Never || codes > input.maxCodes)
      {
        continue;
      }
      if (!found || error < plan.error || (error == plan.error && codes < plan.codes))
      {
        found = true;
        plan.error = error;
        plan.codes = codes;
        plan.endCode = endCode;
        endLayer = j;
        endState = s;
      }
    }
  }
  if (!found)
  {
    return std::nullopt;
  }
  plan.codeBefore.assign(count, std::nullopt);
  for (std::size_t i = count; i-- > 0;)
  {
    if (switched[(i * layers + endLayer) * states + endState] != 0)
    {
      plan.codeBefore[i] = endState;
      endState = from[i * layers + endLayer];
      --endLayer;
    }
  }
  return plan;
}

// The same programme without counting codes: O(n * k).
double LeastError(const PlanInput& input)
{
  const States colours(input);
  std::vector<double> cost(colours.numbers.size(), Never);
  std::vector<double> next(cost.size());
  std::vector<double> errors;
  cost[colours.start] = 0;
  for (const PlanLetter& letter : input.letters)
  {
    colours.ErrorsOf(letter, errors);
    const double cheapest = *std::min_element(cost.begin(), cost.end());
    for (std::size_t s = 0; s < cost.size(); ++s)
    {
      const double keep = letter.needsCode ? Never : cost[s];
      const double code = s < colours.choices ? cheapest : Never;
      next[s] = std::min(keep, code) + errors[s];
    }
    cost.swap(next);
  }
  return *std::min_element(cost.begin(), cost.end());
}

} // namespace velnor

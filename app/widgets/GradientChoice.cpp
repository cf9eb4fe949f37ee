#include "app/widgets/GradientChoice.h"

namespace velnor
{

GradientRequest RequestOf(const GradientChoice& choice, Game game, std::size_t start,
                          std::size_t length)
{
  GradientRequest request{game, Gradient{choice.colours}, start, length, DefaultBudget(game),
                          choice.allowBlack};
  if (choice.preset)
  {
    // No stop when the game has no such preset: ApplyGradient then says so.
    request.gradient = PresetGradient(*choice.preset, game, choice.allowBlack).value_or(Gradient{});
  }
  if (const std::optional<std::size_t> field = FieldBudget(game); choice.fieldBudget && field)
  {
    request.budget = *field;
  }
  return request;
}

} // namespace velnor

/*
 * Checks a gradient request against the limits of its game, then hands it to the layer for that
 * game's dialect. Refusals come in order: no stop, name too long, budget too large. Each returns
 * through NotLaid, which keeps the name as it was and carries the reason in its note.
 */
#include "studio/NameGradient.h"

#include "gamefiles/GameFiles.h"
#include "studio/DialectGradients.h"
#include "studio/NameTokens.h"

#include <algorithm>

namespace velnor
{

GradientResult ApplyGradient(const GradientRequest& request, std::string_view name)
{
  if (request.gradient.stops.empty())
  {
    return NotLaid(request, name, "No colour to lay: the gradient has no stop");
  }
  const GameInfo& game = InfoOf(request.game);
  // The search grows with the name and the budget: both are bounded by what
  // the game can carry before any work.
  const std::size_t largest = LargestBudget(request.game);
  if (name.size() > largest)
  {
    return NotLaid(request, name,
                   "The name has " + std::to_string(name.size()) + " bytes; a name of " +
                       std::string(game.title) + " holds at most " + std::to_string(largest));
  }
  if (request.budget > largest)
  {
    return NotLaid(request, name, BudgetTooLarge(request.game, request.budget));
  }
  if (game.dialect == Dialect::Sam)
  {
    return SamGradient(request, name);
  }
  // Whatever is not Sam comes here, and game.colours is dereferenced, so such a game must have its
  // colours set.
  return Q3Gradient(request, name, *game.colours);
}

std::size_t DefaultBudget(Game game)
{
  const GameInfo& info = InfoOf(game);
  return info.dialect == Dialect::Sam ? ProfileNameLimit : info.server.limit;
}

std::size_t LargestBudget(Game game)
{
  // A server limit of 35 and a name field of 20 give 35. Without a known field the 0 leaves
  // DefaultBudget to decide.
  return std::max(DefaultBudget(game), FieldBudget(game).value_or(0));
}

std::string BudgetTooLarge(Game game, std::size_t budget)
{
  return "A budget of " + std::to_string(budget) + " bytes is more than a name of " +
         std::string(InfoOf(game).title) + " holds, " + std::to_string(LargestBudget(game));
}

std::optional<std::size_t> FieldBudget(Game game)
{
  const GameInfo& info = InfoOf(game);
  if (info.dialect == Dialect::Q3 && info.nameField > 0)
  {
    return info.nameField;
  }
  return std::nullopt;
}

} // namespace velnor

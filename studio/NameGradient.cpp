#include "studio/NameGradient.h"

#include "gamefiles/GameFiles.h"
#include "studio/DialectGradients.h"
#include "studio/NameTokens.h"

namespace velnor
{

GradientResult ApplyGradient(const GradientRequest& request, std::string_view name)
{
  if (request.gradient.stops.empty())
  {
    return NotLaid(request, name, "No colour to lay: the gradient has no stop");
  }
  const GameInfo& game = InfoOf(request.game);
  if (game.dialect == Dialect::Sam)
  {
    return SamGradient(request, name);
  }
  return Q3Gradient(request, name, *game.colours);
}

std::size_t DefaultBudget(Game game)
{
  const GameInfo& info = InfoOf(game);
  return info.dialect == Dialect::Sam ? ProfileNameLimit : info.server.limit;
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

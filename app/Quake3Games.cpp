/*
 * Filters the table of games down to those of the Q3 dialect and translates between a game, its
 * position in that list, its path lookup and its title.
 */
#include "app/Quake3Games.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace velnor
{

std::span<const Game> Quake3EngineGames()
{
  // Built on the first call and kept until the program ends, so the spans handed out stay valid.
  static const std::vector<Game> games = []
  {
    std::vector<Game> listed;
    for (const GameInfo& info : AllGames())
    {
      if (info.dialect == Dialect::Q3)
      {
        listed.push_back(info.game);
      }
    }
    return listed;
  }();
  return games;
}

Game Quake3GameAt(int index)
{
  const std::span<const Game> games = Quake3EngineGames();
  // The sign is tested before the cast, which would turn -1 into a huge position.
  return index >= 0 && static_cast<std::size_t>(index) < games.size()
           ? games[static_cast<std::size_t>(index)]
           : Game::Quake3Arena;
}

int Quake3GameIndex(Game game)
{
  const std::span<const Game> games = Quake3EngineGames();
  const auto found = std::find(games.begin(), games.end(), game);
  return found == games.end() ? -1 : static_cast<int>(found - games.begin());
}

GameLookup GamePathOfGame(Game game)
{
  for (const GamePathInfo& path : AllGamePaths())
  {
    if (path.game == game)
    {
      return path.lookup;
    }
  }
  // A game without a path entry has no lookup that could stand for "none".
  throw std::invalid_argument("no game path for the game");
}

QString GameTitleText(Game game)
{
  const std::string_view title = InfoOf(game).title;
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace velnor

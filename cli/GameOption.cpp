/*
 * Finds the game a key names, or throws a usage error listing the known keys, and picks the
 * encoding of a game's names.
 */
#include "cli/GameOption.h"

#include "cli/Arguments.h"

namespace velnor::cli
{

Game GameOfOption(const std::string& key)
{
  if (const std::optional<Game> game = GameOfKey(key))
  {
    return *game;
  }
  std::string keys;
  const auto games = AllGames();
  for (std::size_t i = 0; i < games.size(); ++i)
  {
    // Three keys a, b and c read "a, b or c".
    keys += (i == 0 ? "" : i + 1 == games.size() ? " or " : ", ") + std::string(games[i].key);
  }
  throw UsageError("--game takes " + keys + ", not \"" + key + "\"");
}

TextEncoding NameEncoding(Game game)
{
  const ColourCodes* codes = InfoOf(game).colours;
  return codes != nullptr ? EncodingOf(*codes) : TextEncoding::Windows1252;
}

} // namespace velnor::cli

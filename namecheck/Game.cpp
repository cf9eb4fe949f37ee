#include "namecheck/Game.h"

#include "markup/Text.h"

#include <vector>

namespace velnor
{

namespace
{

constexpr std::string_view ProfilesFolder = "profiles";

// The names of a path, the last one first.
std::vector<std::string_view> NamesFromTheEnd(std::string_view path)
{
  std::vector<std::string_view> names;
  while (true)
  {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos)
    {
      names.push_back(path);
      return names;
    }
    names.push_back(path.substr(slash + 1));
    path = path.substr(0, slash);
  }
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
  return text.size() >= suffix.size() &&
         EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The name at position i from the end (0 is the file), or nothing.
std::string_view NameAt(const std::vector<std::string_view>& names, std::size_t i)
{
  return i < names.size() ? names[i] : std::string_view();
}

bool InGameFolder(const std::vector<std::string_view>& names, const GameInfo& game)
{
  if (EqualsIgnoringCase(NameAt(names, 1), game.gameFolder))
  {
    return true;
  }
  return game.usesProfiles && EqualsIgnoringCase(NameAt(names, 2), ProfilesFolder) &&
         EqualsIgnoringCase(NameAt(names, 3), game.gameFolder);
}

bool IsConfigOf(std::string_view file, const GameInfo& game)
{
  return game.dialect == Dialect::Q3 && EndsWithIgnoringCase(file, game.configFile);
}

} // namespace

std::string_view GameKey(Game game)
{
  return InfoOf(game).key;
}

std::string_view GameTitle(Game game)
{
  return InfoOf(game).title;
}

std::string GameKeys(std::string_view separator)
{
  std::string keys;
  for (const GameInfo& game : AllGames())
  {
    keys += (keys.empty() ? "" : std::string(separator)) + std::string(game.key);
  }
  return keys;
}

bool IsQuake3Engine(Game game)
{
  return InfoOf(game).dialect == Dialect::Q3;
}

Game GameOfConfigPath(std::string_view path)
{
  const std::vector<std::string_view> names = NamesFromTheEnd(path);
  const std::string_view file = names.front();
  for (const GameInfo& game : AllGames())
  {
    if (IsConfigOf(file, game) && InGameFolder(names, game))
    {
      return game.game;
    }
  }
  for (const GameInfo& game : AllGames())
  {
    if (IsConfigOf(file, game))
    {
      return game.game;
    }
  }
  return Game::Quake3Arena;
}

std::optional<Game> GameWritingConfig(std::string_view path)
{
  const std::string_view file = NamesFromTheEnd(path).front();
  for (const GameInfo& game : AllGames())
  {
    if (game.dialect == Dialect::Q3 && EqualsIgnoringCase(file, game.configFile))
    {
      return GameOfConfigPath(path);
    }
  }
  return std::nullopt;
}

} // namespace velnor

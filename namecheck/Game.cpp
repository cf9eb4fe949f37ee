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

// True when the file lies in the game's folder, or, for a game with profiles,
// in a profile's folder below it.
bool InGameFolder(const std::vector<std::string_view>& names, const GameInfo& game)
{
  if (game.dialect != Dialect::Q3)
  {
    return false;
  }
  if (EqualsIgnoringCase(NameAt(names, 1), game.gameFolder))
  {
    return true;
  }
  return game.usesProfiles && EqualsIgnoringCase(NameAt(names, 2), ProfilesFolder) &&
         EqualsIgnoringCase(NameAt(names, 3), game.gameFolder);
}

// True when the file's name is, or ends with (a renamed OSPwolfconfig_mp.cfg),
// the name of the game's own config file.
bool NamedAsConfigOf(std::string_view file, const GameInfo& game, bool exactly)
{
  if (game.dialect != Dialect::Q3)
  {
    return false;
  }
  return exactly ? EqualsIgnoringCase(file, game.configFile)
                 : EndsWithIgnoringCase(file, game.configFile);
}

// The game the file's folder tells, else the first of the table its name
// tells, or nothing.
std::optional<Game> GameOfFileIn(std::string_view path, bool exactName)
{
  const std::vector<std::string_view> names = NamesFromTheEnd(path);
  const std::string_view file = names.front();
  if (file.empty())
  {
    return std::nullopt;
  }
  std::optional<Game> named;
  for (const GameInfo& game : AllGames())
  {
    const bool isNamed = NamedAsConfigOf(file, game, exactName);
    if (InGameFolder(names, game) && (isNamed || !exactName))
    {
      return game.game;
    }
    if (isNamed && !named)
    {
      named = game.game;
    }
  }
  return named;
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
  return GameOfFileIn(path, false).value_or(Game::Quake3Arena);
}

std::optional<Game> GameWritingConfig(std::string_view path)
{
  return GameOfFileIn(path, true);
}

} // namespace velnor

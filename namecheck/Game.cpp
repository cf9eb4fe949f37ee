#include "namecheck/Game.h"

#include "markup/Text.h"

#include <span>
#include <vector>

namespace velnor
{

namespace
{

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

// True when the folder names, from the end, begin with the folders of below
// ("Serious-Engine/serioussam" is two).
bool EndsWithFolders(const std::vector<std::string_view>& names, std::size_t from,
                     std::string_view below)
{
  const std::vector<std::string_view> folders = NamesFromTheEnd(below);
  for (std::size_t i = 0; i < folders.size(); ++i)
  {
    if (!EqualsIgnoringCase(NameAt(names, from + i), folders[i]))
    {
      return false;
    }
  }
  return true;
}

// The positions from the end of the folder that holds the file's game files:
// the file's own folder, or for a game with profiles also the folder above
// profiles/<profile>/.
std::vector<std::size_t> GameFolderPositions(const std::vector<std::string_view>& names,
                                             const GameInfo& game)
{
  std::vector<std::size_t> positions = {1};
  if (game.usesProfiles && EqualsIgnoringCase(NameAt(names, 2), ProfilesFolder))
  {
    positions.push_back(3);
  }
  return positions;
}

// True when the file lies in the game's folder, or, for a game with profiles,
// in a profile's folder below it.
bool InGameFolder(const std::vector<std::string_view>& names, const GameInfo& game)
{
  for (const std::size_t at : GameFolderPositions(names, game))
  {
    if (EqualsIgnoringCase(NameAt(names, at), game.gameFolder))
    {
      return true;
    }
  }
  return false;
}

// True when the file lies in a mod folder right below one of the game's homes
// (on Linux or Windows): the folder the game keeps its files in.
bool InModFolderOfHome(const std::vector<std::string_view>& names, const GameInfo& game)
{
  for (const GamePathInfo& paths : AllGamePaths())
  {
    if (paths.game != game.game)
    {
      continue;
    }
    for (const std::span<const HomeFolder> homes : {paths.linuxHomes, paths.windowsHomes})
    {
      for (const HomeFolder& home : homes)
      {
        for (const std::size_t at : GameFolderPositions(names, game))
        {
          if (!NameAt(names, at).empty() && EndsWithFolders(names, at + 1, home.below))
          {
            return true;
          }
        }
      }
    }
  }
  return false;
}

// True when the file lies in one of the game's well-known mod folders, or in a
// folder named as its config file without ".cfg" (players keep their configs
// in an etconfig/ folder).
bool InModFolderOfGame(const std::vector<std::string_view>& names, const GameInfo& game)
{
  const std::string_view config = game.configFile.substr(0, game.configFile.rfind('.'));
  for (const std::size_t at : GameFolderPositions(names, game))
  {
    const std::string_view folder = NameAt(names, at);
    if (EqualsIgnoringCase(folder, config))
    {
      return true;
    }
    for (const std::string_view mod : game.modFolders)
    {
      if (EqualsIgnoringCase(folder, mod))
      {
        return true;
      }
    }
  }
  return false;
}

// The game whose files the file lies among: the first of the table whose game
// folder holds it, else the first whose home holds it in a mod folder, else
// the first whose well-known mod folder holds it.
std::optional<Game> GameOfPlace(const std::vector<std::string_view>& names)
{
  for (const auto placed : {InGameFolder, InModFolderOfHome, InModFolderOfGame})
  {
    for (const GameInfo& game : AllGames())
    {
      if (game.dialect == Dialect::Q3 && placed(names, game))
      {
        return game.game;
      }
    }
  }
  return std::nullopt;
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

// The game the file's place tells, else the first of the table its name
// tells, or nothing.
std::optional<Game> GameOfFileIn(std::string_view path, bool exactName)
{
  const std::vector<std::string_view> names = NamesFromTheEnd(path);
  const std::string_view file = names.front();
  if (file.empty())
  {
    return std::nullopt;
  }
  const std::optional<Game> placed = GameOfPlace(names);
  if (placed && (!exactName || NamedAsConfigOf(file, InfoOf(*placed), true)))
  {
    return placed;
  }
  for (const GameInfo& game : AllGames())
  {
    if (NamedAsConfigOf(file, game, exactName))
    {
      return game.game;
    }
  }
  return std::nullopt;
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

bool IsStartConfig(Game game, std::string_view path)
{
  const std::string_view file = NamesFromTheEnd(path).front();
  return EqualsIgnoringCase(file, InfoOf(game).configFile) ||
         EqualsIgnoringCase(file, AutoexecFile);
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

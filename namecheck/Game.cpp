#include "namecheck/Game.h"

#include "markup/Text.h"

#include <array>

namespace velnor
{

namespace
{

struct GameNames
{
  Game game;
  std::string_view key;
  std::string_view title;
};

constexpr std::array<GameNames, 4> Names = {{
    {Game::Quake3Arena, "q3a", "Quake III Arena"},
    {Game::TeamArena, "q3ta", "Quake III Team Arena"},
    {Game::Wolfenstein, "rtcw", "Return to Castle Wolfenstein"},
    {Game::SeriousSam, "sam", "Serious Sam"},
}};

const GameNames& NamesOf(Game game)
{
  return Names[static_cast<std::size_t>(game)];
}

// The last name of a path and the name of its folder.
std::pair<std::string_view, std::string_view> FileAndFolder(std::string_view path)
{
  const auto lastName = [](std::string_view p)
  {
    const std::size_t slash = p.find_last_of("/\\");
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
  };
  const std::string_view file = lastName(path);
  std::string_view folder = path.substr(0, path.size() - file.size());
  if (!folder.empty())
  {
    folder.remove_suffix(1);
  }
  return {file, lastName(folder)};
}

} // namespace

std::string_view GameKey(Game game)
{
  return NamesOf(game).key;
}

std::optional<Game> GameOfKey(std::string_view key)
{
  for (const GameNames& names : Names)
  {
    if (names.key == key)
    {
      return names.game;
    }
  }
  return std::nullopt;
}

std::string_view GameTitle(Game game)
{
  return NamesOf(game).title;
}

bool IsQuake3Engine(Game game)
{
  return game != Game::SeriousSam;
}

Game GameOfConfigPath(std::string_view path)
{
  const auto [file, folder] = FileAndFolder(path);
  if (EqualsIgnoringCase(file, "wolfconfig_mp.cfg"))
  {
    return Game::Wolfenstein;
  }
  if (EqualsIgnoringCase(file, "q3config.cfg") && EqualsIgnoringCase(folder, "missionpack"))
  {
    return Game::TeamArena;
  }
  return Game::Quake3Arena;
}

} // namespace velnor

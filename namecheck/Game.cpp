#include "namecheck/Game.h"

#include "markup/Text.h"


namespace velnor
{

namespace
{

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
  return InfoOf(game).key;
}

std::string_view GameTitle(Game game)
{
  return InfoOf(game).title;
}

bool IsQuake3Engine(Game game)
{
  return InfoOf(game).dialect == Dialect::Q3;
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

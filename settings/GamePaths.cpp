/*
 * Turns a game path and a list of names into the path of one file. GameFilePath is the way in and
 * hands over to JoinWithoutCase, which tries the exact spelling first and on Linux walks the names
 * only when that is missing. No result is kept, so each call asks the file system again.
 * GameConfigPath relies on DefaultProfile, which itself calls GameFilePath, so DefaultProfile must
 * never call GameConfigPath.
 */
#include "settings/GamePaths.h"

#include "settings/GameProfiles.h"
#include "markup/Text.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

// The components from the first on, joined with the separator.
void AppendComponents(std::string& path, const std::vector<std::string_view>& components,
                      std::size_t first)
{
  for (std::size_t i = first; i < components.size(); ++i)
  {
    // No separator goes before the first component: the path must already end with one or be
    // empty.
    if (i > first)
    {
      path += PathSeparator;
    }
    path.append(components[i]);
  }
}

#ifndef _WIN32
bool Exists(const std::string& path)
{
  std::error_code ignored;
  return fs::exists(fs::path(path), ignored);
}

// The name of the folder's entry that matches the component without regard to case.
std::optional<std::string> FindWithoutCase(const std::string& folder, std::string_view component)
{
  std::error_code error;
  // An empty folder means the current directory, which the iterator needs spelled as ".".
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : fs::path(folder), error);
  std::optional<std::string> best;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error))
  {
    std::string name = entries->path().filename().string();
    // Entries come in no fixed order, so the smallest name wins: "Players" before "players".
    if (EqualsIgnoringCase(name, component) && (!best || name < *best))
    {
      best = std::move(name);
    }
  }
  return best;
}
#endif

} // namespace

std::string JoinWithoutCase(const std::string& base, const std::vector<std::string_view>& components)
{
  std::string exact = base;
  AppendComponents(exact, components, 0);
#ifdef _WIN32
  return exact;
#else
  if (components.empty() || Exists(exact))
  {
    return exact;
  }
  std::string path = base;
  for (std::size_t i = 0; i < components.size(); ++i)
  {
    if (i > 0)
    {
      path += PathSeparator;
    }
    const std::string component(components[i]);
    // A match is final: with both baseq3 and BaseQ3 present, only baseq3 is searched further.
    if (Exists(path + component))
    {
      path += component;
      continue;
    }
    const auto found = FindWithoutCase(path, component);
    if (!found)
    {
      // Nothing further down can exist; the rest keeps the names as given.
      AppendComponents(path, components, i);
      return path;
    }
    path += *found;
  }
  return path;
#endif
}

std::string GameFilePath(const std::string& gamePath, std::initializer_list<std::string_view> components)
{
  if (gamePath.empty() || gamePath.back() == PathSeparator)
  {
    return JoinWithoutCase(gamePath, components);
  }
  std::string path = gamePath;
  bool first = true;
  for (const std::string_view component : components)
  {
    if (!first)
    {
      path += PathSeparator;
    }
    // "/games/q3" with baseq3 and q3config.cfg gives "/games/q3baseq3/q3config.cfg".
    path += component;
    first = false;
  }
  return path;
}

std::string ProfilePath(const std::string& samPath, int player)
{
  // The joined name is a temporary that the list only views; it lives until the call returns.
  return GameFilePath(samPath, {"Players", "Player" + std::to_string(player) + ".plr"});
}

std::string ControlsPath(const std::string& samPath, int player)
{
  return GameFilePath(samPath, {"Controls", "controls" + std::to_string(player) + ".ctl"});
}

std::string GameConfigPath(const std::string& gamePath, Game game)
{
  const GameInfo& info = InfoOf(game);
  if (info.configFile.empty())
  {
    throw std::invalid_argument(std::string(info.title) + " keeps no config file");
  }
  // Nothing comes back for games without profiles or without a usable default, which leaves the
  // config directly in the game folder.
  if (const auto profile = DefaultProfile(gamePath, game))
  {
    return GameFilePath(gamePath, {info.gameFolder, ProfilesFolder, *profile, info.configFile});
  }
  return GameFilePath(gamePath, {info.gameFolder, info.configFile});
}

} // namespace velnor

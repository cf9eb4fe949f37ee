// games: the five game paths as the window fills them at start, from the
// settings file first, the registry (on Linux, Wine's) for empty ones, then
// where today's installs keep the games; with --all every candidate found.

#include "settings/Discovery.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "settings/Settings.h"
#include "cli/Commands.h"
#include "cli/SettingsFile.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

void Print(std::string_view text)
{
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// key, path and source, tab-separated.
void PrintCandidate(std::string_view key, std::string_view path, std::string_view source)
{
  Print(key);
  Print("\t");
  Print(path);
  Print("\t");
  Print(source);
  Print("\n");
}

// Every candidate of every game: the settings file's path, the registry's, every
// path found; then the places that could not be used, under the key of their
// game or "-".
void PrintAllCandidates(const Settings& settings, const RegistryReader& registry,
                        const HomePlaces& places)
{
  const Discovery discovery = DiscoverGames(places);
  for (const GameLookup game : AllGameLookups)
  {
    const char* key = GamePathKey(game);
    if (settings.PathSources[static_cast<std::size_t>(game)] == PathSource::Settings)
    {
      PrintCandidate(key, GamePathOf(settings, game), SourceText(PathSource::Settings));
    }
    const std::string fromRegistry = LookUpGamePath(registry, game);
    if (!fromRegistry.empty())
    {
      PrintCandidate(key, fromRegistry, SourceText(PathSource::Registry));
    }
    for (const FoundPath& found : discovery.found)
    {
      if (found.game == game)
      {
        PrintCandidate(key, found.path, SourceText(found.source));
      }
    }
  }
  for (const UnusablePlace& place : discovery.unusable)
  {
    PrintCandidate(place.game ? GamePathKey(*place.game) : "-", place.path,
                   "unusable: " + place.reason);
  }
}

} // namespace

int RunGames(const Arguments& args)
{
  std::string ini;
  bool all = false;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    if (args[i] == "--ini" && i + 1 < args.size())
    {
      ini = args[++i];
    }
    else if (args[i] == "--ini")
    {
      throw UsageError("--ini needs a value");
    }
    else if (args[i] == "--all")
    {
      all = true;
    }
    else
    {
      throw UsageError("games takes no argument \"" + args[i] + "\"");
    }
  }
  const auto registry = MakePlatformRegistryReader();
  const HomePlaces places = HomePlacesOfThisUser();
  if (ini.empty())
  {
    ini = DefaultSettingsFile(places);
  }
  std::string unreadable;
  const Settings settings = ReadSettingsFile(ini, *registry, places, &unreadable);
  // The paths are printed as the window would fill them; what kept a file
  // from being read is said on the side.
  if (!unreadable.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s; its settings are taken as missing\n",
                 unreadable.c_str());
  }
  if (const std::string problem = registry->Problem(); !problem.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s; no game path was taken from it\n", problem.c_str());
  }
  if (all)
  {
    PrintAllCandidates(settings, *registry, places);
    return 0;
  }
  // Keys of the settings file; the Serious Sam ones run crosswise to their content.
  for (const GameLookup game : AllGameLookups)
  {
    Print(GamePathKey(game));
    Print("=");
    Print(GamePathOf(settings, game));
    Print("\n");
  }
  return 0;
}

} // namespace velnor::cli

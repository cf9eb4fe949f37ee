// games: the game paths as the window fills them at start, from the
// settings file first, the registry (on Linux, Wine's) for empty ones, then
// where today's installs keep the games; with --all every candidate found.

#include "settings/Discovery.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "settings/Settings.h"
#include "cli/Commands.h"
#include "cli/SettingsFile.h"
#include "cli/TerminalText.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

// One line of fields. Paths and reasons come from files and the environment:
// their control bytes are escaped, the rest stays as the system spells them.
void PrintLine(std::initializer_list<std::string_view> fields, char separator)
{
  std::string line;
  bool first = true;
  for (const std::string_view field : fields)
  {
    if (!first)
    {
      line += separator;
    }
    line += ControlsEscaped(field);
    first = false;
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// key, path and source, tab-separated.
void PrintCandidate(std::string_view key, std::string_view path, std::string_view source)
{
  PrintLine({key, path, source}, '\t');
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
    const std::string_view key = GamePathKey(game);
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
    else if (args[i] == "--" && i + 1 == args.size())
    {
      // The end of the options; games takes no operand after it.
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
                 ControlsEscaped(unreadable).c_str());
  }
  if (const std::string problem = registry->Problem(); !problem.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s; no game path was taken from it\n",
                 ControlsEscaped(problem).c_str());
  }
  if (all)
  {
    PrintAllCandidates(settings, *registry, places);
    return 0;
  }
  // Keys of the settings file; the Serious Sam ones run crosswise to their content.
  for (const GameLookup game : AllGameLookups)
  {
    PrintLine({GamePathKey(game), GamePathOf(settings, game)}, '=');
  }
  return 0;
}

} // namespace velnor::cli

#include "settings/Discovery.h"

#include "settings/GamePaths.h"
#include "settings/LimitedRead.h"
#include "settings/SteamLibraries.h"
#include "settings/WineRegistry.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

// More Steam libraries than anyone has; a list naming more is not followed
// further, so that a hostile list cannot make discovery slow.
constexpr std::size_t MaxLibraries = 64;

// Each game's Steam app, its folder below steamapps/common, and the folder a
// Quake III engine game keeps its config in (Team Arena shares its install
// folder with Quake III Arena).
struct SteamApp
{
  GameLookup game;
  const char* appId;
  const char* folder;
  const char* gameFolder; // nullptr: the path itself holds the game's files
};

const SteamApp SteamApps[] = {
  {GameLookup::FirstEncounter, "41050", "Serious Sam Classic The First Encounter", nullptr},
  {GameLookup::SecondEncounter, "41060", "Serious Sam Classic The Second Encounter", nullptr},
  {GameLookup::Quake3Arena, "2200", "Quake 3 Arena", "baseq3"},
  {GameLookup::TeamArena, "2350", "Quake 3 Arena", "missionpack"},
  {GameLookup::Wolfenstein, "9010", "Return to Castle Wolfenstein", "main"},
};

const SteamApp& AppOf(GameLookup game)
{
  return SteamApps[static_cast<std::size_t>(game)];
}

bool IsSeparator(char c)
{
  return c == '/' || c == PathSeparator;
}

std::string WithSeparator(std::string path)
{
  if (path.empty() || !IsSeparator(path.back()))
  {
    path += PathSeparator;
  }
  return path;
}

// The folder below base: base + name + separator.
std::string Below(const std::string& base, std::initializer_list<std::string_view> names)
{
  std::string path = WithSeparator(base);
  for (const std::string_view name : names)
  {
    path.append(name);
    path += PathSeparator;
  }
  return path;
}

enum class Kind
{
  Folder,
  Absent,
  Broken
};

struct Probe
{
  Kind kind;
  std::string reason; // why a Broken place cannot be used
};

// A link is followed; a link loop or a file where a folder belongs is Broken,
// a missing place or a link to nowhere Absent.
Probe ProbeFolder(std::string path)
{
  // With its closing separator a file would count as missing, not as no folder.
  while (path.size() > 1 && IsSeparator(path.back()))
  {
    path.pop_back();
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found)
  {
    return {Kind::Absent, {}};
  }
  if (error)
  {
    return {Kind::Broken, error.message()};
  }
  if (fs::is_directory(status))
  {
    return {Kind::Folder, {}};
  }
  return {Kind::Broken, "not a folder"};
}

bool Exists(const std::string& path)
{
  std::error_code error;
  return fs::exists(path, error);
}

// The file whose presence says that a path is in use: the Serious Sam players'
// folder, the config of the others.
std::string GameFileBelow(const std::string& path, GameLookup game)
{
  switch (game)
  {
  case GameLookup::FirstEncounter:
  case GameLookup::SecondEncounter:
    return GameFilePath(path, {"Players"});
  case GameLookup::Quake3Arena:
    return Q3ConfigPath(path, 0);
  case GameLookup::TeamArena:
    return Q3ConfigPath(path, 1);
  case GameLookup::Wolfenstein:
    return Q3ConfigPath(path, 2);
  default:
    break;
  }
  return {};
}

std::string PlaceName(PathSource source)
{
  switch (source)
  {
  case PathSource::Steam:
    return "Steam app folder";
  case PathSource::Proton:
    return "folder named in a Proton prefix";
  default:
    return "home folder";
  }
}

class Finder
{
public:
  explicit Finder(const HomePlaces& places) : m_places(places) {}

  Discovery Run()
  {
    LookInHomeFolders();
    for (const std::string& folder : m_places.steamFolders)
    {
      if (AddLibrary(folder, false))
      {
        AddListedLibraries(folder);
      }
    }
    for (const std::string& library : m_libraries)
    {
      for (const SteamApp& app : SteamApps)
      {
        Consider(app.game, Below(library, {"steamapps", "common", app.folder}), PathSource::Steam);
      }
    }
    for (const std::string& library : m_libraries)
    {
      LookInProtonPrefixes(library);
    }
    // Each game's paths together, in the order found: home folders, Steam, Proton.
    std::stable_sort(m_result.found.begin(), m_result.found.end(),
                     [](const FoundPath& a, const FoundPath& b) { return a.game < b.game; });
    return std::move(m_result);
  }

private:
  void Unusable(std::optional<GameLookup> game, std::string path, std::string reason)
  {
    m_result.unusable.push_back({game, std::move(path), std::move(reason)});
  }

  // A path of the game when it is a folder (with its game folder, for a Quake
  // III engine game) and not found before.
  void Consider(GameLookup game, const std::string& path, PathSource source)
  {
    const Probe folder = ProbeFolder(path);
    if (folder.kind == Kind::Broken)
    {
      Unusable(game, path, PlaceName(source) + ": " + folder.reason);
    }
    if (folder.kind != Kind::Folder)
    {
      return;
    }
    if (const char* gameFolder = AppOf(game).gameFolder)
    {
      const Probe below = ProbeFolder(GameFilePath(path, {gameFolder}));
      if (below.kind == Kind::Broken)
      {
        Unusable(game, path, PlaceName(source) + ": " + gameFolder + ": " + below.reason);
      }
      if (below.kind != Kind::Folder)
      {
        return;
      }
    }
    const bool known = std::any_of(m_result.found.begin(), m_result.found.end(),
                                   [&](const FoundPath& found)
                                   { return found.game == game && found.path == path; });
    if (!known)
    {
      m_result.found.push_back({game, path, source, Exists(GameFileBelow(path, game))});
    }
  }

  void LookInHomeFolders()
  {
    const auto inHome = [&](GameLookup game, const std::string& base,
                            std::initializer_list<std::string_view> names)
    {
      if (!base.empty())
      {
        Consider(game, Below(base, names), PathSource::HomeFolder);
      }
    };
#ifdef _WIN32
    for (const GameLookup game : {GameLookup::Quake3Arena, GameLookup::TeamArena})
    {
      inHome(game, m_places.appData, {"Quake3"});
    }
    inHome(GameLookup::Wolfenstein, m_places.appData, {"RTCW"});
#else
    // The native Serious Sam port keeps each Encounter's players and controls
    // in its data folder.
    inHome(GameLookup::FirstEncounter, m_places.dataHome, {"Serious-Engine", "serioussam"});
    inHome(GameLookup::SecondEncounter, m_places.dataHome, {"Serious-Engine", "serioussamse"});
    // ioquake3 reads the XDG folder when it exists, else the legacy one.
    for (const GameLookup game : {GameLookup::Quake3Arena, GameLookup::TeamArena})
    {
      inHome(game, m_places.configHome, {"Quake3"});
      inHome(game, m_places.home, {".q3a"});
    }
    inHome(GameLookup::Wolfenstein, m_places.dataHome, {"iortcw"});
    inHome(GameLookup::Wolfenstein, m_places.home, {".wolf"});
#endif
  }

  // Adds a library folder not seen before (under any name); true when it was added.
  bool AddLibrary(const std::string& folder, bool listed)
  {
    if (m_libraries.size() >= MaxLibraries)
    {
      return false;
    }
    const std::string path = WithSeparator(folder);
    const Probe probe = ProbeFolder(path);
    if (probe.kind != Kind::Folder)
    {
      // A Steam folder that is not there is no Steam; a listed library that is
      // not there may be a drive not plugged in.
      if (listed || probe.kind == Kind::Broken)
      {
        const std::string reason = probe.kind == Kind::Absent ? "missing" : probe.reason;
        Unusable(std::nullopt, path, (listed ? "Steam library: " : "Steam folder: ") + reason);
      }
      return false;
    }
    std::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    if (!m_seen.insert(error ? fs::path(path).lexically_normal() : canonical).second)
    {
      return false;
    }
    if (ProbeFolder(Below(path, {"steamapps"})).kind != Kind::Folder)
    {
      if (listed)
      {
        Unusable(std::nullopt, path, "Steam library: no steamapps folder");
      }
      return false;
    }
    m_libraries.push_back(path);
    return true;
  }

  void AddListedLibraries(const std::string& steamFolder)
  {
    const std::string list = Below(steamFolder, {"steamapps"}) + "libraryfolders.vdf";
    std::error_code error;
    if (fs::status(list, error).type() == fs::file_type::not_found)
    {
      return;
    }
    const LimitedRead file = ReadLimited(list, MaxLibraryListSize);
    const auto libraries = file.ok() && file.complete ? ParseLibraryFolders(file.bytes)
                                                      : std::nullopt;
    if (!libraries)
    {
      const std::string reason = !file.ok()        ? file.problem
                                 : !file.complete ? "larger than " +
                                                      std::to_string(MaxLibraryListSize / 1024) +
                                                      " KiB"
                                                  : "malformed";
      Unusable(std::nullopt, list, "Steam library list: " + reason);
      return;
    }
    for (std::size_t i = 0; i < libraries->size(); ++i)
    {
      const std::string& library = (*libraries)[i];
      if (i == MaxLibraries || m_libraries.size() >= MaxLibraries)
      {
        Unusable(std::nullopt, list,
                 "Steam library list: more than " + std::to_string(MaxLibraries) +
                   " libraries; the rest are not looked at");
        return;
      }
      if (!fs::path(library).is_absolute())
      {
        Unusable(std::nullopt, library, "Steam library: not an absolute path");
        continue;
      }
      AddLibrary(library, true);
    }
  }

  // The installers' registry keys in the Wine prefixes Proton made for the
  // games' apps, read like any Wine prefix.
  void LookInProtonPrefixes(const std::string& library)
  {
    for (const SteamApp& app : SteamApps)
    {
      const std::string data = Below(library, {"steamapps", "compatdata", app.appId});
      const Probe probe = ProbeFolder(data);
      if (probe.kind == Kind::Broken)
      {
        Unusable(app.game, data, "Proton prefix: " + probe.reason);
      }
      if (probe.kind != Kind::Folder)
      {
        continue;
      }
      const std::string prefix = Below(data, {"pfx"});
      std::error_code error;
      if (fs::status(prefix + "system.reg", error).type() == fs::file_type::not_found)
      {
        Unusable(app.game, prefix, "Proton prefix: no system.reg");
        continue;
      }
      LimitedRead registry = ReadLimited(prefix + "system.reg", WineRegistryReader::MaxFileSize);
      if (!registry.ok() || !registry.complete)
      {
        Unusable(app.game, prefix,
                 "Proton prefix: system.reg: " +
                   (registry.ok() ? std::string("too large") : registry.problem));
        continue;
      }
      const WineRegistryReader reader(prefix, std::move(registry.bytes));
      for (const GameLookup game : AllGameLookups)
      {
        const std::string path = LookUpGamePath(reader, game);
        if (!path.empty())
        {
          Consider(game, path, PathSource::Proton);
        }
      }
    }
  }

  const HomePlaces& m_places;
  Discovery m_result;
  std::vector<std::string> m_libraries;
  std::set<fs::path> m_seen;
};

} // namespace

std::string_view SourceText(PathSource source)
{
  switch (source)
  {
  case PathSource::None:
    break;
  case PathSource::Settings:
    return "settings";
  case PathSource::Registry:
    return "registry";
  case PathSource::Steam:
    return "found: Steam";
  case PathSource::Proton:
    return "found: Proton";
  case PathSource::HomeFolder:
    return "found: home folder";
  }
  return {};
}

Discovery DiscoverGames(const HomePlaces& places)
{
  return Finder(places).Run();
}

std::optional<FoundPath> ChooseFoundPath(const Discovery& discovery, GameLookup game)
{
  std::optional<FoundPath> chosen;
  for (const FoundPath& found : discovery.found)
  {
    if (found.game != game)
    {
      continue;
    }
    if (found.holdsGameFile)
    {
      return found;
    }
    if (!chosen)
    {
      chosen = found;
    }
  }
  return chosen;
}

} // namespace velnor

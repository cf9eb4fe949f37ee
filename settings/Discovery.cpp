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

// The folder below base that the table names with "/" between its folders.
std::string BelowRelative(const std::string& base, std::string_view relative)
{
  std::string path = WithSeparator(base);
  for (const char c : relative)
  {
    path += c == '/' ? PathSeparator : c;
  }
  return WithSeparator(path);
}

// The folder of a Quake III engine game below its path; empty for Serious Sam,
// whose path is the folder itself.
std::string_view GameFolderOf(GameLookup game)
{
  return InfoOf(InfoOf(game).game).gameFolder;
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
  const Game played = InfoOf(game).game;
  return InfoOf(played).configFile.empty() ? GameFilePath(path, {"Players"})
                                           : GameConfigPath(path, played);
}

std::string PlaceName(PathSource source)
{
  switch (source)
  {
  case PathSource::Steam:
    return "Steam app folder";
  case PathSource::Proton:
    return "folder named in a Proton prefix";
  case PathSource::System:
    return "system folder";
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
    LookInSystemFolders();
    for (const std::string& folder : m_places.steamFolders)
    {
      if (AddLibrary(folder, false))
      {
        AddListedLibraries(folder);
      }
    }
    for (const std::string& library : m_libraries)
    {
      for (const GamePathInfo& info : AllGamePaths())
      {
        if (!info.steamAppId.empty())
        {
          Consider(info.lookup, Below(library, {"steamapps", "common", info.steamFolder}),
                   PathSource::Steam);
        }
      }
    }
    for (const std::string& library : m_libraries)
    {
      LookInProtonPrefixes(library);
    }
    // Each game's paths together, in the order found: home folders, system
    // installs, Steam, Proton.
    std::stable_sort(m_result.found.begin(), m_result.found.end(),
                     [](const FoundPath& a, const FoundPath& b) { return a.game < b.game; });
    return std::move(m_result);
  }

private:
  void Unusable(std::optional<GameLookup> game, std::string path, std::string reason)
  {
    m_result.unusable.push_back({game, std::move(path), std::move(reason)});
  }

  // Whether the path is a folder of the game (with its game folder below, for
  // a Quake III engine game); a place that cannot be used is reported.
  bool HoldsGame(GameLookup game, const std::string& path, PathSource source)
  {
    const Probe folder = ProbeFolder(path);
    if (folder.kind == Kind::Broken)
    {
      Unusable(game, path, PlaceName(source) + ": " + folder.reason);
    }
    if (folder.kind != Kind::Folder)
    {
      return false;
    }
    const std::string_view gameFolder = GameFolderOf(game);
    if (gameFolder.empty())
    {
      return true;
    }
    const Probe below = ProbeFolder(GameFilePath(path, {gameFolder}));
    if (below.kind == Kind::Broken)
    {
      Unusable(game, path,
               PlaceName(source) + ": " + std::string(gameFolder) + ": " + below.reason);
    }
    return below.kind == Kind::Folder;
  }

  // A path of the game, unless it was found before.
  void Add(GameLookup game, const std::string& path, PathSource source)
  {
    const bool known = std::any_of(m_result.found.begin(), m_result.found.end(),
                                   [&](const FoundPath& found)
                                   { return found.game == game && found.path == path; });
    if (!known)
    {
      m_result.found.push_back({game, path, source, Exists(GameFileBelow(path, game))});
    }
  }

  void Consider(GameLookup game, const std::string& path, PathSource source)
  {
    if (HoldsGame(game, path, source))
    {
      Add(game, path, source);
    }
  }

  // Where a home folder of the table lies; empty when its base is not known
  // here (the other system's, or no home folder at all).
  std::string HomeFolderPath(const HomeFolder& folder) const
  {
    const std::string& base = BaseFolderOf(m_places, folder.base);
    return base.empty() ? std::string() : BelowRelative(base, folder.below);
  }

  // Each game's homes on Linux, then on Windows: only one system's bases are
  // known, so only its homes are looked at.
  void LookInHomeFolders()
  {
    for (const GamePathInfo& info : AllGamePaths())
    {
      for (const auto homes : {info.linuxHomes, info.windowsHomes})
      {
        for (const HomeFolder& home : homes)
        {
          if (const std::string path = HomeFolderPath(home); !path.empty())
          {
            Consider(info.lookup, path, PathSource::HomeFolder);
          }
        }
      }
    }
  }

  // A game a distribution installed below a system data folder (Debian's
  // OpenArena in /usr/share/games/openarena) keeps the player's files in its
  // first Linux home, made when it first runs.
  void LookInSystemFolders()
  {
    for (const GamePathInfo& info : AllGamePaths())
    {
      const std::string home = info.linuxHomes.empty() ? std::string()
                                                       : HomeFolderPath(info.linuxHomes.front());
      for (const std::string& data : m_places.systemData)
      {
        for (const std::string_view folder : info.systemFolders)
        {
          if (HoldsGame(info.lookup, BelowRelative(data, folder), PathSource::System) &&
              !home.empty())
          {
            Add(info.lookup, home, PathSource::System);
          }
        }
      }
    }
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
    for (const GamePathInfo& app : AllGamePaths())
    {
      if (app.steamAppId.empty())
      {
        continue;
      }
      const std::string data = Below(library, {"steamapps", "compatdata", app.steamAppId});
      const Probe probe = ProbeFolder(data);
      if (probe.kind == Kind::Broken)
      {
        Unusable(app.lookup, data, "Proton prefix: " + probe.reason);
      }
      if (probe.kind != Kind::Folder)
      {
        continue;
      }
      const std::string prefix = Below(data, {"pfx"});
      std::error_code error;
      if (fs::status(prefix + "system.reg", error).type() == fs::file_type::not_found)
      {
        Unusable(app.lookup, prefix, "Proton prefix: no system.reg");
        continue;
      }
      LimitedRead registry = ReadLimited(prefix + "system.reg", WineRegistryReader::MaxFileSize);
      if (!registry.ok() || !registry.complete)
      {
        Unusable(app.lookup, prefix,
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
  case PathSource::System:
    return "found: system install";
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

#include "settings/HomePlaces.h"

#ifdef _WIN32
#include "settings/WindowsRegistry.h"
#endif

#include "markup/Text.h"
#include "platform/Program.h"

namespace velnor
{

namespace
{

// A folder from the environment; a value with a line break is taken as unset,
// as a registry value with one is: no game path holds one, and it would split
// the settings line it went into.
std::string FolderVariable(const char* name)
{
  std::string value = EnvironmentVariable(name);
  return HoldsLineBreakOrZero(value) ? std::string() : value;
}

#ifndef _WIN32
// An XDG base folder: the variable when it holds an absolute path (the rule of
// the XDG base directories), else the default below the home folder.
std::string XdgFolder(const char* variable, const std::string& home, const char* below)
{
  std::string value = FolderVariable(variable);
  if (value.starts_with('/'))
  {
    return value;
  }
  return home.empty() ? std::string() : home + below;
}
#endif

} // namespace

HomePlaces HomePlacesOfThisUser()
{
  HomePlaces places;
#ifdef _WIN32
  places.appData = FolderVariable("APPDATA");
  const std::string steam = ReadSteamPath();
  if (!steam.empty())
  {
    places.steamFolders.push_back(steam);
  }
#else
  places.home = FolderVariable("HOME");
  places.configHome = XdgFolder("XDG_CONFIG_HOME", places.home, "/.config");
  places.dataHome = XdgFolder("XDG_DATA_HOME", places.home, "/.local/share");
  // Steam installs below the data folder; ~/.steam/steam links to where it did.
  if (!places.dataHome.empty())
  {
    places.steamFolders.push_back(places.dataHome + "/Steam");
  }
  if (!places.home.empty())
  {
    for (const char* below : {"/.local/share/Steam", "/.steam/steam",
                              "/.var/app/com.valvesoftware.Steam/.local/share/Steam"})
    {
      if (places.home + below != places.dataHome + "/Steam")
      {
        places.steamFolders.push_back(places.home + below);
      }
    }
  }
#endif
  return places;
}

} // namespace velnor

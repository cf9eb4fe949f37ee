#include "settings/HomePlaces.h"

#ifdef _WIN32
#include "settings/WindowsRegistry.h"
#include "platform/WideText.h"

#include <windows.h>

#include <shlobj.h>
#endif

#include "markup/Text.h"
#include "platform/Program.h"

#include <string_view>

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

#ifdef _WIN32
// The Documents folder the system names for the user, which moves with it
// (to OneDrive, say); the empty text when it names none.
std::string DocumentsFolder()
{
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
  {
    folder = Utf8FromWide(path);
  }
  CoTaskMemFree(path);
  return folder;
}
#else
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

// The absolute folders of $XDG_DATA_DIRS, else the system's defaults.
std::vector<std::string> SystemDataFolders()
{
  std::vector<std::string> folders;
  const std::string variable = EnvironmentVariable("XDG_DATA_DIRS");
  std::string_view list = variable;
  while (!list.empty())
  {
    const auto colon = list.find(':');
    std::string_view folder = list.substr(0, colon);
    list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    while (folder.size() > 1 && folder.ends_with('/'))
    {
      folder.remove_suffix(1);
    }
    // A folder with a line break is left out, as a variable holding one is.
    if (folder.starts_with('/') && !HoldsLineBreakOrZero(folder))
    {
      folders.emplace_back(folder);
    }
  }
  if (folders.empty())
  {
    folders = {"/usr/local/share", "/usr/share"};
  }
  return folders;
}
#endif

} // namespace

const std::string& BaseFolderOf(const HomePlaces& places, HomeBase base)
{
  switch (base)
  {
  case HomeBase::Home:
    return places.home;
  case HomeBase::ConfigHome:
    return places.configHome;
  case HomeBase::DataHome:
    return places.dataHome;
  case HomeBase::AppData:
    return places.appData;
  case HomeBase::Documents:
    break;
  }
  return places.documents;
}

HomePlaces HomePlacesOfThisUser()
{
  HomePlaces places;
#ifdef _WIN32
  places.appData = FolderVariable("APPDATA");
  places.documents = DocumentsFolder();
  const std::string steam = ReadSteamPath();
  if (!steam.empty())
  {
    places.steamFolders.push_back(steam);
  }
#else
  places.home = FolderVariable("HOME");
  places.configHome = XdgFolder("XDG_CONFIG_HOME", places.home, "/.config");
  places.dataHome = XdgFolder("XDG_DATA_HOME", places.home, "/.local/share");
  places.systemData = SystemDataFolders();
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

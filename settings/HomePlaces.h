#pragma once

// The user's own folders where today's installs keep the games and their files,
// and the system's folders where a Linux distribution installs them.

#include "games/Games.h"

#include <string>
#include <vector>

namespace velnor
{

/// Every folder is a plain path without a closing separator; an empty one is
/// not looked at (never taken as the current directory).
struct HomePlaces
{
  std::string home;                      // Linux: $HOME
  std::string configHome;                // $XDG_CONFIG_HOME, else home/.config
  std::string dataHome;                  // $XDG_DATA_HOME, else home/.local/share
  std::string appData;                   // Windows: %APPDATA%
  std::string documents;                 // Windows: the user's Documents folder
  std::vector<std::string> systemData;   // Linux: the system's data folders ($XDG_DATA_DIRS)
  std::vector<std::string> steamFolders; // the Steam folders, in the order looked at
};

/// The folder a home of the table lies below; empty on the other system.
const std::string& BaseFolderOf(const HomePlaces& places, HomeBase base);

/// The places of this process's user. A variable or folder whose value holds
/// a line break counts as unset. Linux: $HOME; the XDG variables when they
/// hold an absolute path, else their defaults below the home folder; the
/// absolute folders of $XDG_DATA_DIRS, else /usr/local/share and /usr/share; the
/// Steam folders Steam below the data folder, ~/.local/share/Steam,
/// ~/.steam/steam and the Flatpak's
/// ~/.var/app/com.valvesoftware.Steam/.local/share/Steam (the same folder named
/// twice is looked at once). Windows: %APPDATA%, the Documents folder the
/// system names for the user, and the Steam folder that
/// HKEY_CURRENT_USER\Software\Valve\Steam names as SteamPath.
HomePlaces HomePlacesOfThisUser();

} // namespace velnor

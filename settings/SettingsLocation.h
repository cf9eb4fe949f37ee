#pragma once

// Where Velnor.ini lies: beside the program when it is there or the program's
// folder is the user's to write (a copy unpacked into a folder of its own, the
// build tree), else in the user's settings folder, as for an install below
// /usr, whose folder nobody but the system may write. A folder the Windows
// installer made is the installer's even where the user may write it (below
// %LOCALAPPDATA%): its uninstaller removes the folder, and an upgrade replaces
// what is there, so the settings live in the user's settings folder.

#include "settings/HomePlaces.h"

#include <string>

namespace velnor
{

/// The file the Windows installer leaves beside the programs it installs.
inline constexpr const char* InstalledMarkerName = "Velnor.installed";

/// What the choice knows about the program's folder.
struct ProgramFolder
{
  std::string directory;      // ending with the separator; empty when the system cannot tell
  bool holdsSettings = false; // an entry named Velnor.ini is there
  bool userMayWrite = false;  // MayKeepOwnFilesIn (platform/Program.h)
  bool installed = false;     // the installer's marker is there
};

/// The program's folder as the file system shows it to this user.
ProgramFolder LookAtProgramFolder(const std::string& directory);

/// The folder of the settings file, ending with the separator. Velnor in the
/// user's settings folder for an installed program; else the program's folder
/// when it holds Velnor.ini (portable use wins) or the user may write it; else
/// again Velnor in the user's settings folder: $XDG_CONFIG_HOME (by default
/// ~/.config) on Linux, %APPDATA% on Windows, whichever the places hold. The
/// program's folder when the places hold neither.
std::string ChooseSettingsDirectory(const ProgramFolder& program, const HomePlaces& places);

/// ChooseSettingsDirectory for the program's folder as it is now.
std::string SettingsDirectory(const std::string& programDirectory, const HomePlaces& places);

/// Makes the folder with its parents when it is missing, so that the settings
/// can be written at close. A folder that cannot be made is left to that write,
/// which reports why.
void MakeSettingsDirectory(const std::string& directory);

} // namespace velnor

/*
 * Settles which directory holds the settings file: one step probes the program's folder on disk, a
 * second chooses from that result and the user's places without disk access, and a third chains
 * the two.
 */
#include "settings/SettingsLocation.h"

#include "settings/Settings.h"
#include "platform/Paths.h"
#include "platform/Program.h"

#include <filesystem>
#include <system_error>

namespace velnor
{

namespace fs = std::filesystem;

ProgramFolder LookAtProgramFolder(const std::string& directory)
{
  ProgramFolder folder;
  folder.directory = directory;
  // Without a directory the probe below would test a bare Velnor.ini in the current working
  // directory.
  if (directory.empty())
  {
    return folder;
  }
  // Any entry counts, a broken link too: reading and writing it then say
  // what is wrong instead of the settings silently moving elsewhere.
  std::error_code error;
  folder.holdsSettings =
      fs::exists(fs::symlink_status(PathFromUtf8(directory + SettingsFileName), error));
  folder.userMayWrite = MayKeepOwnFilesIn(directory);
  return folder;
}

std::string ChooseSettingsDirectory(const ProgramFolder& program, const HomePlaces& places)
{
  const std::string& userFolder = places.configHome.empty() ? places.appData : places.configHome;
  if (program.holdsSettings || program.userMayWrite || userFolder.empty())
  {
    return program.directory;
  }
  // On Linux a configHome of /home/u/.config gives /home/u/.config/Velnor/.
  return userFolder + PathSeparator + "Velnor" + PathSeparator;
}

std::string SettingsDirectory(const std::string& programDirectory, const HomePlaces& places)
{
  return ChooseSettingsDirectory(LookAtProgramFolder(programDirectory), places);
}

void MakeSettingsDirectory(const std::string& directory)
{
  // Passing an error_code keeps a file system failure from throwing; a folder already there is no
  // error.
  std::error_code error;
  fs::create_directories(PathFromUtf8(directory), error);
}

} // namespace velnor

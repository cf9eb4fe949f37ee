#pragma once

// The processes running on this system, each by the names of the programs it
// runs: enough to tell whether a game is running, also under Wine or Proton.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

struct RunningProcess
{
  long id;
  std::vector<std::string> names; // file names of programs, without their folders
  /// The arguments its program was started with, after the program's own path
  /// (under Wine, after the loader's: the Windows program's path, then its
  /// arguments); nothing when they could not be read.
  std::optional<std::vector<std::string>> arguments;
  /// The folder of the program's file; nothing when it cannot be read (a
  /// process of another user) or the program is Wine's loader, whose folder
  /// says nothing of the game's.
  std::optional<std::string> programFolder = std::nullopt;
  /// The home folder of the user the process runs as when that is another
  /// user than this process's (empty when the system cannot name it);
  /// nothing for this process's own user.
  std::optional<std::string> otherUsersHome = std::nullopt;
};

/// Every process of this system. Linux: the processes below /proc, with their
/// command lines, except those that have exited and wait to be reaped
/// (zombies); Windows: the executables of the system's process snapshot, with
/// the command line each was started with where the process lets this user
/// read it. A process that ends while the list is made is left out; nothing
/// throws.
std::vector<RunningProcess> ListRunningProcesses();

#ifndef _WIN32
/// The processes below another folder laid out like /proc.
std::vector<RunningProcess> ListRunningProcesses(const std::filesystem::path& proc);

/// The names of one process from its /proc entries: its name (comm, cut to 15
/// bytes by the system, which Wine sets to the Windows program's file name),
/// the file name of its first argument (Wine shows the Windows program's path
/// there, "C:\Games\Quake3\quake3.exe"), and when that is Wine's loader (wine,
/// wine64, wine-preloader, wine64-preloader), the file names of every further
/// argument. cmdline holds the arguments, each closed by a zero byte.
std::vector<std::string> ProcessNames(std::string_view cmdline, std::string_view comm);

/// The arguments of one process from its cmdline, after the first.
std::vector<std::string> ProcessArguments(std::string_view cmdline);
#endif

} // namespace velnor

#include "running/ProcessList.h"

#ifndef _WIN32

#include "settings/LimitedRead.h"

#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

// Enough of a command line for the program and the arguments Wine's loader
// takes before the game's own.
constexpr std::size_t MaxCommandLine = 16 * 1024;

std::string_view FileNameOf(std::string_view path)
{
  const auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool IsWineLoader(std::string_view name)
{
  return name == "wine" || name == "wine64" || name == "wine-preloader" ||
         name == "wine64-preloader";
}

// A process that has exited but is not yet reaped by its parent (a zombie,
// state Z, or X while it goes) runs nothing and rewrites no file. The state
// follows the name in brackets, which may itself hold brackets.
bool HasEnded(std::string_view stat)
{
  const auto close = stat.rfind(')');
  if (close == std::string_view::npos || close + 2 >= stat.size())
  {
    return false;
  }
  const char state = stat[close + 2];
  return state == 'Z' || state == 'X';
}

// The arguments of a cmdline, each closed by a zero byte (the last one may not be).
std::vector<std::string_view> SplitCommandLine(std::string_view cmdline)
{
  std::vector<std::string_view> args;
  while (!cmdline.empty())
  {
    const auto end = cmdline.find('\0');
    args.push_back(cmdline.substr(0, end));
    cmdline.remove_prefix(end == std::string_view::npos ? cmdline.size() : end + 1);
  }
  return args;
}

// The home folder the system names for the user; empty when it names none.
std::string HomeOfUser(uid_t user)
{
  struct passwd entry = {};
  struct passwd* found = nullptr;
  std::vector<char> buffer(16 * 1024);
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
  {
    return {};
  }
  return found->pw_dir;
}

} // namespace

std::vector<std::string> ProcessNames(std::string_view cmdline, std::string_view comm)
{
  std::vector<std::string> names;
  if (comm.ends_with('\n'))
  {
    comm.remove_suffix(1);
  }
  if (!comm.empty())
  {
    names.emplace_back(comm);
  }
  const std::vector<std::string_view> args = SplitCommandLine(cmdline);
  if (args.empty())
  {
    return names;
  }
  const std::string_view program = FileNameOf(args.front());
  names.emplace_back(program);
  if (IsWineLoader(program))
  {
    for (std::size_t i = 1; i < args.size(); ++i)
    {
      names.emplace_back(FileNameOf(args[i]));
    }
  }
  return names;
}

std::vector<std::string> ProcessArguments(std::string_view cmdline)
{
  const std::vector<std::string_view> args = SplitCommandLine(cmdline);
  return args.empty() ? std::vector<std::string>()
                      : std::vector<std::string>(args.begin() + 1, args.end());
}

std::vector<RunningProcess> ListRunningProcesses(const fs::path& proc)
{
  std::vector<RunningProcess> processes;
  std::error_code error;
  fs::directory_iterator entries(proc, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error))
  {
    const std::string id = entries->path().filename().string();
    if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos)
    {
      continue;
    }
    const LimitedRead cmdline = ReadLimited(entries->path() / "cmdline", MaxCommandLine);
    const LimitedRead comm = ReadLimited(entries->path() / "comm", 64);
    if (!cmdline.ok() && !comm.ok())
    {
      continue; // ended meanwhile
    }
    if (const LimitedRead stat = ReadLimited(entries->path() / "stat", 4096);
        stat.ok() && HasEnded(stat.bytes))
    {
      continue;
    }
    RunningProcess process{std::stol(id), ProcessNames(cmdline.bytes, comm.bytes),
                           cmdline.ok() ? std::optional(ProcessArguments(cmdline.bytes))
                                        : std::nullopt};
    const fs::path program = fs::read_symlink(entries->path() / "exe", error);
    if (!error && !IsWineLoader(program.filename().string()))
    {
      process.programFolder = program.parent_path().string();
    }
    error.clear();
    struct stat owner = {};
    if (::stat(entries->path().c_str(), &owner) == 0 && owner.st_uid != ::geteuid())
    {
      process.otherUsersHome = HomeOfUser(owner.st_uid);
    }
    processes.push_back(std::move(process));
  }
  return processes;
}

std::vector<RunningProcess> ListRunningProcesses()
{
  return ListRunningProcesses("/proc");
}

} // namespace velnor

#endif

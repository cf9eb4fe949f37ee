#include "platform/Program.h"

#include "platform/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velnor
{

std::string ProgramDirectory()
{
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
  {
    return {};
  }
  return Utf8FromPath(self.parent_path()) + PathSeparator;
}

bool MayKeepOwnFilesIn(const std::string& directory)
{
  // Creating a file takes writing and searching the folder. The superuser
  // passes that check everywhere, the system's folders included.
  return !directory.empty() && ::geteuid() != 0 &&
         ::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[])
{
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string EnvironmentVariable(const char* name)
{
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void UseBinaryStandardStreams()
{
  // Linux draws no line between text and binary streams.
}

} // namespace velnor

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

bool TerminalTakesUtf8()
{
  // The variables in the order in which the C library lets them decide the
  // character type; the locale need not be installed for the terminal to be.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
  {
    const std::string locale = EnvironmentVariable(name);
    if (locale.empty())
    {
      continue;
    }
    const auto dot = locale.find('.');
    if (dot == std::string::npos)
    {
      return false;
    }
    std::string codeset = locale.substr(dot + 1, locale.find('@', dot) - dot - 1);
    for (char& c : codeset)
    {
      c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return codeset == "utf-8" || codeset == "utf8";
  }
  return false;
}

void UseBinaryStandardStreams()
{
  // Linux draws no line between text and binary streams.
}

} // namespace velnor

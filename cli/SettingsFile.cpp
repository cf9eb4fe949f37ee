/*
 * Works out the window program's folder from the running program's own and lets SettingsDirectory
 * choose the settings folder from it.
 */
#include "cli/SettingsFile.h"

#include "platform/Paths.h"
#include "platform/Program.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <filesystem>
#include <system_error>

namespace velnor::cli
{

namespace
{

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* WindowProgram = "velnor.exe";
#else
constexpr const char* WindowProgram = "velnor";
#endif

} // namespace

std::string DefaultSettingsDirectory(const HomePlaces& places)
{
  const std::string own = ProgramDirectory();
  if (own.empty())
  {
    return {};
  }
  // For "/b/cli/" parent_path only drops the last separator, leaving "/b/cli" with "cli" as its
  // filename.
  const fs::path directory = PathFromUtf8(own).parent_path();
  const fs::path app = directory.parent_path() / "app";
  std::error_code error;
  std::string windowDirectory = own;
  // The app folder is taken only when no window program lies beside this one: "/b/cli/" becomes
  // "/b/app/". With the error code, a failed lookup counts as not found instead of throwing.
  if (!fs::exists(directory / WindowProgram, error) && directory.filename() == "cli" &&
      fs::is_directory(app, error))
  {
    windowDirectory = Utf8FromPath(app) + PathSeparator;
  }
  return SettingsDirectory(windowDirectory, places);
}

std::string DefaultSettingsFile(const HomePlaces& places)
{
  return DefaultSettingsDirectory(places) + SettingsFileName;
}

} // namespace velnor::cli

// games: the five game paths as the window fills them at start, from the
// settings file first and the registry (on Linux, Wine's) for empty ones.

#include "settings/Registry.h"
#include "settings/Settings.h"
#include "cli/Commands.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace velnor::cli
{

namespace
{

namespace fs = std::filesystem;

// Velnor.ini beside the velnor program: in the build tree velnor-cli lives in
// cli/ and velnor in app/ beside it; installed, the two share a directory.
std::string DefaultSettingsFile()
{
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error)
  {
    return SettingsFileName;
  }
  const fs::path own = self.parent_path();
  fs::path directory = own;
  if (!fs::exists(own / "velnor", error) && own.filename() == "cli" &&
      fs::is_directory(own / ".." / "app", error))
  {
    directory = (own / ".." / "app").lexically_normal();
  }
  return (directory / SettingsFileName).string();
}

void PrintLine(const char* key, const std::string& path)
{
  std::printf("%s=", key);
  std::fwrite(path.data(), 1, path.size(), stdout);
  std::putchar('\n');
}

} // namespace

int RunGames(const Arguments& args)
{
  std::string ini;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    if (args[i] == "--ini" && i + 1 < args.size())
    {
      ini = args[++i];
    }
    else if (args[i] == "--ini")
    {
      throw UsageError("--ini needs a value");
    }
    else
    {
      throw UsageError("games takes no argument \"" + args[i] + "\"");
    }
  }
  if (ini.empty())
  {
    ini = DefaultSettingsFile();
  }
  const auto registry = MakePlatformRegistryReader();
  std::string unreadable;
  const Settings settings = ReadSettingsFile(ini, *registry, &unreadable);
  // The paths are printed as the window would fill them; what kept a file
  // from being read is said on the side.
  if (!unreadable.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s; its settings are taken as missing\n",
                 unreadable.c_str());
  }
  if (const std::string problem = registry->Problem(); !problem.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s; no game path was taken from it\n", problem.c_str());
  }
  // Keys of the settings file; the Serious Sam ones run crosswise to their content.
  PrintLine("SamTSEPath", settings.FirstEncounterPath);
  PrintLine("SamTFEPath", settings.SecondEncounterPath);
  PrintLine("Q3APath", settings.Q3APath);
  PrintLine("Q3TAPath", settings.Q3TAPath);
  PrintLine("RtCWPath", settings.RtCWPath);
  return 0;
}

} // namespace velnor::cli

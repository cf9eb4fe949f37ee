// games: the five game paths as the window fills them at start, from the
// settings file first and the registry (on Linux, Wine's) for empty ones.

#include "settings/Registry.h"
#include "settings/Settings.h"
#include "cli/Commands.h"
#include "platform/Paths.h"
#include "platform/Program.h"

#include <cstdio>
#include <filesystem>
#include <string>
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

// Velnor.ini beside the velnor program: in the build tree velnor-cli lives in
// cli/ and velnor in app/ beside it; installed, the two share a directory.
std::string DefaultSettingsFile()
{
  const std::string own = ProgramDirectory();
  if (own.empty())
  {
    return SettingsFileName;
  }
  const fs::path directory = PathFromUtf8(own).parent_path();
  const fs::path app = directory.parent_path() / "app";
  std::error_code error;
  if (!fs::exists(directory / WindowProgram, error) && directory.filename() == "cli" &&
      fs::is_directory(app, error))
  {
    return Utf8FromPath(app / SettingsFileName);
  }
  return own + SettingsFileName;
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
  const Settings settings = ReadSettingsFile(ini, *registry);
  // Keys of the settings file; the Serious Sam ones run crosswise to their content.
  PrintLine("SamTSEPath", settings.FirstEncounterPath);
  PrintLine("SamTFEPath", settings.SecondEncounterPath);
  PrintLine("Q3APath", settings.Q3APath);
  PrintLine("Q3TAPath", settings.Q3TAPath);
  PrintLine("RtCWPath", settings.RtCWPath);
  return 0;
}

} // namespace velnor::cli

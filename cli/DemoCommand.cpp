// demo: writes the demo game tree, and a settings file that points at it.

#include "settings/Settings.h"
#include "cli/Commands.h"
#include "gamefiles/DemoTree.h"
#include "platform/Paths.h"

#include <cstdio>
#include <filesystem>

namespace velnor::cli
{

namespace
{

// Settings as a first start would make them, with the demo's game paths.
Settings DemoSettings(const DemoGamePaths& games)
{
  Settings settings;
  settings.FirstEncounterPath = games.firstEncounter;
  settings.SecondEncounterPath = games.secondEncounter;
  settings.Q3APath = games.quake3;
  settings.Q3TAPath = games.teamArena;
  settings.RtCWPath = games.wolfenstein;
  settings.LastOpenPath = games.firstEncounter + "Players";
  settings.LastPage = 0;
  settings.FlashBack = 1;
  settings.Fade1 = 0x202020;
  settings.Fade2 = 0x003050; // red 80, green 48: a warm brown
  return settings;
}

} // namespace

int RunDemo(const Arguments& args)
{
  if (args.size() != 1 && !(args.size() == 3 && args[1] == "--ini"))
  {
    throw UsageError("demo takes DIR [--ini FILE]");
  }
  const DemoGamePaths games = WriteDemoTree(args[0]);
  const std::string root = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(args[0])));
  std::printf("demo game tree written to %s\n", root.c_str());
  if (args.size() == 3)
  {
    if (std::filesystem::exists(PathFromUtf8(args[2])))
    {
      std::printf("%s is already there: left as it is\n", args[2].c_str());
    }
    else
    {
      WriteSettingsFile(args[2], DemoSettings(games));
      std::printf("settings written to %s\n", args[2].c_str());
    }
  }
  return 0;
}

} // namespace velnor::cli

// demo: writes the demo game tree, and a settings file that points at it.

#include "settings/Settings.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "gamefiles/DemoTree.h"
#include "platform/Paths.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace velnor::cli
{

namespace
{

// Settings as a first start would make them, with the demo's game paths.
Settings DemoSettings(const DemoGamePaths& games)
{
  Settings settings;
  settings.GamePaths = games.paths;
  settings.LastOpenPath = games[GameLookup::FirstEncounter] + "Players";
  settings.LastPage = 0;
  settings.FlashBack = 1;
  settings.Fade1 = 0x202020;
  settings.Fade2 = 0x003050; // red 80, green 48: a warm brown
  return settings;
}

// The demo tree replaces its files where they stand: a folder that holds a
// real game tree would lose its players' names.
void RequireNewOrEmptyFolder(const std::string& directory)
{
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path path = PathFromUtf8(directory);
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status))
  {
    if (fs::is_symlink(fs::symlink_status(path, error)))
    {
      throw std::runtime_error(directory + " is a dangling link (to " +
                               Utf8FromPath(fs::read_symlink(path, error)) +
                               "); demo writes into a new or empty folder, not through a link");
    }
    return;
  }
  if (!fs::is_directory(status))
  {
    throw std::runtime_error(directory + " is there and is not a folder; demo writes into a "
                                         "new or empty folder");
  }
  if (!fs::is_empty(path, error) || error)
  {
    throw std::runtime_error(directory + " is not empty; demo writes only into a new or empty "
                                         "folder, so that no game file is replaced");
  }
}

} // namespace

int RunDemo(const Arguments& args)
{
  std::optional<std::string> directory;
  std::optional<std::string> ini;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    if (args[i] == "--ini")
    {
      ini = OptionValue(args, i);
    }
    else
    {
      TakeOperand(args, i, directory, "demo", "DIR");
    }
  }
  const std::string dir = RequireOperand(directory, "demo", "DIR");
  if (dir.empty())
  {
    throw UsageError("DIR must not be empty: name the folder to write the demo tree into");
  }
  if (ini && ini->empty())
  {
    throw UsageError("FILE must not be empty: name the settings file to write");
  }
  RequireNewOrEmptyFolder(dir);
  DemoGamePaths games;
  try
  {
    games = WriteDemoTree(dir);
  }
  catch (const std::filesystem::filesystem_error& error)
  {
    // The library's own message names the call; the player wants the folder and why.
    throw std::runtime_error("Cannot write the demo tree into " + dir + ": " +
                             error.code().message());
  }
  const std::string root = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(dir)));
  std::printf("demo game tree written to %s\n", ControlsEscaped(root).c_str());
  if (ini)
  {
    // A link counts as there even when it leads nowhere: nothing is written through it.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(*ini), error)))
    {
      std::printf("%s is already there: left as it is\n", ControlsEscaped(*ini).c_str());
    }
    else
    {
      WriteSettingsFile(*ini, DemoSettings(games));
      std::printf("settings written to %s\n", ControlsEscaped(*ini).c_str());
    }
  }
  return 0;
}

} // namespace velnor::cli

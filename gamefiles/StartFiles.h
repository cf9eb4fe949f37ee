#pragma once

// The name a game starts with: its config runs at start, then autoexec.cfg in
// its game folder, each with the files they run by exec, and the last of them
// to set the name wins. The command line and the game's packed files are not
// looked at. Shared by the window and the command line.

#include "gamefiles/ConfigScript.h"
#include "games/Games.h"

#include <optional>
#include <string>

namespace velnor
{

/// The folder the game runs its files from, which exec names are relative to:
/// the config's folder, or for a game that keeps its config in
/// profiles/<profile>/, the folder above profiles.
std::string GameFolderOf(Game game, const std::string& configPath);

/// What the game's start files do to the name.
struct StartName
{
  ConfigName run;   // as the game's engine runs them
  std::string name; // the name the game starts with: the value they leave, or the game's default
};

/// Runs the start files of the game whose config is at configPath as the
/// game's engine does (RunStartFiles). Raises IoError only for the config itself.
StartName EffectiveName(Game game, const std::string& configPath);

/// A file the game runs after the config that changes the name again.
struct LaterSetting
{
  std::string path; // the file, to open it
  std::string file; // the file as the game names it (a path, UTF-8), which text begins with
  std::string text; // "autoexec.cfg (line 12) sets the name again at start: the game will start as "^1Other""
};

/// The later file whose command decides the name the game starts with, when
/// that is not a command of the config at configPath itself; nothing otherwise.
std::optional<LaterSetting> LaterSettingOf(const StartName& start, const std::string& configPath);

} // namespace velnor

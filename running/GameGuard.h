#pragma once

// The game-running guard. Serious Sam rewrites all its profiles and controls
// files when it exits, and the Quake III engine games rewrite their config: a
// file saved while its game runs is overwritten with the game's copy when the
// game quits. Before a save writes such a file, the guard asks whether its game
// is running.

#include "namecheck/Game.h"
#include "running/ProcessList.h"

#include <optional>
#include <string>
#include <vector>

namespace velnor
{

/// The games whose running process rewrites files, told apart by the
/// programs they run in.
enum class GameFamily
{
  SeriousSam,  // profiles (.plr) and controls files (.ctl) of both Encounters
  Quake3,      // q3config.cfg of Quake III Arena and Team Arena
  Wolfenstein  // wolfconfig_mp.cfg of Return to Castle Wolfenstein multiplayer
};

/// The family whose programs run the game.
GameFamily FamilyOf(Game game);

/// The game a process runs, by the one table of the games' executables and
/// their common engines (SeriousSam.exe and the native ports, quake3.exe,
/// ioquake3 and quake3e, WolfMP.exe and iowolfmp), matched without regard to
/// case and to the ".exe" and the architecture (".x86_64", ".x64" ...) that
/// builds add to the name; nothing for any other process.
std::optional<GameFamily> GameOfProcess(const RunningProcess& process);

/// The game that rewrites the file when it exits, by its name: .plr and .ctl
/// Serious Sam; q3config.cfg Quake III Arena, or Team Arena below a missionpack
/// folder; wolfconfig_mp.cfg Return to Castle Wolfenstein; nothing for another
/// file.
std::optional<Game> GameOfFile(const std::string& path);

/// "<title> is running. It rewrites this file when it exits, so this change
/// would be lost. Save anyway?"
std::string GameRunningQuestion(const std::string& title);

/// The question to ask, with the game's title, before writing the file while
/// the game that rewrites it is among the processes; nothing when no such game
/// runs. The file is the one path names or, when that is no game's file, the
/// one at the end of its chain of symbolic links. Team Arena runs in the
/// programs of Quake III Arena, so either's program counts for both.
std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes);

} // namespace velnor

#pragma once

// The game-running guard. Serious Sam rewrites all its profiles and controls
// files when it exits, and the Quake III engine games rewrite their config: a
// file saved while its game runs is overwritten with the game's copy when the
// game quits. Before a save writes such a file, the guard asks whether its game
// is running. One engine program plays several games (Team Arena runs in Quake
// III Arena's, Debian's OpenArena in ioquake3's), so the game a process plays
// is told by its program and its arguments.

#include "namecheck/Game.h"
#include "running/ProcessList.h"

#include <optional>
#include <string>
#include <vector>

namespace velnor
{

/// The game a process plays and so may rewrite the files of: the game of its
/// program by the table's programs (matched without regard to case and to the
/// ".exe" and the architecture, ".x86_64", ".x64" ..., that builds add to the
/// name), unless the arguments of a Quake III engine program choose another
/// game's folder: "+set fs_game <folder>" (a mod's folder, which leaves the
/// game as it is, or another game's, such as missionpack), else "+set
/// com_basegame <folder>" (baseoa). Nothing for a dedicated server (a dedicated
/// program, or "+set dedicated 1" or "2"), which writes no player's files, and
/// for any other process. A process whose arguments could not be read plays the
/// game of its program.
std::optional<Game> GameOfProcess(const RunningProcess& process);

/// Whether a running process may rewrite the files of the game: it plays the
/// game, or its arguments could not be read and its program, not a dedicated
/// one, plays a game of the same kind (any Quake III engine program can be
/// pointed at another game's folder).
bool MayRewriteFilesOf(const RunningProcess& process, Game game);

/// The game that rewrites the file when it exits, by its name: .plr and .ctl
/// Serious Sam; a Quake III engine game's config file (q3config.cfg,
/// etconfig.cfg ...) the game GameOfConfigPath tells; nothing for another file.
std::optional<Game> GameOfFile(const std::string& path);

/// "<title> is running. It rewrites this file when it exits, so this change
/// would be lost. Save anyway?"
std::string GameRunningQuestion(const std::string& title);

/// The question to ask, with the game's title, before writing the file while a
/// process that may rewrite it runs (MayRewriteFilesOf); nothing when none
/// does. The file is the one path names or, when that is no game's file, the
/// one at the end of its chain of symbolic links.
std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes);

} // namespace velnor

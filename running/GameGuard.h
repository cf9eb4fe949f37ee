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
/// Serious Sam; a game's own config file (q3config.cfg, wolfconfig_mp.cfg,
/// etconfig.cfg ...) the game GameOfConfigPath tells by its folder; nothing for
/// another file.
std::optional<Game> GameOfFile(const std::string& path);

/// "<title> is running. It rewrites this file when it exits, so this change
/// would be lost. Save anyway?"
std::string GameRunningQuestion(const std::string& title);

/// The question to ask, with the game's title, before writing the file while a
/// process that rewrites it runs; nothing when none does. The file is the one
/// the path leads to however it is spelled (ResolvedPath: relative, ".", "..",
/// repeated separators, linked folders and files), and it is told by its
/// identity, so that a hard link counts too (a missing file by that path).
/// A process rewrites the files it keeps: a Quake III engine game its own
/// config file (profiles' too) in its game folder (the mod's of fs_game, else
/// com_basegame's, else its own) below its home (fs_homepath; else the
/// table's homes of its program's game, or the folders com_homepath names
/// below the user's, and its install: fs_basepath or its program's folder);
/// Serious Sam every profile and controls file of the install it runs from
/// and of its homes. A file elsewhere is not guarded. Where that cannot be
/// told (arguments or program folder unknown), a process guards every file
/// of the game of the file (game when given, else GameOfFile of the path
/// resolved, or of the link it names) that it may rewrite (MayRewriteFilesOf).
std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes,
                                            std::optional<Game> game = std::nullopt);

} // namespace velnor

#pragma once

// Where the games keep their files below a game path. A game path is a prefix:
// empty (the current directory) or ending with the platform's separator, and the
// file names are appended to it. Game trees copied from Windows differ in the
// case of their names, so on Linux a name that does not exist with its exact
// case is looked up without regard to case, folder by folder.

#include "games/Games.h"
#include "platform/Paths.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// base followed by the components joined with the separator; base is empty or
/// ends with the separator. On Linux each component that does not exist with
/// its exact case is replaced by the entry of its folder that matches it without
/// regard to case (letters A to Z; the first such name in byte order); from the
/// first component that matches nothing on, the components are kept as given,
/// so a missing file keeps the name the game uses.
std::string JoinWithoutCase(const std::string& base, const std::vector<std::string_view>& components);

/// The file below a game path: JoinWithoutCase when the game path is empty or
/// ends with the separator; otherwise, as the path is a prefix, the components
/// appended as they are (the first glued to the path's last name).
std::string GameFilePath(const std::string& gamePath, std::initializer_list<std::string_view> components);

/// Players/Player<player>.plr below a Serious Sam path (player 0 to 7).
std::string ProfilePath(const std::string& samPath, int player);

/// Controls/controls<player>.ctl below a Serious Sam path (player 0 to 7).
std::string ControlsPath(const std::string& samPath, int player);

/// The config file a Quake III engine game runs at start and saves into, below a
/// game path: <gameFolder>/<configFile> (baseq3/q3config.cfg); for a game with
/// profiles <gameFolder>/profiles/<profile>/<configFile> with the profile that
/// DefaultProfile gives, else <gameFolder>/<configFile>. Throws
/// std::invalid_argument for a game without a config file (Serious Sam).
std::string GameConfigPath(const std::string& gamePath, Game game);

} // namespace velnor

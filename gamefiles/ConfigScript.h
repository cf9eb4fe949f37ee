#pragma once

// A Quake III engine config read the way one engine runs it (games/Engines.h):
// its bytes split into commands (quotes, ";", line ends, the comments of the
// engines that see them while splitting, the 1023-byte command, the first zero
// byte ending the file, the command buffer), each command split into arguments
// (blanks, comments, quotes without escapes), and every command that sets the
// player name found with the value the engine gives it.
//
// The files run as the engine runs its config files at start: the name setting
// does not exist yet, so a bare "name x" does nothing until a set command has
// made it. Values are the bytes the commands set; what the engine's
// foreign-character filter then removes is WithoutForeignBytes' affair.
// Qt-free; bytes are never decoded.

#include "games/Engines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// What a command does to the name.
enum class NameChange
{
  Set,     // a set command, or a bare "name x" once the setting exists
  Reset,   // "reset name": back to the value the first set gave it
  Unset,   // "unset name", "cvar_restart": the setting is gone, the default follows
};

/// A command that changes the name, and where it stands.
struct NameSetting
{
  NameChange change = NameChange::Set;
  std::string path;     // the file it stands in, as it was opened
  std::string file;     // the file as the game names it: relative to the game folder
  std::size_t line = 0; // 1-based line of the command word
  std::string value;    // the name after it; empty after an unset
  // The bytes of its value arguments in the file, quotes included. inPlace is
  // false when there are none, or when they do not lie together in one file.
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
  bool inPlace = false;
};

/// What running config files does to the name.
struct ConfigName
{
  std::optional<std::string> value;     // the name after the files; none: the engine's default
  std::optional<NameSetting> decidedBy; // the last command that changed the name
  std::optional<NameSetting> lastSet;   // the last set command that applied
  std::vector<std::string> notes;       // what the engine skips, files not followed, in order
};

/// The files a chain follows from exec at most below a start file.
inline constexpr int MaxExecDepth = 8;

/// Runs one config, given as its bytes, as the engine runs its main config at
/// start; exec and execq are not followed. path names the file in the results.
ConfigName ReadConfigScript(const EngineRules& rules, std::string_view bytes,
                            const std::string& path = {});

/// Runs the game's start files as the engine does: the main config at
/// configPath, then autoexec.cfg, each file that one of them runs with exec (or
/// execq where the engine has it) at its place, to MaxExecDepth files below a
/// start file. Names are relative to gameFolder, as the game takes them. A file
/// that is missing, unreadable, refused, part of a loop or too deep is a note
/// and is not followed. Raises IoError only for the main config.
ConfigName RunStartFiles(const EngineRules& rules, const std::string& configPath,
                         const std::string& gameFolder);

/// "takes "a b" from line 3", "keeps the default name", ...: what one engine
/// makes of the name, for a finding that compares two engines.
std::string OutcomeText(const ConfigName& name);

} // namespace velnor

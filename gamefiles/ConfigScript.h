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

/// When the engine runs a config: at start, before the name setting exists,
/// or later (a file a player or another file runs by exec once the game is
/// up), when the setting exists and a bare "name x" sets it too.
enum class ConfigRun
{
  AtStart,
  Later,
};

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

/// Where a block comment opens that a run of the engine's buffer ends inside:
/// it swallowed everything the engine ran after it in that run.
struct OpenComment
{
  std::string path;
  std::string file;
  std::size_t line = 0;
};

/// What running config files does to the name.
struct ConfigName
{
  std::optional<std::string> value;     // the name after the files; none: the engine's default
  std::optional<NameSetting> decidedBy; // the last command that changed the name
  std::optional<NameSetting> lastSet;   // the last set command that applied
  std::vector<NameSetting> sets;        // every set command that applied, in order
  std::vector<std::string> notes;       // what the engine skips, files not followed, in order
  std::optional<OpenComment> openComment; // the first comment a run ended inside
};

/// The files a chain follows from exec at most below a start file.
inline constexpr int MaxExecDepth = 8;

/// The bytes a chain of start files reads at most, all files together; a file
/// past it is a note and is not followed. Each file is read up to the
/// engine's command buffer and one byte more: a longer one the engine skips.
inline constexpr std::size_t ChainReadLimit = 16 * 1024 * 1024;

/// Runs one config, given as its bytes, as the engine runs it (at start by
/// default); exec and execq are not followed. path names the file in the results.
ConfigName ReadConfigScript(const EngineRules& rules, std::string_view bytes,
                            const std::string& path = {}, ConfigRun run = ConfigRun::AtStart);

/// Runs the game's start files as the engine does: the main config at
/// configPath, then autoexec.cfg, each file that one of them runs with exec (or
/// execq where the engine has it) at its place, to MaxExecDepth files below a
/// start file. Names are relative to gameFolder, as the game takes them. A file
/// that is missing, unreadable, refused, part of a loop, too deep, larger than
/// the command buffer or past ChainReadLimit is a note and is not followed.
/// configBytes, when given, stand for the main config's (a file about to be
/// written). Raises IoError only for the main config.
ConfigName RunStartFiles(const EngineRules& rules, const std::string& configPath,
                         const std::string& gameFolder,
                         const std::optional<std::string>& configBytes = std::nullopt);

/// "takes "a b" from line 3", "keeps the default name", ...: what one engine
/// makes of the name, for a finding that compares two engines.
std::string OutcomeText(const ConfigName& name);

} // namespace velnor

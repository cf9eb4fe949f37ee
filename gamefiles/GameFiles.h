#pragma once

// The readers and writers of the three game formats, and the state that
// carries what the user does not edit from a read to the following write:
// a Serious Sam player profile (.plr), the name setting of a Quake III engine
// config (.cfg) and the talk actions of a Serious Sam controls file (.ctl).
//
// Each writer rebuilds its file from the state the last read of that kind
// left, so a writer only writes the file that was read last and read in
// full, as it was read: it refuses anything else with IoError NotLoaded
// before touching the disk, also a file that another program changed since
// (platform::FileStamp), whose change the write would undo. Writing the same
// file again, with no read in between, stays allowed.
// Every writer replaces its file atomically (SafeFile.h): a failed write
// leaves the old file byte for byte. Each check below ends with the check of
// the file itself (CheckWriteTarget: a regular file this user may write), so
// a caller that runs it before the backup copy writes nothing on a refusal.
//
// Readers open only a regular file (InputFile.h), never waiting on a FIFO,
// and refuse one larger than its kind may be: a profile of more than 1 MiB,
// a config or controls file of more than 64 MiB, before reading it.
//
// Errors are IoError (IoError.h). Readers return false, without raising,
// for an empty path.

#include "gamefiles/ConfigScript.h"
#include "gamefiles/FileSystem.h"
#include "gamefiles/TalkList.h"
#include "games/Games.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velnor
{

/// The most bytes of a name that a profile takes: the writer refuses more.
inline constexpr std::size_t ProfileNameLimit = 255;

class GameFiles
{
public:
  // Player profile: a head word, a 32-bit little-endian name length, the
  // name, and a tail, all carried through except the name and its length.

  /// Reads the name of the profile. False, with name empty, for an empty path
  /// (state unchanged), a file of 8 bytes or less, or a name length of 256 or
  /// more. Raises for a failed open or read, NotRegularFile and TooLarge as
  /// above, and ShortRead (100) for a name length that is negative or larger
  /// than the bytes after the head. Opens the file read-only.
  bool ReadPlayerFile(const std::string& path, std::string& name);

  /// Writes the profile read last, with the new name, to its path.
  /// Raises NotLoaded or NameTooLong (CheckPlayerWritable) before touching the disk.
  void WritePlayerFile(const std::string& path, const std::string& name);

  /// Raises what WritePlayerFile would raise before touching the disk:
  /// NotLoaded unless the last profile read was path, read in full, and the
  /// file is still as it was read or last written;
  /// NameTooLong for a name of 256 bytes or more; then CheckWriteTarget's errors.
  void CheckPlayerWritable(const std::string& path, const std::string& name) const;

  // Config: read as the game's engine runs it (ConfigScript.h). The name is
  // the value of the last command that sets it; the writer changes only the
  // bytes of that value, and every line it writes ends in CR LF (ConfigEdit.h).

  /// Reads the name the file sets, as the engine of the game the file's name
  /// tells (GameOfConfigPath) applies it: the value of the last command that
  /// changes it, empty when none does. A file the game does not run at start
  /// (IsStartConfig) is read as run later, when a bare "name x" sets the name
  /// too, and a finding says so. True for every file read; false only for an
  /// empty path.
  bool ReadConfigName(const std::string& path, std::string& name);

  /// As above, as the engine of the game applies it.
  bool ReadConfigName(const std::string& path, std::string& name, Game game);

  /// Writes the config read last with the name: in place of the value of the
  /// last set command that applies, keeping its command word, the rest of its
  /// line and every other byte where it was, or as a line seta name "<name>" at
  /// the end when the file has none (or the engine would not take it there).
  /// Raises NotApplied when the engine would take the name from neither, or,
  /// for a start config, when a comment another start file leaves open would
  /// swallow the setting as the game runs its start files (RunStartFiles).
  void WriteConfigName(const std::string& path, const std::string& name);

  /// Raises what WriteConfigName would raise before touching the disk:
  /// NotLoaded unless the lines read last are those of this config file, read
  /// in full, and it is still as it was read or last written; BadCharacter
  /// for a name holding CR, LF, a zero byte or a double quote; NotApplied when
  /// the engine would take the name from neither place (a comment never
  /// closed swallows the added line); then CheckWriteTarget's errors.
  void CheckConfigWritable(const std::string& path, const std::string& name) const;

  /// The last set command that applies in the config read last, which the
  /// writer rewrites; none when no command sets the name.
  const std::optional<NameSetting>& ConfigNameSetting() const { return m_configSetting; }

  /// Findings about the config read last, one sentence each: the engine of the
  /// game and the other engine its players run taking different names from
  /// it, and what the engine skips of it.
  const std::vector<std::string>& ConfigFindings() const { return m_configFindings; }

  // Controls file: "Button" blocks of six lines and other lines. Blocks whose
  // name holds " talk " are talk actions and go to Talks() (those that do more
  // than say a text kept whole, binding their keys); other blocks to
  // Buttons(); other lines to OtherLines().

  /// Reads the file into Talks(), Buttons() and OtherLines() and refills
  /// FreeKeys() with the key names no other button binds. All four are
  /// emptied (FreeKeys() refilled) first, also for an empty path, which
  /// returns false.
  bool ReadControlsFile(const std::string& path);

  /// Writes the talk actions, then the other buttons, then the other lines. A
  /// talk action read from the file and not changed since (its name, key and
  /// text as read), and every one kept as read (TalkList::Entry::carried:
  /// WhyKeptAsRead), is written with its five values as read; any other in
  /// the form the game writes: Key2 None, Pressed say("<text>");, Released ;.
  void WriteControlsFile(const std::string& path);

  /// Raises what WriteControlsFile would raise before touching the disk:
  /// NotLoaded unless the lines read last are those of this controls file,
  /// read in full, and it is still as it was read or last written;
  /// BadCharacter for a talk action whose name, key or text holds CR, LF or a
  /// zero byte; NoTalkText for a talk action whose name, as
  /// the next read would see it, does not hold " talk " (a text that shows no
  /// character); then CheckWriteTarget's errors.
  void CheckControlsWritable(const std::string& path) const;

  /// Whether the kept state is that of this profile, config or controls file,
  /// read in full: what the writer's NotLoaded check asks, as a question.
  bool HoldsProfile(const std::string& path) const;
  bool HoldsConfig(const std::string& path) const;
  bool HoldsControls(const std::string& path) const;

  TalkList& Talks() { return m_talks; }
  const TalkList& Talks() const { return m_talks; }
  const std::vector<std::string>& FreeKeys() const { return m_freeKeys; }

  // The kept state, read-only.
  const std::array<unsigned char, 8>& PlayerHeader() const { return m_playerHeader; }
  std::int64_t PlayerFileSize() const { return m_playerFileSize; }
  std::int64_t PlayerTailSize() const { return m_playerTailSize; }
  const std::string& PlayerTail() const { return m_playerTail; }
  const std::vector<std::string>& OtherLines() const { return m_otherLines; }
  const std::vector<TControl>& Buttons() const { return m_buttons; }

private:
  enum class Kind
  {
    Profile,
    Config,
    Controls
  };

  // Which file a group of kept state came from, whether that read completed,
  // and the file's stamp when it was read or last written.
  struct Source
  {
    std::string path;
    Kind kind = Kind::Profile;
    bool complete = false;
    platform::FileStamp stamp;
  };

  void CheckSource(const Source& source, Kind kind, const std::string& path) const;
  // The config's new bytes, after every check of CheckConfigWritable.
  std::string ConfigToWrite(const std::string& path, const std::string& name) const;
  void RefuseWhenSwallowed(const std::string& path, const std::string& written) const;
  static void KeepStamp(Source& source, const std::string& path);
  static bool Holds(const Source& source, Kind kind, const std::string& path);

  // Profile group.
  std::array<unsigned char, 8> m_playerHeader = {};
  std::int64_t m_playerFileSize = 0;
  std::int64_t m_playerTailSize = 0;
  std::string m_playerTail;
  Source m_profileSource;

  // Lines group, shared by the config and controls files.
  std::vector<std::string> m_otherLines;
  std::string m_configBytes;
  Game m_configGame = Game::Quake3Arena;
  ConfigRun m_configRun = ConfigRun::AtStart;
  std::optional<NameSetting> m_configSetting;
  std::vector<std::string> m_configFindings;
  std::vector<TControl> m_buttons;
  TalkList m_talks;
  Source m_linesSource;

  std::vector<std::string> m_freeKeys;
};

} // namespace velnor

#pragma once

// The readers and writers of the three game formats, and the state that
// carries what the user does not edit from a read to the following write:
// a Serious Sam player profile (.plr), the name line of a Quake III engine
// config (.cfg) and the talk actions of a Serious Sam controls file (.ctl).
//
// Each writer rebuilds its file from the state the last read of that kind
// left, so a writer only writes the file that was read last and read in
// full; it refuses anything else with IoError NotLoaded before touching the
// disk. Writing the same file again, with no read in between, stays allowed.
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

#include "gamefiles/TalkList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velnor
{

/// The most bytes of a name that a profile takes: the writer refuses more.
inline constexpr std::size_t ProfileNameLimit = 255;

/// One button block of a controls file that is not a talk action: the
/// values of its five lines, key word removed and blanks trimmed.
struct TControl
{
  std::string Name;
  std::string Key1;
  std::string Key2;
  std::string Pressed;
  std::string Released;
};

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
  /// NotLoaded unless the last profile read was path, read in full;
  /// NameTooLong for a name of 256 bytes or more; then CheckWriteTarget's errors.
  void CheckPlayerWritable(const std::string& path, const std::string& name) const;

  // Config name line: a line that begins, in any case, with "name" or else
  // with "seta name". Every other line is kept verbatim.

  /// Reads the value of the last name line, without its enclosing quotes.
  /// True for every file read, also one without a name line (name empty);
  /// false only for an empty path.
  bool ReadConfigName(const std::string& path, std::string& name);

  /// Writes the config read last with one name line holding the name, where
  /// the last name line stood, or first when the file had none (in the
  /// "seta name" form, which the games read at start). Every line ends in CR LF.
  void WriteConfigName(const std::string& path, const std::string& name);

  /// Raises what WriteConfigName would raise before touching the disk:
  /// NotLoaded unless the lines read last are those of this config file, read
  /// in full; BadCharacter for a name holding CR, LF, a zero byte or a double
  /// quote; then CheckWriteTarget's errors.
  void CheckConfigWritable(const std::string& path, const std::string& name) const;

  // Controls file: "Button" blocks of six lines and other lines. Blocks whose
  // name holds " talk " are talk actions and go to Talks(); other blocks to
  // Buttons(); other lines to OtherLines().

  /// Reads the file into Talks(), Buttons() and OtherLines() and refills
  /// FreeKeys() with the key names no other button binds. All four are
  /// emptied (FreeKeys() refilled) first, also for an empty path, which
  /// returns false.
  bool ReadControlsFile(const std::string& path);

  /// Writes the talk actions, then the other buttons, then the other lines.
  void WriteControlsFile(const std::string& path);

  /// Raises what WriteControlsFile would raise before touching the disk:
  /// NotLoaded unless the lines read last are those of this controls file,
  /// read in full; BadCharacter for a talk action whose name, key or text
  /// holds CR, LF or a zero byte; NoTalkText for a talk action whose name, as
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
  std::ptrdiff_t NameLineIndex() const { return m_nameLineIndex; }
  bool NameIsSeta() const { return m_nameIsSeta; }
  const std::vector<TControl>& Buttons() const { return m_buttons; }

private:
  enum class Kind
  {
    Profile,
    Config,
    Controls
  };

  // Which file a group of kept state came from, and whether that read completed.
  struct Source
  {
    std::string path;
    Kind kind = Kind::Profile;
    bool complete = false;
  };

  void CheckSource(const Source& source, Kind kind, const std::string& path) const;
  static bool Holds(const Source& source, Kind kind, const std::string& path);

  // Profile group.
  std::array<unsigned char, 8> m_playerHeader = {};
  std::int64_t m_playerFileSize = 0;
  std::int64_t m_playerTailSize = 0;
  std::string m_playerTail;
  Source m_profileSource;

  // Lines group, shared by the config and controls files.
  std::vector<std::string> m_otherLines;
  std::ptrdiff_t m_nameLineIndex = -1;
  bool m_nameIsSeta = false;
  bool m_configHadNameLine = false;
  std::vector<TControl> m_buttons;
  TalkList m_talks;
  Source m_linesSource;

  std::vector<std::string> m_freeKeys;
};

} // namespace velnor

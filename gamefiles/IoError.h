#pragma once

// The one error type of the game-file routines. Its kind tells what failed; its
// code is the system's error number for a failed system call and a fixed number
// for the others, so a caller can tell every failure from a false result.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velnor
{

class IoError : public std::runtime_error
{
public:
  enum class Kind
  {
    System,      // an open, read, write, rename or close failed; code() is errno
    ShortRead,   // an exact-size read got fewer bytes: code 100
    ShortWrite,  // a write stored fewer bytes than given: code 101
    NotLoaded,   // the kept state does not belong to a complete read of this file: code 102
    NameTooLong, // a profile name of 256 bytes or more: code 103
    BadCharacter,   // a line break, zero byte or quote that may not enter a written line: code 104
    NotRegularFile, // after its links, the path is a directory, FIFO, device or socket: code 105
    TooLarge,       // the file is larger than the reader of its kind takes: code 106
    ReadOnly,       // the file may not be written by this user, or is immutable: code 107
    NoTalkText,     // a talk action that the next read would not list: code 108
    Busy,           // another program held the file's lock too long: code 109
    OtherOwner,     // a backup of another user's would receive the copy: code 110
    NotApplied,     // the engine would not take the name written into the config: code 111
    OtherUsersLink  // reached through a link of a user who does not own the file: code 112
  };

  static constexpr int ShortReadCode = 100;
  static constexpr int ShortWriteCode = 101;
  static constexpr int NotLoadedCode = 102;
  static constexpr int NameTooLongCode = 103;
  static constexpr int BadCharacterCode = 104;
  static constexpr int NotRegularFileCode = 105;
  static constexpr int TooLargeCode = 106;
  static constexpr int ReadOnlyCode = 107;
  static constexpr int NoTalkTextCode = 108;
  static constexpr int BusyCode = 109;
  static constexpr int OtherOwnerCode = 110;
  static constexpr int NotAppliedCode = 111;
  static constexpr int OtherUsersLinkCode = 112;

  /// An error of the given kind; what() is message as it stands.
  IoError(Kind kind, int code, std::string path, const std::string& message);

  /// "<action> <path>: <system text>" for a failed system call with the given errno.
  static IoError System(int error, const std::string& action, const std::string& path);
  /// The file ended before an exact-size read got its bytes.
  static IoError ShortRead(const std::string& path);
  /// The file system took fewer bytes than given; reason is the system's text
  /// of the write that was tried with the rest, empty when there is none.
  static IoError ShortWrite(const std::string& path, const std::string& reason = {});
  /// "<action> <path>: not a regular file but <what>" (what: "a directory", "a FIFO", ...).
  static IoError NotRegularFile(const std::string& action, const std::string& path,
                                const std::string& what);
  /// The file holds size bytes, more than the limit of a file of that kind (named by what).
  static IoError TooLarge(const std::string& path, std::int64_t size, std::int64_t limit,
                          const std::string& what);
  /// "Cannot write <path>: the file is read-only", with the reason in brackets when given.
  static IoError ReadOnly(const std::string& path, const std::string& reason = {});
  /// "Cannot change <path>: the file is busy: <why>", another program holding
  /// its lock too long.
  static IoError Busy(const std::string& path, const std::string& why);
  /// The file at path belongs to the user owner (a number, or a name where known),
  /// other than the owner of source, whose copy it was to receive.
  static IoError OtherOwner(const std::string& path, const std::string& owner,
                            const std::string& source);

  /// The file at path is reached through the link at link, of the user
  /// linkOwner, who is neither root nor owner, the file's owner.
  static IoError OtherUsersLink(const std::string& path, const std::string& link,
                                const std::string& linkOwner, const std::string& owner);

  Kind kind() const { return m_kind; }
  int code() const { return m_code; }
  const std::string& path() const { return m_path; }

private:
  Kind m_kind;
  int m_code;
  std::string m_path;
};

} // namespace velnor

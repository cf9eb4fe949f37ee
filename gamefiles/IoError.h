#pragma once

// The one error type of the game-file routines. Its kind tells what failed; its
// code is the system's error number for a failed system call and a fixed number
// for the others, so a caller can tell every failure from a false result.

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
    BadCharacter // a line break, zero byte or quote that may not enter a written line: code 104
  };

  static constexpr int ShortReadCode = 100;
  static constexpr int ShortWriteCode = 101;
  static constexpr int NotLoadedCode = 102;
  static constexpr int NameTooLongCode = 103;
  static constexpr int BadCharacterCode = 104;

  /// An error of the given kind; what() is message as it stands.
  IoError(Kind kind, int code, std::string path, const std::string& message);

  /// "<action> <path>: <system text>" for a failed system call with the given errno.
  static IoError System(int error, const std::string& action, const std::string& path);
  /// The file ended before an exact-size read got its bytes.
  static IoError ShortRead(const std::string& path);
  /// The file system took fewer bytes than given.
  static IoError ShortWrite(const std::string& path);

  Kind kind() const { return m_kind; }
  int code() const { return m_code; }
  const std::string& path() const { return m_path; }

private:
  Kind m_kind;
  int m_code;
  std::string m_path;
};

} // namespace velnor

#pragma once

// A file opened for reading only, with checked reads. Only a regular file is
// opened (never a directory, FIFO, device or socket, and opening never
// waits), and only one no larger than the limit of its kind, checked before
// anything is read. Every failure raises IoError naming the file: the
// system's code for a failed call, 100 when an exact-size read meets the end
// of the file, NotRegularFile (105) and TooLarge (106).

#include "gamefiles/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velnor
{

/// The largest file a reader takes, and what such a file is called in the message.
struct SizeLimit
{
  std::int64_t bytes;
  const char* what;
};

inline constexpr std::int64_t MiB = 1024 * 1024;

/// Real profiles are under 1 KiB.
inline constexpr SizeLimit ProfileSizeLimit{1 * MiB, "a profile"};
inline constexpr SizeLimit ConfigSizeLimit{64 * MiB, "a config file"};
inline constexpr SizeLimit ControlsSizeLimit{64 * MiB, "a controls file"};
/// A file copied to its backup is one of the game files above.
inline constexpr SizeLimit BackupSourceSizeLimit{64 * MiB, "a file to back up"};

class InputFile
{
public:
  /// Opens an existing regular file read-only; raises "Cannot open <path>: ..."
  /// when it cannot be opened, NotRegularFile for anything but a regular file
  /// once links are followed, TooLarge for a file larger than the limit.
  InputFile(std::string path, SizeLimit limit);
  /// Closes the file if Close() was not reached (on an error path); never raises.
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  const std::string& path() const { return m_path; }

  /// The file's size in bytes when it was opened.
  std::int64_t Size() const { return m_size; }

  /// The file's stamp when it was opened (platform::FileStamp).
  const platform::FileStamp& Stamp() const { return m_stamp; }

  /// Reads exactly count bytes; fewer raise ShortRead (100).
  void ReadExact(char* buffer, std::size_t count);

  /// Reads up to count bytes; 0 only at the end of the file. A file that grows
  /// past the limit while it is read raises TooLarge.
  std::size_t ReadSome(char* buffer, std::size_t count);

  /// Closes the file, checking the result.
  void Close();

private:
  std::string m_path;
  SizeLimit m_limit;
  platform::FileHandle m_file;
  std::int64_t m_size = 0;
  platform::FileStamp m_stamp;
  std::int64_t m_read = 0;
};

/// The bytes of a whole file, read through InputFile under the limit.
std::string ReadWholeFile(const std::string& path, SizeLimit limit);

/// The first count bytes of a regular file of any size (all of a shorter
/// one), read through InputFile.
std::string ReadFileStart(const std::string& path, std::size_t count);

} // namespace velnor

#pragma once

// A file opened for reading only, with checked reads. Every failure raises
// IoError naming the file: the system's code for a failed call, 100 when an
// exact-size read meets the end of the file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velnor
{

class InputFile
{
public:
  /// Opens an existing file read-only; raises "Cannot open <path>: ..." on failure.
  explicit InputFile(std::string path);
  /// Closes the file if Close() was not reached (on an error path); never raises.
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  const std::string& path() const { return m_path; }

  /// The file's size in bytes.
  std::int64_t Size() const;

  /// Reads exactly count bytes; fewer raise ShortRead (100).
  void ReadExact(char* buffer, std::size_t count);

  /// Reads up to count bytes; 0 only at the end of the file.
  std::size_t ReadSome(char* buffer, std::size_t count);

  /// Closes the file, checking the result.
  void Close();

private:
  std::string m_path;
  int m_fd = -1;
};

} // namespace velnor

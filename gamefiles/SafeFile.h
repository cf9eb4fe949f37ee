#pragma once

// The one way every writer of the program replaces a file: the new content
// goes to a temporary file beside the target, is flushed to the disk, and is
// renamed over the target only when all of it is there. A failure at any step
// removes the temporary file and leaves the target byte for byte as it was.
//
// The target is the file at the end of a chain of symbolic links, so a link
// keeps pointing at the new content. The new file takes the old one's
// permission bits (and, when the process may, its owner). Because it is a new
// file, hard links to the old one are split.

#include <string>
#include <string_view>

namespace velnor
{

/// Streams the new content of one file; nothing is visible at the target
/// until Commit() returns. Destroying the writer without a successful
/// Commit() removes the temporary file and leaves the target untouched.
///
/// Errors (IoError naming the path as given): the system's code when the
/// temporary file cannot be made, written, flushed or renamed; ShortWrite
/// (101) when the file system takes fewer bytes than given (disk full, file
/// size limit).
class AtomicFileWriter
{
public:
  explicit AtomicFileWriter(std::string path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Appends bytes to the new content. Buffered: errors may show here or in Commit().
  void Write(std::string_view bytes);

  /// Writes what is buffered, syncs, and renames the temporary file over the target.
  void Commit();

private:
  void Flush();
  void WriteAll(std::string_view bytes);
  void Discard() noexcept;

  std::string m_path;
  std::string m_target;
  std::string m_tempPath;
  std::string m_buffer;
  int m_fd = -1;
  bool m_committed = false;
};

/// Replaces the file at path with exactly these bytes, atomically as above.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace velnor

#pragma once

// Two Velnor processes that change one file (a talk add of the command line
// while another removes an action, a window's save) would each write what they
// read and lose the other's change. Each change holds this advisory lock on
// the file from before its read to after its write; a second change waits for
// it. Readers are never held up: every writer replaces its file atomically.

#include "gamefiles/FileSystem.h"

#include <chrono>
#include <string>

namespace velnor
{

/// How long a change waits for another that writes nothing meanwhile before
/// it gives up; a queue of changes that each write in turn never times out.
inline constexpr std::chrono::seconds LockTimeout{10};

class FileLock
{
public:
  /// Locks the regular file at path (after its links), waiting while another
  /// Velnor holds it; when the file has not changed for LockTimeout of that
  /// wait, raises IoError Busy (109).
  /// Where there is no regular file to lock (a new file, or one the read will
  /// refuse) it holds nothing, as it does on a file system without locks; a
  /// file that goes missing while it waits is waited for, as another change
  /// may be replacing it.
  explicit FileLock(const std::string& path);
  /// Releases the lock.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

private:
  platform::FileHandle m_file = platform::NoFile;
};

} // namespace velnor

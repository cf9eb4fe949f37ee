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

/// How long a change waits for the lock. Each change before it in a queue
/// replaces the file (a new file at the path is progress); the wait ends when
/// none has for idle, and in any case after total.
struct LockWait
{
  std::chrono::milliseconds idle{10000};
  std::chrono::milliseconds total{60000};
};

/// Where the lock is held.
enum class LockOn
{
  TheFile,       // the file itself, when it is there
  LockFileBeside // "<path>.lock", made when missing and never removed
};

class FileLock
{
public:
  /// Locks the regular file at path (after its links), or the lock file beside
  /// it, waiting while another program holds it; raises IoError Busy (109)
  /// when no change replaced the file for wait.idle of that wait, or after
  /// wait.total in all.
  /// On the file itself: where there is no regular file to lock (a new file,
  /// or one the read will refuse) it holds nothing, as it does on a file
  /// system without locks; a file that goes missing while it waits is waited
  /// for, as another change may be replacing it. The lock file beside serves
  /// a file that may not be there yet, so that two first changes still wait
  /// for each other.
  explicit FileLock(const std::string& path, LockOn on = LockOn::TheFile, LockWait wait = {});
  /// Releases the lock.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

private:
  platform::FileHandle m_file = platform::NoFile;
};

} // namespace velnor

#include "gamefiles/FileLock.h"

#include "gamefiles/IoError.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

namespace velnor
{

namespace
{

// Whether another file is at the path than was seen there: a writer that
// finished put a new one there. A new time or size of the same file is not.
bool Replaced(const std::optional<platform::FileStamp>& seen,
              const std::optional<platform::FileStamp>& now)
{
  if (!seen || !now)
  {
    return seen.has_value() != now.has_value();
  }
  return seen->device != now->device || seen->file != now->file;
}

std::string Seconds(std::chrono::milliseconds time)
{
  return std::to_string((time.count() + 999) / 1000) + " seconds";
}

} // namespace

FileLock::FileLock(const std::string& path, LockOn on, LockWait wait)
{
  const std::string lockPath = on == LockOn::TheFile ? path : path + ".lock";
  auto seen = platform::StampAt(path);
  const bool existed = on == LockOn::LockFileBeside || seen.has_value();
  const auto start = std::chrono::steady_clock::now();
  auto deadline = start + wait.idle;
  auto pause = std::chrono::milliseconds(1);
  for (;;)
  {
    // Each change in a queue of them writes a new file: while they follow
    // one another, the wait goes on. A holder that only touches the file, or
    // writes nothing, makes no progress.
    if (const auto now = platform::StampAt(path); Replaced(seen, now))
    {
      seen = now;
      deadline = std::chrono::steady_clock::now() + wait.idle;
    }
    bool passing = false;
    m_file = on == LockOn::TheFile ? platform::OpenForLock(lockPath, passing)
                                   : platform::OpenLockFile(lockPath);
    if (m_file != platform::NoFile)
    {
      // The holder before may have replaced the file: its successor is the
      // one to lock.
      if (platform::TryLock(m_file) && platform::IsFileAt(m_file, lockPath))
      {
        return;
      }
      platform::CloseQuietly(std::exchange(m_file, platform::NoFile));
    }
    // Nothing to lock: no file from the start, or one the read will refuse.
    // A file that was there may be missing or held for the moment another
    // change replaces it (Wine's ReplaceFileW does both): that is waited for.
    else if (!existed || !passing)
    {
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline || now - start >= wait.total)
    {
      if (on == LockOn::TheFile && !platform::StampAt(path))
      {
        return; // gone for good: the read says so
      }
      throw IoError::Busy(path, now >= deadline ? "another program has held it for " +
                                                      Seconds(wait.idle) + " without writing it"
                                                : "changes have held it for " +
                                                      Seconds(wait.total) + " in all");
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

FileLock::~FileLock()
{
  if (m_file != platform::NoFile)
  {
    platform::CloseQuietly(m_file);
  }
}

} // namespace velnor

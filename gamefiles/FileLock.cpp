#include "gamefiles/FileLock.h"

#include "gamefiles/IoError.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

namespace velnor
{

FileLock::FileLock(const std::string& path)
{
  std::optional<platform::FileStamp> seen = platform::StampAt(path);
  const bool existed = seen.has_value();
  auto deadline = std::chrono::steady_clock::now() + LockTimeout;
  auto pause = std::chrono::milliseconds(1);
  for (;;)
  {
    // Each change in a queue of them writes a new file: while they follow
    // one another, the wait goes on; only one that holds the lock without
    // writing for the whole timeout makes the file busy.
    if (const auto now = platform::StampAt(path); now != seen)
    {
      seen = now;
      deadline = std::chrono::steady_clock::now() + LockTimeout;
    }
    bool passing = false;
    m_file = platform::OpenForLock(path, passing);
    if (m_file != platform::NoFile)
    {
      // The holder before may have replaced the file: its successor is the
      // one to lock.
      if (platform::TryLock(m_file) && platform::IsFileAt(m_file, path))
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
    if (std::chrono::steady_clock::now() >= deadline)
    {
      if (!platform::StampAt(path))
      {
        return; // gone for good: the read says so
      }
      throw IoError::Busy(path, static_cast<int>(LockTimeout.count()));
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

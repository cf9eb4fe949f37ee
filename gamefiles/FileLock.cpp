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
  auto deadline = std::chrono::steady_clock::now() + LockTimeout;
  auto pause = std::chrono::milliseconds(1);
  std::optional<platform::FileStamp> seen = platform::StampAt(path);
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
    m_file = platform::OpenForLock(path);
    if (m_file == platform::NoFile)
    {
      return;
    }
    if (platform::TryLock(m_file))
    {
      // The holder before may have replaced the file: its successor is the
      // one to lock.
      if (platform::IsFileAt(m_file, path))
      {
        return;
      }
    }
    platform::CloseQuietly(std::exchange(m_file, platform::NoFile));
    if (std::chrono::steady_clock::now() >= deadline)
    {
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

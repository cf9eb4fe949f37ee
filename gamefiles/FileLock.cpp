#include "gamefiles/FileLock.h"

#include "gamefiles/IoError.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace velnor
{

FileLock::FileLock(const std::string& path)
{
  const auto deadline = std::chrono::steady_clock::now() + LockTimeout;
  auto pause = std::chrono::milliseconds(1);
  for (;;)
  {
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

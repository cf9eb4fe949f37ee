#include "gamefiles/InputFile.h"

#include "gamefiles/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velnor
{

InputFile::InputFile(std::string path) : m_path(std::move(path))
{
  do
  {
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (m_fd < 0 && errno == EINTR);
  if (m_fd < 0)
  {
    throw IoError::System(errno, "Cannot open", m_path);
  }
}

InputFile::~InputFile()
{
  if (m_fd >= 0)
  {
    ::close(m_fd);
  }
}

std::int64_t InputFile::Size() const
{
  struct stat status = {};
  if (::fstat(m_fd, &status) != 0)
  {
    throw IoError::System(errno, "Cannot read", m_path);
  }
  return static_cast<std::int64_t>(status.st_size);
}

void InputFile::ReadExact(char* buffer, std::size_t count)
{
  while (count > 0)
  {
    const std::size_t got = ReadSome(buffer, count);
    if (got == 0)
    {
      throw IoError::ShortRead(m_path);
    }
    buffer += got;
    count -= got;
  }
}

std::size_t InputFile::ReadSome(char* buffer, std::size_t count)
{
  for (;;)
  {
    const ssize_t got = ::read(m_fd, buffer, count);
    if (got >= 0)
    {
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR)
    {
      throw IoError::System(errno, "Cannot read", m_path);
    }
  }
}

void InputFile::Close()
{
  const int fd = std::exchange(m_fd, -1);
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (::close(fd) != 0 && errno != EINTR)
  {
    throw IoError::System(errno, "Cannot close", m_path);
  }
}

} // namespace velnor

#include "settings/LimitedRead.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velnor
{

namespace
{

const char* const NotRegular = "not a regular file";

// An open regular file: its size as the system tells it (files below /proc
// say they are empty) and reads of what it holds.
class OpenFile
{
public:
  explicit OpenFile(const std::filesystem::path& path);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  const std::string& problem() const { return m_problem; }
  std::uintmax_t size() const { return m_size; }

  /// Up to count bytes; 0 at the end; false (with the problem set) on an error.
  bool Read(char* buffer, std::size_t count, std::size_t& got);

private:
  std::string m_problem;
  std::uintmax_t m_size = 0;
#ifdef _WIN32
  std::ifstream m_in;
#else
  int m_fd = -1;
#endif
};

#ifdef _WIN32

OpenFile::OpenFile(const std::filesystem::path& path)
{
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error)
  {
    m_problem = error.message();
    return;
  }
  if (!std::filesystem::is_regular_file(status))
  {
    m_problem = NotRegular;
    return;
  }
  m_size = std::filesystem::file_size(path, error);
  m_in.open(path, std::ios::binary);
  if (!m_in)
  {
    m_problem = "cannot be opened";
  }
}

OpenFile::~OpenFile() = default;

bool OpenFile::Read(char* buffer, std::size_t count, std::size_t& got)
{
  m_in.read(buffer, static_cast<std::streamsize>(count));
  if (m_in.bad())
  {
    m_problem = "cannot be read";
    return false;
  }
  got = static_cast<std::size_t>(m_in.gcount());
  return true;
}

#else

std::string Reason(int error)
{
  return std::generic_category().message(error);
}

OpenFile::OpenFile(const std::filesystem::path& path)
{
  do
  {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (m_fd < 0 && errno == EINTR);
  if (m_fd < 0)
  {
    m_problem = Reason(errno);
    return;
  }
  struct stat status = {};
  if (::fstat(m_fd, &status) != 0)
  {
    m_problem = Reason(errno);
  }
  else if (!S_ISREG(status.st_mode))
  {
    m_problem = NotRegular;
  }
  m_size = static_cast<std::uintmax_t>(status.st_size);
}

OpenFile::~OpenFile()
{
  if (m_fd >= 0)
  {
    ::close(m_fd);
  }
}

bool OpenFile::Read(char* buffer, std::size_t count, std::size_t& got)
{
  for (;;)
  {
    const ssize_t done = ::read(m_fd, buffer, count);
    if (done >= 0)
    {
      got = static_cast<std::size_t>(done);
      return true;
    }
    if (errno != EINTR)
    {
      m_problem = Reason(errno);
      return false;
    }
  }
}

#endif

} // namespace

LimitedRead ReadLimited(const std::filesystem::path& path, std::size_t limit)
{
  LimitedRead result;
  OpenFile file(path);
  if (!file.problem().empty())
  {
    result.problem = file.problem();
    return result;
  }
  if (file.size() > limit)
  {
    return result;
  }
  // Reading one byte more than the limit tells whether the file goes on (it
  // may grow, and files below /proc say they are empty). The buffer starts at
  // the file's size and grows as it fills, never past that.
  const std::size_t most = limit + 1;
  const std::uintmax_t first = std::max<std::uintmax_t>(file.size() + 1, 4096);
  result.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(first, most)));
  std::size_t got = 0;
  for (;;)
  {
    if (got == result.bytes.size())
    {
      if (got == most)
      {
        break;
      }
      result.bytes.resize(std::min(got * 2, most));
    }
    std::size_t count = 0;
    if (!file.Read(result.bytes.data() + got, result.bytes.size() - got, count))
    {
      result.problem = file.problem();
      result.bytes.clear();
      return result;
    }
    if (count == 0)
    {
      break;
    }
    got += count;
  }
  result.complete = got <= limit;
  result.bytes.resize(std::min(got, limit));
  return result;
}

} // namespace velnor

#include "gamefiles/SafeFile.h"

#include "gamefiles/IoError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velnor
{

namespace
{

constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t LargestWrite = 1024 * 1024;

// The file a write lands in: the path itself, or the end of its chain of links.
std::filesystem::path FollowLinks(const std::string& path)
{
  std::filesystem::path current = path;
  for (int hops = 0; hops < 40; ++hops)
  {
    struct stat status = {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    {
      return current;
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error)
    {
      throw IoError::System(error.value(), "Cannot write", path);
    }
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  throw IoError::System(ELOOP, "Cannot write", path);
}

std::string RandomSuffix()
{
  static thread_local std::mt19937 generator(std::random_device{}());
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(Letters) - 2);
  std::string suffix(8, 'x');
  for (char& c : suffix)
  {
    c = Letters[pick(generator)];
  }
  return suffix;
}

void SyncDirectory(const std::filesystem::path& directory)
{
  // Makes the rename itself durable. It is done after the target has been
  // replaced, so a failure here cannot be reported as a failed write.
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0)
  {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : m_path(std::move(path))
{
  const std::filesystem::path target = FollowLinks(m_path);
  m_target = target.string();
  m_buffer.reserve(BufferSize);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty())
  {
    directory = ".";
  }
  // Kept short enough for the file system's name limit, and hidden.
  const std::string base = target.filename().string().substr(0, 100);
  for (int attempt = 0; m_fd < 0; ++attempt)
  {
    m_tempPath = (directory / ("." + base + ".velnor-" + RandomSuffix())).string();
    m_fd = ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0 && !((errno == EEXIST || errno == EINTR) && attempt < 100))
    {
      throw IoError::System(errno, "Cannot write", m_path);
    }
  }

  struct stat old = {};
  struct stat fresh = {};
  if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fstat(m_fd, &fresh) == 0)
  {
    if ((fresh.st_mode & 07777) != (old.st_mode & 07777) &&
        ::fchmod(m_fd, old.st_mode & 07777) != 0)
    {
      const int error = errno;
      Discard();
      throw IoError::System(error, "Cannot write", m_path);
    }
    // Only a privileged process may give a file away; anyone else simply
    // owns the new file, as after any program's save.
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
        ::fchown(m_fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
    {
      const int error = errno;
      Discard();
      throw IoError::System(error, "Cannot write", m_path);
    }
  }
}

AtomicFileWriter::~AtomicFileWriter()
{
  if (!m_committed)
  {
    Discard();
  }
}

void AtomicFileWriter::Discard() noexcept
{
  if (m_fd >= 0)
  {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_tempPath.empty())
  {
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
  }
}

void AtomicFileWriter::Write(std::string_view bytes)
{
  if (m_buffer.size() + bytes.size() <= BufferSize)
  {
    m_buffer.append(bytes);
    return;
  }
  Flush();
  if (bytes.size() < BufferSize)
  {
    m_buffer.append(bytes);
    return;
  }
  while (!bytes.empty())
  {
    const std::string_view piece = bytes.substr(0, LargestWrite);
    WriteAll(piece);
    bytes.remove_prefix(piece.size());
  }
}

void AtomicFileWriter::Flush()
{
  if (!m_buffer.empty())
  {
    WriteAll(m_buffer);
    m_buffer.clear();
  }
}

void AtomicFileWriter::WriteAll(std::string_view bytes)
{
  ssize_t written = 0;
  do
  {
    written = ::write(m_fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0)
  {
    throw IoError::System(errno, "Cannot write", m_path);
  }
  // A regular file takes fewer bytes than given only when it cannot take
  // more: the disk is full or a size limit is reached.
  if (static_cast<std::size_t>(written) != bytes.size())
  {
    throw IoError::ShortWrite(m_path);
  }
}

void AtomicFileWriter::Commit()
{
  Flush();
  if (::fsync(m_fd) != 0)
  {
    throw IoError::System(errno, "Cannot write", m_path);
  }
  const int fd = std::exchange(m_fd, -1);
  if (::close(fd) != 0 && errno != EINTR)
  {
    throw IoError::System(errno, "Cannot write", m_path);
  }
  if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
  {
    throw IoError::System(errno, "Cannot replace", m_path);
  }
  m_tempPath.clear();
  m_committed = true;
  SyncDirectory(std::filesystem::path(m_target).parent_path().empty()
                  ? std::filesystem::path(".")
                  : std::filesystem::path(m_target).parent_path());
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes)
{
  AtomicFileWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

} // namespace velnor

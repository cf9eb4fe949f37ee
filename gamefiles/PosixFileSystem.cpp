// The file layer's system calls on Linux and other POSIX systems.

#include "gamefiles/FileSystem.h"

#include "gamefiles/IoError.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace velnor::platform
{

namespace
{

int Descriptor(FileHandle file)
{
  return static_cast<int>(file);
}

const char* TypeName(mode_t mode)
{
  if (S_ISDIR(mode))
  {
    return "a directory";
  }
  if (S_ISFIFO(mode))
  {
    return "a FIFO";
  }
  if (S_ISCHR(mode))
  {
    return "a character device";
  }
  if (S_ISBLK(mode))
  {
    return "a block device";
  }
  if (S_ISSOCK(mode))
  {
    return "a socket";
  }
  if (S_ISLNK(mode))
  {
    return "a symbolic link";
  }
  return "a special file";
}

// Why the flags of a regular file forbid changing it ("immutable",
// "append-only"); empty when they do not, the file system keeps none, or the
// file cannot be opened to ask.
std::string FlagsForbidChange(const std::string& path)
{
#ifdef __linux__
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
  {
    return {};
  }
  // The kernel reads and writes an int here, whatever the request's size says.
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
  {
    flags = 0;
  }
  ::close(fd);
  if ((flags & FS_IMMUTABLE_FL) != 0)
  {
    return "immutable";
  }
  if ((flags & FS_APPEND_FL) != 0)
  {
    return "append-only";
  }
#else
  (void)path;
#endif
  return {};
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

FileHandle OpenForReading(const std::string& path, const std::string& shown)
{
  // The type is looked at before the open, which could hang on a FIFO without
  // a writer or set off a device; it is looked at again on the open file, as
  // the path may have been replaced in between.
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0)
  {
    throw IoError::System(errno, "Cannot open", shown);
  }
  if (!S_ISREG(status.st_mode))
  {
    throw IoError::NotRegularFile("Cannot read", shown, TypeName(status.st_mode));
  }
  int fd = -1;
  do
  {
    // O_NONBLOCK lets an open of a FIFO return at once; reads of a regular
    // file ignore it.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
  {
    throw IoError::System(errno, "Cannot open", shown);
  }
  struct stat opened = {};
  if (::fstat(fd, &opened) != 0)
  {
    const int error = errno;
    ::close(fd);
    throw IoError::System(error, "Cannot read", shown);
  }
  if (!S_ISREG(opened.st_mode))
  {
    ::close(fd);
    throw IoError::NotRegularFile("Cannot read", shown, TypeName(opened.st_mode));
  }
  return fd;
}

std::int64_t SizeOf(FileHandle file, const std::string& shown)
{
  struct stat status = {};
  if (::fstat(Descriptor(file), &status) != 0)
  {
    throw IoError::System(errno, "Cannot read", shown);
  }
  return static_cast<std::int64_t>(status.st_size);
}

std::size_t ReadSome(FileHandle file, char* buffer, std::size_t count, const std::string& shown)
{
  for (;;)
  {
    const ssize_t got = ::read(Descriptor(file), buffer, count);
    if (got >= 0)
    {
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR)
    {
      throw IoError::System(errno, "Cannot read", shown);
    }
  }
}

void Close(FileHandle file, const std::string& shown)
{
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (::close(Descriptor(file)) != 0 && errno != EINTR)
  {
    throw IoError::System(errno, "Cannot close", shown);
  }
}

void CloseQuietly(FileHandle file) noexcept
{
  ::close(Descriptor(file));
}

std::string FollowLinks(const std::string& path, const std::string& shown)
{
  std::filesystem::path current = path;
  for (int hops = 0; hops < 40; ++hops)
  {
    struct stat status = {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    {
      return current.string();
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error)
    {
      throw IoError::System(error.value(), "Cannot write", shown);
    }
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  throw IoError::System(ELOOP, "Cannot write", shown);
}

void CheckWritable(const std::string& target, const std::string& shown)
{
  struct stat status = {};
  if (::lstat(target.c_str(), &status) != 0)
  {
    if (errno == ENOENT)
    {
      return; // a new file; a missing folder shows when the file is made
    }
    throw IoError::System(errno, "Cannot write", shown);
  }
  if (!S_ISREG(status.st_mode))
  {
    throw IoError::NotRegularFile("Cannot write", shown, TypeName(status.st_mode));
  }
  // The replacement is a new file, which these flags would not stop; they say
  // the file is not to change, and even root honours them.
  if (const std::string flag = FlagsForbidChange(target); !flag.empty())
  {
    throw IoError::ReadOnly(shown, flag);
  }
  // Write permission on the file itself, for the effective user. A player
  // makes a config read-only so that the game cannot rewrite it; the folder's
  // permission, which would let a rename through, does not count.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
  {
    const int error = errno;
    if (error == EACCES || error == EPERM)
    {
      throw IoError::ReadOnly(shown);
    }
    if (error == EROFS)
    {
      throw IoError::ReadOnly(shown, "read-only file system");
    }
    // A running program (ETXTBSY) may be replaced; other failures are reported.
    if (error != ETXTBSY)
    {
      throw IoError::System(error, "Cannot write", shown);
    }
  }
}

FileHandle CreateNew(const std::string& path, const std::string& shown)
{
  for (;;)
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
      return fd;
    }
    if (errno == EEXIST)
    {
      return NoFile;
    }
    if (errno != EINTR)
    {
      throw IoError::System(errno, "Cannot write", shown);
    }
  }
}

void CopyOwnership(FileHandle file, const std::string& target, const std::string& shown)
{
  struct stat old = {};
  struct stat fresh = {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
  {
    return;
  }
  const int fd = Descriptor(file);
  if (::fstat(fd, &fresh) != 0)
  {
    throw IoError::System(errno, "Cannot write", shown);
  }
  // Owner first: a change of owner clears the set-user-ID and set-group-ID bits.
  if (fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid)
  {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
    {
      if (errno != EPERM)
      {
        throw IoError::System(errno, "Cannot write", shown);
      }
      // Only a privileged process may give a file away; anyone else owns the
      // new file, as after any program's save, and keeps the group if a member.
      if (fresh.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 &&
          errno != EPERM)
      {
        throw IoError::System(errno, "Cannot write", shown);
      }
    }
  }
  if ((fresh.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(fd, old.st_mode & 07777) != 0)
  {
    throw IoError::System(errno, "Cannot write", shown);
  }
}

void WriteAll(FileHandle file, std::string_view bytes, const std::string& shown)
{
  bool cut = false;
  while (!bytes.empty())
  {
    const ssize_t written = ::write(Descriptor(file), bytes.data(), bytes.size());
    if (written < 0)
    {
      const int error = errno;
      if (error == EINTR)
      {
        continue;
      }
      // After a write that stopped part-way, the one with the rest tells why.
      throw cut ? IoError::ShortWrite(shown, std::strerror(error))
                : IoError::System(error, "Cannot write", shown);
    }
    if (written == 0)
    {
      throw IoError::ShortWrite(shown);
    }
    cut = static_cast<std::size_t>(written) < bytes.size();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void Sync(FileHandle file, const std::string& shown)
{
  if (::fsync(Descriptor(file)) != 0)
  {
    throw IoError::System(errno, "Cannot write", shown);
  }
}

void Replace(const std::string& from, const std::string& target, const std::string& shown)
{
  if (::rename(from.c_str(), target.c_str()) != 0)
  {
    throw IoError::System(errno, "Cannot replace", shown);
  }
  const std::filesystem::path directory = std::filesystem::path(target).parent_path();
  SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
}

void RemoveQuietly(const std::string& path) noexcept
{
  ::unlink(path.c_str());
}

void IgnoreFileSizeLimitSignal()
{
  std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace velnor::platform

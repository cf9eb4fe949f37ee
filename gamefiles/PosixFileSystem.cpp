// The file layer's system calls on Linux and other POSIX systems.

#include "gamefiles/FileSystem.h"

#include "gamefiles/IoError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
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

FileStamp StampOfStatus(const struct stat& status)
{
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// "user 1000 (name)", or the number alone for a user the system cannot name.
std::string UserText(uid_t user)
{
  std::string text = "user " + std::to_string(user);
  struct passwd entry = {};
  struct passwd* found = nullptr;
  std::vector<char> buffer(16 * 1024);
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
  {
    text += std::string(" (") + found->pw_name + ")";
  }
  return text;
}

// Copies the extended attributes of the file at model to the open file, as
// far as the file systems and the process's privileges allow; an attribute
// that cannot be read or set is left out.
void CopyExtendedAttributes(const std::string& model, int fd)
{
#ifdef __linux__
  const ssize_t listSize = ::listxattr(model.c_str(), nullptr, 0);
  if (listSize <= 0)
  {
    return;
  }
  std::vector<char> names(static_cast<std::size_t>(listSize));
  const ssize_t listed = ::listxattr(model.c_str(), names.data(), names.size());
  if (listed <= 0)
  {
    return;
  }
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);)
  {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    const ssize_t size = ::getxattr(model.c_str(), name, nullptr, 0);
    if (size < 0)
    {
      continue;
    }
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::getxattr(model.c_str(), name, value.data(), value.size());
    if (got >= 0)
    {
      ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(got), 0);
    }
  }
#else
  (void)model;
  (void)fd;
#endif
}

// The temporary files being written, for the handler of the signals that end
// the process: fixed slots that it reads without a lock or an allocation.
struct TemporarySlot
{
  std::atomic<bool> active{false};
  char path[PATH_MAX] = {};
};
static_assert(std::atomic<bool>::is_always_lock_free);

// The programs write one file at a time; a few more slots serve threads.
TemporarySlot g_temporaries[8];
std::mutex g_temporariesMutex;

// Every signal whose default action ends the process and that a user, a
// shell or a closed pipe sends: Ctrl+C and Ctrl+\, kill, a closed terminal, a
// reader of the output that went away, and the ones scripts send.
constexpr int InterruptSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                    SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

// Keeps the signals that end the process from this thread while a temporary
// file is made or moved, so that none falls between the system call and the
// slot that records it.
class InterruptsHeld
{
public:
  InterruptsHeld()
  {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : InterruptSignals)
    {
      sigaddset(&held, signal);
    }
    pthread_sigmask(SIG_BLOCK, &held, &m_old);
  }
  ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
  sigset_t m_old = {};
};

void RememberTemporary(const std::string& path)
{
  if (path.size() >= PATH_MAX)
  {
    return; // longer than any path the system opens
  }
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  for (TemporarySlot& slot : g_temporaries)
  {
    if (!slot.active.load(std::memory_order_relaxed))
    {
      std::memcpy(slot.path, path.c_str(), path.size() + 1);
      slot.active.store(true, std::memory_order_release);
      return;
    }
  }
}

void ForgetTemporary(const std::string& path)
{
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  for (TemporarySlot& slot : g_temporaries)
  {
    if (slot.active.load(std::memory_order_relaxed) && path == slot.path)
    {
      slot.active.store(false, std::memory_order_release);
      return;
    }
  }
}

// Only async-signal-safe calls: unlink and raise.
void RemoveTemporariesAndEnd(int signal)
{
  for (TemporarySlot& slot : g_temporaries)
  {
    if (slot.active.load(std::memory_order_acquire))
    {
      ::unlink(slot.path);
    }
  }
  // SA_RESETHAND has restored the default action: the signal, raised again,
  // ends the process as it would have without this handler once it returns.
  ::raise(signal);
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

FileStamp StampOf(FileHandle file, const std::string& shown)
{
  struct stat status = {};
  if (::fstat(Descriptor(file), &status) != 0)
  {
    throw IoError::System(errno, "Cannot read", shown);
  }
  return StampOfStatus(status);
}

std::optional<FileStamp> StampAt(const std::string& path)
{
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0)
  {
    return std::nullopt;
  }
  return StampOfStatus(status);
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

void CheckLinkOwners(const std::string& path, const std::string& shown)
{
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error)
  {
    return; // no working folder: the write reports it
  }
  // The names still to walk, the next first; the folder reached so far has no link in it.
  const fs::path relative = absolute.relative_path();
  std::vector<fs::path> pending(relative.begin(), relative.end());
  std::reverse(pending.begin(), pending.end());
  fs::path reached = absolute.root_path();
  std::vector<std::pair<uid_t, std::string>> links;
  while (!pending.empty())
  {
    const fs::path name = pending.back();
    pending.pop_back();
    if (name.empty() || name == ".")
    {
      continue;
    }
    if (name == "..")
    {
      reached = reached.parent_path();
      continue;
    }
    struct stat status = {};
    const fs::path next = reached / name;
    if (::lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    {
      reached = next;
      continue;
    }
    if (links.size() == 40)
    {
      return; // a loop of links: the write reports it
    }
    links.emplace_back(status.st_uid, next.string());
    const fs::path target = fs::read_symlink(next, error);
    if (error)
    {
      return;
    }
    if (target.is_absolute())
    {
      reached = target.root_path();
    }
    const fs::path below = target.relative_path();
    std::vector<fs::path> names(below.begin(), below.end());
    pending.insert(pending.end(), names.rbegin(), names.rend());
  }
  if (links.empty())
  {
    return;
  }
  struct stat file = {};
  if (::lstat(reached.c_str(), &file) != 0 && ::lstat(reached.parent_path().c_str(), &file) != 0)
  {
    return; // nothing there to write for another user
  }
  for (const auto& [owner, link] : links)
  {
    if (owner != 0 && owner != file.st_uid)
    {
      throw IoError::OtherUsersLink(shown, link, UserText(owner), UserText(file.st_uid));
    }
  }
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
  // A player takes the write permission off a config so that the game cannot
  // rewrite it; the superuser, whom permissions do not stop, honours that too.
  if ((status.st_mode & S_IWUSR) == 0)
  {
    throw IoError::ReadOnly(shown);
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

void CheckOwnedLike(const std::string& path, const std::string& source, const std::string& shown)
{
  struct stat there = {};
  struct stat model = {};
  if (::lstat(path.c_str(), &there) != 0 || ::stat(source.c_str(), &model) != 0)
  {
    return; // nothing there, or the copy's read reports the source
  }
  if (there.st_uid != model.st_uid && there.st_uid != ::geteuid())
  {
    throw IoError::OtherOwner(shown, UserText(there.st_uid), source);
  }
}

FileHandle CreateNew(const std::string& path, const std::string& shown)
{
  for (;;)
  {
    const InterruptsHeld held;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
      RememberTemporary(path);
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

void CopyOwnership(FileHandle file, const std::string& model, const std::string& shown)
{
  struct stat old = {};
  struct stat fresh = {};
  if (::stat(model.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
  {
    return;
  }
  const int fd = Descriptor(file);
  if (::fstat(fd, &fresh) != 0)
  {
    throw IoError::System(errno, "Cannot write", shown);
  }
  bool groupKept = fresh.st_gid == old.st_gid;
  // Owner first: a change of owner clears the set-user-ID and set-group-ID
  // bits and file capabilities, which the steps after it set again.
  if (fresh.st_uid != old.st_uid || !groupKept)
  {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
    {
      groupKept = true;
    }
    else if (errno != EPERM)
    {
      throw IoError::System(errno, "Cannot write", shown);
    }
    // Only a privileged process may give a file away; anyone else owns the
    // new file, as after any program's save, and keeps the group if a member.
    else if (!groupKept)
    {
      if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0)
      {
        groupKept = true;
      }
      else if (errno != EPERM)
      {
        throw IoError::System(errno, "Cannot write", shown);
      }
    }
  }
  CopyExtendedAttributes(model, fd);
  mode_t mode = old.st_mode & 07777;
  if (!groupKept)
  {
    // The file's group is now the process's own, whose members had only the
    // access of others to the old file.
    mode = (mode & ~static_cast<mode_t>(S_IRWXG | S_ISGID)) | ((mode & S_IRWXO) << 3);
  }
  if (::fchmod(fd, mode) != 0)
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
  {
    const InterruptsHeld held;
    if (::rename(from.c_str(), target.c_str()) != 0)
    {
      throw IoError::System(errno, "Cannot replace", shown);
    }
    ForgetTemporary(from);
  }
  const std::filesystem::path directory = std::filesystem::path(target).parent_path();
  SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
}

void RemoveQuietly(const std::string& path) noexcept
{
  const InterruptsHeld held;
  ::unlink(path.c_str());
  ForgetTemporary(path);
}

FileHandle OpenForLock(const std::string& path, bool& passing)
{
  struct stat status = {};
  const bool there = ::stat(path.c_str(), &status) == 0;
  passing = !there && errno == ENOENT;
  if (!there || !S_ISREG(status.st_mode))
  {
    return NoFile;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  passing = fd < 0 && errno == ENOENT;
  struct stat opened = {};
  if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)))
  {
    ::close(fd);
    return NoFile;
  }
  return fd < 0 ? NoFile : fd;
}

FileHandle OpenLockFile(const std::string& path)
{
  int fd = -1;
  do
  {
    fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                0666);
  } while (fd < 0 && errno == EINTR);
  struct stat opened = {};
  if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)))
  {
    ::close(fd);
    return NoFile;
  }
  return fd < 0 ? NoFile : fd;
}

bool TryLock(FileHandle file)
{
  // flock, not fcntl: a lock of fcntl would go when the reader closes its own
  // descriptor of the same file.
  return ::flock(Descriptor(file), LOCK_EX | LOCK_NB) == 0 ||
         (errno != EWOULDBLOCK && errno != EINTR);
}

bool IsFileAt(FileHandle file, const std::string& path)
{
  struct stat opened = {};
  struct stat there = {};
  return ::fstat(Descriptor(file), &opened) == 0 && ::stat(path.c_str(), &there) == 0 &&
         opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
}

void IgnoreFileSizeLimitSignal()
{
  std::signal(SIGXFSZ, SIG_IGN);
}

void RemoveTemporaryFilesOnInterrupt()
{
  for (const int signal : InterruptSignals)
  {
    struct sigaction old = {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
    {
      continue; // ignored, as by nohup: it ends nothing
    }
    struct sigaction action = {};
    action.sa_handler = RemoveTemporariesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int other : InterruptSignals)
    {
      sigaddset(&action.sa_mask, other);
    }
    ::sigaction(signal, &action, nullptr);
  }
}

} // namespace velnor::platform

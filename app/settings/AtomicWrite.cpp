/*
 * Replaces a file's contents in one step, with a Windows and a POSIX implementation that share the
 * helpers for error codes and temporary names. Both fill a temporary file, flush it, close it and
 * only then move it over the target. Once that file is open, the first error is kept: it skips the
 * later steps except the close, and leads to the removal of the temporary file.
 */
#include "app/settings/AtomicWrite.h"

#include <atomic>
#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velnor::settings
{

namespace
{

namespace fs = std::filesystem;

std::error_code LastError()
{
  return {errno, std::generic_category()};
}

fs::path TemporaryName(const fs::path& target)
{
  // Atomic, so calls from several threads get different numbers: in process 812 the target "a.ini"
  // gives "a.ini.tmp-812-0", then "a.ini.tmp-812-1". The name only extends the target's, which
  // keeps both in one directory and the rename within one file system.
  static std::atomic<unsigned> counter{0};
  fs::path name = target;
#ifdef _WIN32
  const unsigned long process = GetCurrentProcessId();
#else
  const auto process = static_cast<unsigned long>(getpid());
#endif
  name += ".tmp-" + std::to_string(process) + "-" + std::to_string(counter++);
  return name;
}

} // namespace

#ifdef _WIN32

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
  const fs::path target = fs::path(path);
  const fs::path temporary = TemporaryName(target);
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (file == nullptr)
  {
    return LastError();
  }
  std::error_code error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
      _commit(_fileno(file)) != 0)
  {
    error = errno != 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
  }
  // Closes after a failed write too, and before the move, since Windows does not rename a file the
  // C runtime still holds open.
  if (std::fclose(file) != 0 && !error)
  {
    error = LastError();
  }
  if (!error && !MoveFileExA(temporary.string().c_str(), target.string().c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
  {
    error = {static_cast<int>(GetLastError()), std::system_category()};
  }
  if (error)
  {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return error;
}

#else

namespace
{

// The file a chain of symbolic links ends at (at most 40 links, as the kernel allows).
fs::path FollowLinks(fs::path path, std::error_code& error)
{
  for (int hops = 0; hops < 40; ++hops)
  {
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::is_symlink(status))
    {
      // A target that does not exist yet is created where the name points.
      error.clear();
      return path;
    }
    const fs::path next = fs::read_symlink(path, error);
    if (error)
    {
      return {};
    }
    // A relative link counts from the directory of the link, not the working directory: "/a/b"
    // pointing to "../c" becomes "/a/../c".
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

} // namespace

std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
  std::error_code error;
  const fs::path target = FollowLinks(path, error);
  if (error)
  {
    return error;
  }
  struct stat old = {};
  const bool replacing = stat(target.c_str(), &old) == 0;

  fs::path temporary;
  int fd = -1;
  // The name is unique to this process and call; O_EXCL refuses a stale file
  // left by a crashed run, and another name is tried.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
  {
    temporary = TemporaryName(target);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
    {
      return LastError();
    }
  }
  if (fd < 0)
  {
    return std::make_error_code(std::errc::file_exists);
  }

  // The umask trims the mode given to open, so the old bits are set again here; the mask drops the
  // file type, 0100640 becoming 0640.
  if (replacing && fchmod(fd, old.st_mode & 07777) != 0)
  {
    error = LastError();
  }
  std::string_view rest = bytes;
  while (!error && !rest.empty())
  {
    // A write may store only part: 4096 of 10000 bytes leaves 5904 for the next round.
    const ssize_t written = write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR)
    {
      continue;
    }
    if (written < 0)
    {
      error = LastError();
    }
    else if (written == 0)
    {
      error = std::make_error_code(std::errc::no_space_on_device);
    }
    else
    {
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  // Must come before the rename, or a crash could leave the new name on data that never reached
  // the disk.
  if (!error && fsync(fd) != 0)
  {
    error = LastError();
  }
  if (close(fd) != 0 && !error)
  {
    error = LastError();
  }
  if (!error && rename(temporary.c_str(), target.c_str()) != 0)
  {
    error = LastError();
  }
  if (error)
  {
    unlink(temporary.c_str());
    return error;
  }
  // The rename itself reaches the disk only with its directory.
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Failures from here on are not reported: the new file is already in place, while an error tells
  // the caller that the target was left alone.
  const int directory = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0)
  {
    fsync(directory);
    close(directory);
  }
  return {};
}

#endif

} // namespace velnor::settings

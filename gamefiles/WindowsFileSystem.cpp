// The file layer's system calls on Windows (FileSystem.h): wide-character names,
// handles opened in binary, and the replace that Windows makes for this.

#include "gamefiles/FileSystem.h"

#include "gamefiles/IoError.h"
#include "platform/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace velnor::platform
{

namespace
{

HANDLE HandleOf(FileHandle file)
{
  return reinterpret_cast<HANDLE>(file);
}

// The C library's number for a Windows error, so that codes and messages read
// as they do on Linux ("No such file or directory").
int ErrorNumberOf(DWORD error)
{
  switch (error)
  {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_INVALID_DRIVE:
  case ERROR_BAD_NETPATH:
  case ERROR_BAD_NET_NAME:
    return ENOENT;
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
  case ERROR_LOCK_VIOLATION:
    return EACCES;
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    return EEXIST;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    return ENOSPC;
  case ERROR_WRITE_PROTECT:
    return EROFS;
  case ERROR_FILENAME_EXCED_RANGE:
    return ENAMETOOLONG;
  case ERROR_INVALID_NAME:
  case ERROR_BAD_PATHNAME:
  case ERROR_INVALID_PARAMETER:
    return EINVAL;
  case ERROR_DIRECTORY:
    return ENOTDIR;
  case ERROR_NOT_ENOUGH_MEMORY:
  case ERROR_OUTOFMEMORY:
    return ENOMEM;
  default:
    return EIO;
  }
}

IoError LastError(const std::string& action, const std::string& shown)
{
  return IoError::System(ErrorNumberOf(GetLastError()), action, shown);
}

bool Missing(DWORD error)
{
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What stands at a name that is not a regular file, from its attributes.
const char* TypeName(DWORD attributes)
{
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? "a directory" : "a link";
}

bool RegularFile(DWORD attributes)
{
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

FileStamp StampOfInformation(const BY_HANDLE_FILE_INFORMATION& information)
{
  return {information.dwVolumeSerialNumber,
          std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow,
          static_cast<std::int64_t>(std::uint64_t{information.nFileSizeHigh} << 32 |
                                    information.nFileSizeLow),
          static_cast<std::int64_t>(std::uint64_t{information.ftLastWriteTime.dwHighDateTime}
                                      << 32 |
                                    information.ftLastWriteTime.dwLowDateTime)};
}

// The file of an open handle and of a path, compared by volume and file index.
std::optional<BY_HANDLE_FILE_INFORMATION> InformationAt(const std::string& path)
{
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
  {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION information = {};
  const bool known = GetFileInformationByHandle(file, &information) != 0;
  CloseHandle(file);
  return known ? std::optional(information) : std::nullopt;
}

// The temporary files being written, for the console's control handler, which
// Windows runs on a thread of its own while the program goes on.
std::mutex g_temporariesMutex;
std::vector<std::wstring> g_temporaries;

BOOL WINAPI RemoveTemporariesOnControl(DWORD)
{
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  for (const std::wstring& path : g_temporaries)
  {
    // The writer's handle shares deletion: the file goes when the ending
    // process closes it.
    DeleteFileW(path.c_str());
  }
  g_temporaries.clear();
  return FALSE; // the default handler ends the process
}

void ForgetTemporary(const std::string& path)
{
  const std::wstring wide = WideFromUtf8(path);
  g_temporaries.erase(std::remove(g_temporaries.begin(), g_temporaries.end(), wide),
                      g_temporaries.end());
}

// A far byte that no reader reads: Windows keeps others' reads out of a
// locked range, so the lock stands where the file has no data.
constexpr DWORD LockOffsetHigh = 0x7FFFFFFF;

} // namespace

FileHandle OpenForReading(const std::string& path, const std::string& shown)
{
  const std::wstring name = WideFromUtf8(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
  {
    throw LastError("Cannot open", shown);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
  {
    throw IoError::NotRegularFile("Cannot read", shown, "a directory");
  }
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
  {
    throw LastError("Cannot open", shown);
  }
  // A device name (CON, NUL, COM1 ...) opens too, but is no file to read.
  if (GetFileType(file) != FILE_TYPE_DISK)
  {
    CloseHandle(file);
    throw IoError::NotRegularFile("Cannot read", shown, "a device");
  }
  return reinterpret_cast<FileHandle>(file);
}

std::int64_t SizeOf(FileHandle file, const std::string& shown)
{
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(HandleOf(file), &size))
  {
    throw LastError("Cannot read", shown);
  }
  return size.QuadPart;
}

std::size_t ReadSome(FileHandle file, char* buffer, std::size_t count, const std::string& shown)
{
  DWORD got = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
  if (!ReadFile(HandleOf(file), buffer, wanted, &got, nullptr))
  {
    throw LastError("Cannot read", shown);
  }
  return got;
}

void Close(FileHandle file, const std::string& shown)
{
  if (!CloseHandle(HandleOf(file)))
  {
    throw LastError("Cannot close", shown);
  }
}

void CloseQuietly(FileHandle file) noexcept
{
  CloseHandle(HandleOf(file));
}

FileStamp StampOf(FileHandle file, const std::string& shown)
{
  BY_HANDLE_FILE_INFORMATION information = {};
  if (!GetFileInformationByHandle(HandleOf(file), &information))
  {
    throw LastError("Cannot read", shown);
  }
  return StampOfInformation(information);
}

std::optional<FileStamp> StampAt(const std::string& path)
{
  const auto information = InformationAt(path);
  return information ? std::optional(StampOfInformation(*information)) : std::nullopt;
}

std::string FollowLinks(const std::string& path, const std::string&)
{
  // Links are rare on Windows and CheckWritable refuses one at the target, so
  // the file a write lands in is the path itself.
  return path;
}

void CheckLinkOwners(const std::string&, const std::string&)
{
  // Windows links carry an access control list, not an owner id; CheckWritable
  // refuses a link at the target.
}

void CheckWritable(const std::string& target, const std::string& shown)
{
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
  {
    if (Missing(GetLastError()))
    {
      return; // a new file; a missing folder shows when the file is made
    }
    throw LastError("Cannot write", shown);
  }
  if (!RegularFile(attributes))
  {
    throw IoError::NotRegularFile("Cannot write", shown, TypeName(attributes));
  }
  // The read-only attribute is what a player sets so that the game cannot
  // rewrite a config: it counts as a file without write permission on Linux.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
  {
    throw IoError::ReadOnly(shown);
  }
}

void CheckOwnedLike(const std::string&, const std::string&, const std::string&)
{
  // Windows files carry an access control list, not an owner id and bits;
  // ReplaceFileW keeps the list of the file replaced.
}

FileHandle CreateNew(const std::string& path, const std::string& shown)
{
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  const std::wstring name = WideFromUtf8(path);
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE)
  {
    g_temporaries.push_back(name);
    return reinterpret_cast<FileHandle>(file);
  }
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
  {
    return NoFile;
  }
  throw IoError::System(ErrorNumberOf(error), "Cannot write", shown);
}

void CopyOwnership(FileHandle, const std::string&, const std::string&)
{
  // ReplaceFileW in Replace gives the new file the old one's attributes and
  // access control; nothing is to be done before.
}

void WriteAll(FileHandle file, std::string_view bytes, const std::string& shown)
{
  bool cut = false;
  while (!bytes.empty())
  {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(HandleOf(file), bytes.data(), piece, &written, nullptr))
    {
      const int error = ErrorNumberOf(GetLastError());
      // After a write that stopped part-way, the one with the rest tells why.
      throw cut ? IoError::ShortWrite(shown, std::strerror(error))
                : IoError::System(error, "Cannot write", shown);
    }
    if (written == 0)
    {
      throw IoError::ShortWrite(shown);
    }
    cut = written < bytes.size();
    bytes.remove_prefix(written);
  }
}

void Sync(FileHandle file, const std::string& shown)
{
  if (!FlushFileBuffers(HandleOf(file)))
  {
    throw LastError("Cannot write", shown);
  }
}

void Replace(const std::string& from, const std::string& target, const std::string& shown)
{
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  const std::wstring fresh = WideFromUtf8(from);
  const std::wstring old = WideFromUtf8(target);
  // Windows cannot rename onto an existing file. ReplaceFileW puts the new
  // content in place of the old in one step and keeps the old file's
  // attributes and access control; a file that is not there yet is moved into
  // place, written through to the disk before the call returns.
  const DWORD move = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (!ReplaceFileW(old.c_str(), fresh.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                    nullptr) &&
      (!Missing(GetLastError()) || !MoveFileExW(fresh.c_str(), old.c_str(), move)))
  {
    throw LastError("Cannot replace", shown);
  }
  ForgetTemporary(from);
}

void RemoveQuietly(const std::string& path) noexcept
{
  const std::lock_guard<std::mutex> lock(g_temporariesMutex);
  DeleteFileW(WideFromUtf8(path).c_str());
  ForgetTemporary(path);
}

FileHandle OpenForLock(const std::string& path, bool& passing)
{
  passing = false;
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
  {
    const DWORD error = GetLastError();
    passing = Missing(error) || error == ERROR_SHARING_VIOLATION;
    return NoFile;
  }
  if (GetFileType(file) != FILE_TYPE_DISK)
  {
    CloseHandle(file);
    return NoFile;
  }
  return reinterpret_cast<FileHandle>(file);
}

FileHandle OpenLockFile(const std::string& path)
{
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
  {
    return NoFile;
  }
  if (GetFileType(file) != FILE_TYPE_DISK)
  {
    CloseHandle(file);
    return NoFile;
  }
  return reinterpret_cast<FileHandle>(file);
}

bool TryLock(FileHandle file)
{
  OVERLAPPED at = {};
  at.Offset = 0;
  at.OffsetHigh = LockOffsetHigh;
  if (LockFileEx(HandleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &at))
  {
    return true;
  }
  // A file system without locks lets the change go ahead unlocked.
  return GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING;
}

bool IsFileAt(FileHandle file, const std::string& path)
{
  BY_HANDLE_FILE_INFORMATION opened = {};
  const auto there = InformationAt(path);
  return GetFileInformationByHandle(HandleOf(file), &opened) && there &&
         opened.dwVolumeSerialNumber == there->dwVolumeSerialNumber &&
         opened.nFileIndexHigh == there->nFileIndexHigh &&
         opened.nFileIndexLow == there->nFileIndexLow;
}

void IgnoreFileSizeLimitSignal()
{
  // Windows has no file size limit signal.
}

void RemoveTemporaryFilesOnInterrupt()
{
  SetConsoleCtrlHandler(RemoveTemporariesOnControl, TRUE);
}

} // namespace velnor::platform

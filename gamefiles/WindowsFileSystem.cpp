// The file layer's system calls on Windows (FileSystem.h): wide-character names,
// handles opened in binary, and the replace that Windows makes for this.

#include "gamefiles/FileSystem.h"

#include "gamefiles/IoError.h"
#include "platform/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

std::string FollowLinks(const std::string& path, const std::string&)
{
  // Links are rare on Windows and CheckWritable refuses one at the target, so
  // the file a write lands in is the path itself.
  return path;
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

FileHandle CreateNew(const std::string& path, const std::string& shown)
{
  const HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE)
  {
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
  const std::wstring fresh = WideFromUtf8(from);
  const std::wstring old = WideFromUtf8(target);
  // Windows cannot rename onto an existing file. ReplaceFileW puts the new
  // content in place of the old in one step and keeps the old file's
  // attributes and access control; a file that is not there yet is moved into
  // place, written through to the disk before the call returns.
  if (ReplaceFileW(old.c_str(), fresh.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr))
  {
    return;
  }
  if (!Missing(GetLastError()) ||
      !MoveFileExW(fresh.c_str(), old.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
  {
    throw LastError("Cannot replace", shown);
  }
}

void RemoveQuietly(const std::string& path) noexcept
{
  DeleteFileW(WideFromUtf8(path).c_str());
}

void IgnoreFileSizeLimitSignal()
{
  // Windows has no file size limit signal.
}

} // namespace velnor::platform

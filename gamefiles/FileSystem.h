#pragma once

// The system calls of the file layer behind one narrow interface: each
// platform supplies them in one file of its own (PosixFileSystem.cpp here),
// and nothing else in the program asks the system about its files. InputFile
// and SafeFile build on it; the programs call it once at start.
//
// Every failure raises IoError (IoError.h) naming shown, the path as the
// caller gave it, which may differ from the file a chain of links leads to.
// The code of a System error is an errno value with its strerror text, as
// callers test for some (ENOENT: a missing settings or registry file).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velnor::platform
{

/// An open file: a descriptor here, a handle where the system has those.
using FileHandle = std::intptr_t;
inline constexpr FileHandle NoFile = -1;

// Reading.

/// Opens an existing file for reading only. Anything that is not a regular
/// file once links are followed (a directory, FIFO, device or socket) is
/// refused with NotRegularFile, before it is opened when that can be seen,
/// and opening never waits for the writer of a FIFO. A failed open raises
/// "Cannot open <shown>: <system text>".
FileHandle OpenForReading(const std::string& path, const std::string& shown);

/// The size in bytes of an open file.
std::int64_t SizeOf(FileHandle file, const std::string& shown);

/// Reads up to count bytes; 0 only at the end of the file.
std::size_t ReadSome(FileHandle file, char* buffer, std::size_t count, const std::string& shown);

/// Closes the file, checking the result.
void Close(FileHandle file, const std::string& shown);

/// Closes the file on an error path; never raises.
void CloseQuietly(FileHandle file) noexcept;

// Writing.

/// The file a write to path lands in: path itself, or the end of its chain of
/// symbolic links (which need not exist). Raises for a loop of links.
std::string FollowLinks(const std::string& path, const std::string& shown);

/// Raises unless a new file may take the place of target: target must be
/// missing, or a regular file (a link at target itself is not one) that this
/// user may write. NotRegularFile otherwise; ReadOnly for a file without write
/// permission for this user, an immutable or append-only file, or one on a
/// read-only file system.
void CheckWritable(const std::string& target, const std::string& shown);

/// Creates a new empty file for writing; NoFile when a file of that name exists.
FileHandle CreateNew(const std::string& path, const std::string& shown);

/// Gives the new file the owner, group and permission bits of the regular
/// file at target, as far as this process may: anyone keeps the bits and a
/// group of their own, only a privileged process keeps another owner.
/// Nothing happens when target is missing.
void CopyOwnership(FileHandle file, const std::string& target, const std::string& shown);

/// Writes all bytes. A write refused at once raises the system's error; one
/// that stops part-way raises ShortWrite (101) with the system's reason.
void WriteAll(FileHandle file, std::string_view bytes, const std::string& shown);

/// Flushes the file's content to the disk.
void Sync(FileHandle file, const std::string& shown);

/// Puts the closed file at from in place of target in one step, replacing an
/// existing target, then makes that durable as far as the system allows.
/// Raises "Cannot replace <shown>: <system text>".
void Replace(const std::string& from, const std::string& target, const std::string& shown);

/// Removes a file of our own on an error path; never raises.
void RemoveQuietly(const std::string& path) noexcept;

// The process.

/// Makes a write past the process's file size limit fail with the system's
/// "File too large" instead of ending the program. Called once at start.
void IgnoreFileSizeLimitSignal();

} // namespace velnor::platform

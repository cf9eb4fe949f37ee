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
#include <optional>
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

/// What tells one version of a file from another: the file itself (a rename
/// over it gives another), its size and the time of its last change. Equal
/// stamps mean the same file with, as far as the system can tell, the same
/// content (a change in place within the file system's clock step, at the
/// same size, cannot be told).
struct FileStamp
{
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0; // nanoseconds or the system's own unit
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of an open file.
FileStamp StampOf(FileHandle file, const std::string& shown);

/// The stamp of the file at path once links are followed; nothing when there
/// is none or it cannot be asked.
std::optional<FileStamp> StampAt(const std::string& path);

// Writing.

/// The file a write to path lands in: path itself, or the end of its chain of
/// symbolic links (which need not exist). Raises for a loop of links.
std::string FollowLinks(const std::string& path, const std::string& shown);

/// Raises OtherUsersLink when path, resolved link by link (its folders' links
/// too), passes a symbolic link whose owner is neither root nor the owner of
/// the file it leads to (of the folder it would be made in, when missing):
/// the rule the kernel's protected links apply in shared folders, so that
/// another user's link cannot make this process write a file that user may
/// not. Nothing is checked where links have no owner of this kind (Windows).
void CheckLinkOwners(const std::string& path, const std::string& shown);

/// Raises unless a new file may take the place of target: target must be
/// missing, or a regular file (a link at target itself is not one) that this
/// user may write. NotRegularFile otherwise; ReadOnly for a file without write
/// permission for this user, one whose owner may not write it (a player's
/// read-only config, which the superuser leaves alone too), an immutable or
/// append-only file, or one on a read-only file system.
void CheckWritable(const std::string& target, const std::string& shown);

/// Raises OtherOwner when a file stands at path (links not followed) that
/// belongs to neither the owner of the file at source nor this process's
/// user: a copy of source put in its place was meant for the owner of source.
/// Nothing is checked where files have no owner of this kind (Windows).
void CheckOwnedLike(const std::string& path, const std::string& source, const std::string& shown);

/// Creates a new empty temporary file for writing; NoFile when a file of that
/// name exists. Until Replace moves it into place or RemoveQuietly removes it,
/// an interruption of the process removes it (RemoveTemporaryFilesOnInterrupt).
FileHandle CreateNew(const std::string& path, const std::string& shown);

/// Gives the new file the owner, group, permission bits and extended
/// attributes of the regular file at model, as far as this process may: only
/// a privileged process keeps another owner, and a group the process may not
/// give takes the permission of others, so that no one gains access. Extended
/// attributes the file system or the process may not set are left out.
/// Nothing happens when model is missing.
void CopyOwnership(FileHandle file, const std::string& model, const std::string& shown);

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

// Locking.

/// Opens the regular file at path (after its links) to hold a lock on;
/// NoFile when there is no such file to lock, or it cannot be opened. passing
/// then tells whether that may pass: no file is there, or (Windows) another
/// program holds it open without sharing, as while a file is replaced.
FileHandle OpenForLock(const std::string& path, bool& passing);

/// Opens the lock file at path, made empty when missing (a link there is not
/// followed), to hold a lock on; NoFile when it cannot be opened or made, or
/// is not a regular file.
FileHandle OpenLockFile(const std::string& path);

/// Takes the exclusive advisory lock of every Velnor process on the open file
/// without waiting: false while another open file holds it; true also where
/// the file system keeps no locks, so that a change goes ahead there as any
/// other program's would. Released when the file is closed. Readers are not
/// held up by it.
bool TryLock(FileHandle file);

/// Whether the open file is still the file at path (after its links): a
/// writer that replaced it leaves the lock on the old one.
bool IsFileAt(FileHandle file, const std::string& path);

// The process.

/// Makes a write past the process's file size limit fail with the system's
/// "File too large" instead of ending the program. Called once at start.
void IgnoreFileSizeLimitSignal();

/// Makes the signals that end a program from outside (SIGINT, SIGTERM,
/// SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM; on Windows Ctrl+C,
/// Ctrl+Break and closing the console) remove the
/// temporary files being written before the process ends as the signal says.
/// A signal the process ignores stays ignored. Called once at start.
void RemoveTemporaryFilesOnInterrupt();

} // namespace velnor::platform

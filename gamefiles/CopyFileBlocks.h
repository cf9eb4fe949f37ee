#pragma once

#include <cstddef>
#include <string>

namespace velnor
{

/// The size of the blocks the backup copy reads and writes.
inline constexpr std::size_t CopyBlockSize = 64 * 1024;

/// Raises what CopyFileBlocks raises for its target before anything is
/// written: CheckWriteTarget's errors with Links::Refuse (a link, anything but
/// a regular file, a file this user may not write), and OtherOwner (110) for a
/// target that belongs to neither the owner of source nor this user, who would
/// get the copy.
void CheckBackupTarget(const std::string& source, const std::string& target);

/// Copies the source file byte for byte to the target, in blocks of
/// CopyBlockSize bytes. The source must be a regular file of at most
/// BackupSourceSizeLimit (InputFile.h). The target is checked first
/// (CheckBackupTarget): it is never written through a symbolic link. The copy
/// takes the owner (where the process may give it), group, permission bits
/// and extended attributes of the source, never those of the target it
/// replaces, so it is never open to more users than the source. The target is
/// replaced atomically (SafeFile.h): until the whole copy is on the disk the
/// old target stays, and a failure leaves it as it was. Raises IoError: the
/// system's code for a failed open, read or write, and those of InputFile and
/// AtomicFileWriter.
void CopyFileBlocks(const std::string& source, const std::string& target);

} // namespace velnor

#pragma once

#include <cstddef>
#include <string>

namespace velnor
{

/// The size of the blocks the backup copy reads and writes.
inline constexpr std::size_t CopyBlockSize = 64 * 1024;

/// Copies the source file byte for byte to the target, in blocks of
/// CopyBlockSize bytes. The source must be a regular file of at most
/// BackupSourceSizeLimit (InputFile.h). The target is never written through a
/// symbolic link: one that is a link or anything else but a regular file, or
/// that this user may not write, is refused (CheckWriteTarget with
/// Links::Refuse) before anything is written. The target is replaced
/// atomically (SafeFile.h): until the whole copy is on the disk the old target
/// stays, and a failure leaves it as it was. Raises IoError: the system's
/// code for a failed open, read or write, and those of InputFile and
/// AtomicFileWriter.
void CopyFileBlocks(const std::string& source, const std::string& target);

} // namespace velnor

#pragma once

#include <string>

namespace velnor
{

/// Copies the source file byte for byte to the target, reading it in blocks
/// of 1024 bytes. The target is replaced atomically (SafeFile.h): until the
/// whole copy is on the disk the old target stays, and a failure leaves it as
/// it was. Raises IoError: the system's code for a failed open, read or write,
/// ShortWrite (101) when the file system takes fewer bytes than given.
void CopyFileBlocks(const std::string& source, const std::string& target);

} // namespace velnor

/*
 * Copies a file to a backup target one block at a time, so memory use stays at one block whatever
 * the file's size.
 */
#include "gamefiles/CopyFileBlocks.h"

#include "gamefiles/FileSystem.h"
#include "gamefiles/InputFile.h"
#include "gamefiles/SafeFile.h"

#include <string_view>
#include <vector>

namespace velnor
{

void CheckBackupTarget(const std::string& source, const std::string& target)
{
  CheckWriteTarget(target, Links::Refuse);
  platform::CheckOwnedLike(target, source, target);
}

void CopyFileBlocks(const std::string& source, const std::string& target)
{
  CheckBackupTarget(source, target);
  InputFile in(source, BackupSourceSizeLimit);
  AtomicFileWriter out(target, Links::Refuse, source);
  std::vector<char> block(CopyBlockSize);
  for (;;)
  {
    const std::size_t got = in.ReadSome(block.data(), block.size());
    // A short block is written as it is; only a read of zero bytes ends the loop.
    if (got == 0)
    {
      break;
    }
    out.Write(std::string_view(block.data(), got));
  }
  // Reached only after the whole source was read, so an exception in the loop skips the commit.
  out.Commit();
  in.Close();
}

} // namespace velnor

#include "gamefiles/CopyFileBlocks.h"

#include "gamefiles/InputFile.h"
#include "gamefiles/SafeFile.h"

#include <array>
#include <string_view>

namespace velnor
{

void CopyFileBlocks(const std::string& source, const std::string& target)
{
  InputFile in(source);
  AtomicFileWriter out(target);
  std::array<char, 1024> block = {};
  for (;;)
  {
    const std::size_t got = in.ReadSome(block.data(), block.size());
    if (got == 0)
    {
      break;
    }
    out.Write(std::string_view(block.data(), got));
  }
  out.Commit();
  in.Close();
}

} // namespace velnor

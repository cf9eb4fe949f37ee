#include "games/ProfileFolder.h"

namespace velnor
{

std::string ProfileFolderName(std::string_view name, Game game)
{
  const GameInfo& info = InfoOf(game);
  // The colour codes and the bytes a file name cannot hold go first, as the
  // game cleans a name for showing; then what a folder name must not hold.
  std::string clean;
  for (std::size_t i = 0; i < name.size(); ++i)
  {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte == '^' && i + 1 < name.size() && info.colours != nullptr &&
        info.colours->colourNumber(static_cast<unsigned char>(name[i + 1])) >= 0)
    {
      ++i;
    }
    else if (byte >= 0x20 && byte <= 0x7E)
    {
      clean += static_cast<char>(byte);
    }
  }
  std::string folder;
  for (const char c : clean)
  {
    const bool dropped = info.profileFolderDrops.find(c) != std::string_view::npos;
    if (!dropped && !(folder.empty() && c == '.'))
    {
      folder += c;
    }
  }
  return folder;
}

} // namespace velnor

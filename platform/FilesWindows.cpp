/*
 * Opens files through _wfopen, which needs the mode widened like the path.
 */
#include "platform/Files.h"

#include "platform/WideText.h"

namespace velnor
{

std::FILE* OpenFile(const std::string& path, const char* mode)
{
  return _wfopen(WideFromUtf8(path).c_str(), WideFromUtf8(mode).c_str());
}

} // namespace velnor

/*
 * Passes the path's bytes to fopen unchanged, as Linux decodes none.
 */
#include "platform/Files.h"

namespace velnor
{

std::FILE* OpenFile(const std::string& path, const char* mode)
{
  return std::fopen(path.c_str(), mode);
}

} // namespace velnor

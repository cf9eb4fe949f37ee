#include "platform/Paths.h"

namespace velnor
{

// The char8_t forms convert from and to UTF-16 on Windows and keep the bytes
// as they are on Linux, where paths are not decoded at all.
std::filesystem::path PathFromUtf8(std::string_view path)
{
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
  const std::u8string bytes = path.u8string();
  return std::string(bytes.begin(), bytes.end());
}

std::string ResolvedPath(std::string_view path)
{
  std::error_code error;
  const std::filesystem::path given = PathFromUtf8(path);
  std::filesystem::path absolute = std::filesystem::absolute(given, error);
  if (error)
  {
    return Utf8FromPath(given.lexically_normal());
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return Utf8FromPath(error ? absolute.lexically_normal() : resolved);
}

} // namespace velnor

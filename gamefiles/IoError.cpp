#include "gamefiles/IoError.h"

#include <cstring>
#include <utility>

namespace velnor
{

IoError::IoError(Kind kind, int code, std::string path, const std::string& message)
  : std::runtime_error(message), m_kind(kind), m_code(code), m_path(std::move(path))
{
}

IoError IoError::System(int error, const std::string& action, const std::string& path)
{
  return IoError(Kind::System, error, path, action + " " + path + ": " + std::strerror(error));
}

IoError IoError::ShortRead(const std::string& path)
{
  return IoError(Kind::ShortRead, ShortReadCode, path,
                 "Cannot read " + path + ": the file ends before the expected data (error 100)");
}

IoError IoError::ShortWrite(const std::string& path)
{
  return IoError(Kind::ShortWrite, ShortWriteCode, path,
                 "Cannot write " + path +
                   ": the disk took fewer bytes than given, it may be full (error 101)");
}

} // namespace velnor

#include "app/NativePath.h"

#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace velnor
{

// Qt 6 names files in UTF-8 on Linux; on Windows UTF-8 is what the program
// keeps inside, where QFile::encodeName would give the ANSI code page.
std::string NativePath(const QString& path)
{
  return path.toUtf8().toStdString();
}

QString DisplayPath(const std::string& path)
{
  return QString::fromUtf8(path);
}

bool RegularFileExists(const std::string& path)
{
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(PathFromUtf8(path), error);
}

} // namespace velnor

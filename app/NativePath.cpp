#include "app/NativePath.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace velnor
{

std::string NativePath(const QString& path)
{
  return QFile::encodeName(path).toStdString();
}

QString DisplayPath(const std::string& path)
{
  return QFile::decodeName(QByteArray::fromStdString(path));
}

bool RegularFileExists(const std::string& path)
{
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace velnor

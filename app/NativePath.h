#pragma once

// Paths are byte strings, UTF-8 on Linux and Windows alike; they never go
// through the code page of the texts.

#include <QString>

#include <string>

namespace velnor
{

std::string NativePath(const QString& path);
QString DisplayPath(const std::string& path);

/// True when a regular file stands at the path.
bool RegularFileExists(const std::string& path);

} // namespace velnor

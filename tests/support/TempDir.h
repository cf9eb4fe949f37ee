#pragma once

// A fresh directory below the system's temporary directory, removed with
// everything in it when the object goes.

#include <filesystem>
#include <string>
#include <string_view>

namespace velnor::test
{

class TempDir
{
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }

  /// Writes the bytes to the file below the directory, creating folders; returns its path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

  /// The bytes of the file below the directory.
  std::string Read(std::string_view relative) const;

private:
  std::filesystem::path m_path;
};

/// The bytes of a file.
std::string ReadBytes(const std::filesystem::path& path);

/// Writes the bytes to a file, replacing it.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace velnor::test

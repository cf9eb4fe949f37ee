/*
 * Gives each test a directory of its own and moves file contents byte for byte. The constructor
 * claims a randomly named directory, Write and Read work below it through WriteBytes and
 * ReadBytes, and the destructor removes the tree.
 */
#include "tests/support/TempDir.h"

#include "platform/Paths.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace velnor::test
{

TempDir::TempDir()
{
  // create_directory makes a new directory or reports that one was there, so
  // two tests never share one.
  static thread_local std::mt19937 generator(std::random_device{}());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    const auto candidate = base / ("velnor-test-" + std::to_string(generator()));
    // False means the name was taken and costs one try; other failures throw from here at once.
    if (std::filesystem::create_directory(candidate))
    {
      m_path = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir()
{
  // A destructor must not throw, so errors are dropped and what can't be removed stays behind.
  std::error_code ignored;
  // A test may have taken away the owner's rights to the directory, and remove_all needs them to
  // empty it. Only the top directory gets them back.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view relative, std::string_view bytes) const
{
  const std::filesystem::path file = m_path / relative;
  std::filesystem::create_directories(file.parent_path());
  WriteBytes(file, bytes);
  return Utf8FromPath(file);
}

std::string TempDir::Read(std::string_view relative) const
{
  return ReadBytes(m_path / relative);
}

std::string ReadBytes(const std::filesystem::path& path)
{
  // Binary mode keeps line ends unchanged on Windows too. An empty file gives an empty string,
  // while one that can't be opened throws.
  std::ifstream in(path, std::ios::binary);
  if (!in)
  {
    throw std::runtime_error("cannot read " + Utf8FromPath(path));
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
  {
    throw std::runtime_error("cannot write " + Utf8FromPath(path));
  }
}

} // namespace velnor::test

/*
 * Keeps one temporary folder per process, in which a harness writes its input and reads files
 * back. The folder is made at the first FilePath call and removed at a normal exit; a broken
 * invariant or a failed write aborts, which skips the removal.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace velnor::fuzz
{

namespace
{

void RemoveFolder();

const std::string& Folder()
{
  static const std::string folder = [] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/velnor-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
    {
      std::perror("velnor fuzz: mkdtemp");
      std::abort();
    }
    return pattern;
  }();
  // Registered once the folder string exists: exit work runs in reverse order, so RemoveFolder
  // still finds the string alive. The static makes later calls skip the registration.
  static const bool registered = (std::atexit(RemoveFolder), true);
  (void)registered;
  return folder;
}

void RemoveFolder()
{
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

} // namespace

std::string FilePath(const std::string& name)
{
  return Folder() + "/" + name;
}

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out)
  {
    std::perror("velnor fuzz: cannot write the input");
    std::abort();
  }
}

std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Require(bool holds, const char* what)
{
  if (!holds)
  {
    std::fprintf(stderr, "velnor fuzz: invariant broken: %s\n", what);
    std::abort();
  }
}

} // namespace velnor::fuzz

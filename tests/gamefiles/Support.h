#pragma once

// Small helpers shared by the game-file tests.

#include "gamefiles/IoError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace velnor::test
{

/// Four bytes of a 32-bit little-endian word.
inline std::string Le32(std::uint32_t value)
{
  std::string bytes;
  for (int i = 0; i < 4; ++i)
  {
    bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
  }
  return bytes;
}

/// The names of the entries of a directory, to see that no temporary file stayed.
inline std::set<std::string> Entries(const std::filesystem::path& directory)
{
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
  {
    names.insert(entry.path().filename().string());
  }
  return names;
}

#ifndef _WIN32
/// While it lives, no file of the process may grow past the given size: a
/// write that would is cut short there, one that starts there fails with
/// EFBIG (SIGXFSZ is ignored so the process survives). Root is bound too.
class FileSizeLimit
{
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit m_old = {};
  void (*m_oldHandler)(int) = nullptr;
};
#endif

/// Runs the call and returns the IoError it raised; fails the test when it raises none.
inline IoError CatchIoError(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const IoError& error)
  {
    return error;
  }
  ADD_FAILURE() << "no IoError was raised";
  return IoError(IoError::Kind::System, 0, "", "none");
}

} // namespace velnor::test

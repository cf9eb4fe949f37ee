/*
 * Runs a copy of /bin/sleep under a game's file name and keeps its process id in m_id, by which
 * Stop() kills and reaps it.
 */
#include "tests/support/FakeGameProcess.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace velnor::test
{

FakeGameProcess::FakeGameProcess(const TempDir& dir, const std::string& fileName,
                                 const std::string& argv0)
{
  namespace fs = std::filesystem;
  const fs::path program = dir.path() / fileName;
  fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
  fs::permissions(program, fs::perms::owner_all);
  std::string first = argv0.empty() ? program.string() : argv0;
  std::string duration = "1000";
  // The strings are named locals because argv points into them until posix_spawn returns.
  char* const argv[] = {first.data(), duration.data(), nullptr};
  // posix_spawn returns once the program runs, so its name is in place then.
  const int error = posix_spawn(&m_id, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0)
  {
    throw std::runtime_error("cannot start " + program.string());
  }
}

FakeGameProcess::~FakeGameProcess()
{
  Stop();
}

void FakeGameProcess::Stop()
{
  if (m_id > 0)
  {
    kill(m_id, SIGKILL);
    // A signal can interrupt the wait, so it is repeated; unreaped, the child would stay a zombie.
    while (waitpid(m_id, nullptr, 0) < 0 && errno == EINTR)
    {
    }
    m_id = -1;
  }
}

} // namespace velnor::test

#include "tests/support/FakeGameProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace velnor::test
{

namespace
{

// posix_spawn returns as soon as the new program has taken over the process's
// memory, which is before the kernel has set its name and command line: a
// process list read at once may still show the test's own. The command line is
// set last, so once it holds the arguments the name is in place too.
bool WaitUntilShownAs(pid_t id, const std::string& argv0)
{
  const std::string proc = "/proc/" + std::to_string(id) + "/cmdline";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline)
  {
    std::ifstream in(proc, std::ios::binary);
    const std::string cmdline{std::istreambuf_iterator<char>(in), {}};
    if (cmdline.starts_with(argv0 + '\0'))
    {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

} // namespace

FakeGameProcess::FakeGameProcess(const TempDir& dir, const std::string& fileName,
                                 const std::string& argv0,
                                 const std::vector<std::string>& arguments)
{
  namespace fs = std::filesystem;
  const fs::path program = dir.path() / fileName;
  fs::copy_file(VELNOR_TEST_SLEEPER, program, fs::copy_options::overwrite_existing);
  fs::permissions(program, fs::perms::owner_all);
  std::string first = argv0.empty() ? program.string() : argv0;
  std::vector<std::string> args = arguments;
  std::vector<char*> argv = {first.data()};
  for (std::string& argument : args)
  {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  const int error = posix_spawn(&m_id, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0)
  {
    throw std::runtime_error("cannot start " + program.string());
  }
  if (!WaitUntilShownAs(m_id, first))
  {
    Stop();
    throw std::runtime_error("the process of " + first + " never showed its command line");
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
    while (waitpid(m_id, nullptr, 0) < 0 && errno == EINTR)
    {
    }
    m_id = -1;
  }
}

void FakeGameProcess::EndWithoutReaping()
{
  kill(m_id, SIGKILL);
  siginfo_t info = {};
  while (waitid(P_PID, static_cast<id_t>(m_id), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR)
  {
  }
}

} // namespace velnor::test

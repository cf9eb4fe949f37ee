#include "tests/support/FakeGameProcess.h"

#include "tests/support/StartProcessWindows.h"

#include <windows.h>

#include <filesystem>

namespace velnor::test
{

FakeGameProcess::FakeGameProcess(const TempDir& dir, const std::string& fileName,
                                 const std::string& argv0,
                                 const std::vector<std::string>& arguments)
{
  namespace fs = std::filesystem;
  const fs::path program = dir.path() / fileName;
  fs::copy_file(VELNOR_TEST_SLEEPER, program, fs::copy_options::overwrite_existing);
  // Windows shows a process by its executable's file name; the first argument
  // is only what the test asks for.
  std::wstring command = L"\"" + (argv0.empty() ? program.wstring() : fs::path(argv0).wstring()) + L"\"";
  // A game's arguments hold no blank or quote of their own.
  for (const std::string& argument : arguments)
  {
    command += L" " + fs::path(argument).wstring();
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  const PROCESS_INFORMATION process = StartProcess(program.c_str(), command, false, startup,
                                                   program.string());
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  m_id = static_cast<pid_t>(process.dwProcessId);
}

FakeGameProcess::~FakeGameProcess()
{
  Stop();
}

void FakeGameProcess::Stop()
{
  if (m_id > 0)
  {
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(m_id));
    if (process != nullptr)
    {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, INFINITE);
      CloseHandle(process);
    }
    m_id = -1;
  }
}

} // namespace velnor::test

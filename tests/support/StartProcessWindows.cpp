/*
 * Starts a child process with up to four tries, waiting 100, 200, 300 and 400 ms after the failed
 * ones. The caller owns both handles in the result and must close them.
 */
#include "tests/support/StartProcessWindows.h"

#include <stdexcept>

namespace velnor::test
{

PROCESS_INFORMATION StartProcess(const wchar_t* application, std::wstring& command,
                                 bool inheritHandles, STARTUPINFOW& startup,
                                 const std::string& what)
{
  constexpr int Tries = 4;
  DWORD error = 0;
  for (int attempt = 1; attempt <= Tries; ++attempt)
  {
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, so it needs a buffer that can be changed.
    if (CreateProcessW(application, command.data(), nullptr, nullptr, inheritHandles ? TRUE : FALSE,
                       0, nullptr, nullptr, &startup, &process))
    {
      return process;
    }
    // Fetched before Sleep, since a later call may replace the error code.
    error = GetLastError();
    Sleep(100 * attempt);
  }
  throw std::runtime_error("cannot start " + what + " (Windows error " + std::to_string(error) +
                           ", " + std::to_string(Tries) + " tries)");
}

} // namespace velnor::test

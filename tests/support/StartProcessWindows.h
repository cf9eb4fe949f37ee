#pragma once

// Starting a test's child process on Windows, as CreateProcessW does.

#include <windows.h>

#include <string>

namespace velnor::test
{

// CreateProcessW, tried again a few times when it fails. Under wine, which the
// Windows stage runs on, a start once failed though nothing was wrong with the
// program or its arguments, and the same test passed in every later run.
// Throws, with Windows' error code, when every try failed; `what` names the
// program in that message.
PROCESS_INFORMATION StartProcess(const wchar_t* application, std::wstring& command,
                                 bool inheritHandles, STARTUPINFOW& startup,
                                 const std::string& what);

} // namespace velnor::test

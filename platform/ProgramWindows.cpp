#include "platform/Program.h"

#include "platform/WideText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velnor
{

std::string ProgramDirectory()
{
  // The module path may be longer than MAX_PATH; the buffer grows until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;)
  {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
    {
      return {};
    }
    if (length < path.size())
    {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t last = path.find_last_of(L"\\/");
  return last == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, last + 1));
}

namespace
{

bool ProcessIsElevated()
{
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
  {
    return false;
  }
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const bool known =
    GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) != 0;
  CloseHandle(token);
  return known && elevation.TokenIsElevated != 0;
}

} // namespace

bool MayKeepOwnFilesIn(const std::string& directory)
{
  if (directory.empty() || ProcessIsElevated())
  {
    return false;
  }
  // A folder's access list says more than its attributes: the folder is asked
  // by creating a file in it, which goes again when its handle closes.
  std::string probe = directory;
  if (probe.back() != '\\' && probe.back() != '/')
  {
    probe += '\\';
  }
  probe += "Velnor-" + std::to_string(GetCurrentProcessId()) + ".tmp";
  const HANDLE file =
    CreateFileW(WideFromUtf8(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE)
  {
    return false;
  }
  CloseHandle(file);
  return true;
}

std::vector<std::string> CommandLineArguments(int, char*[])
{
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i)
  {
    arguments.push_back(Utf8FromWide(wide[i]));
  }
  LocalFree(wide);
  return arguments;
}

std::string EnvironmentVariable(const char* name)
{
  // The wide environment: the narrow one holds the ANSI code page only.
  const wchar_t* value = _wgetenv(WideFromUtf8(name).c_str());
  return value == nullptr ? std::string() : Utf8FromWide(value);
}

bool TerminalTakesUtf8()
{
  return false;
}

void UseBinaryStandardStreams()
{
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace velnor

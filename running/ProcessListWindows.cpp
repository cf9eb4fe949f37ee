#include "running/ProcessList.h"

#ifdef _WIN32

#include "platform/WideText.h"

#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>
#include <winternl.h>

namespace velnor
{

namespace
{

// Reads size bytes of another process's memory at address; false when it cannot.
bool ReadFrom(HANDLE process, const void* address, void* into, SIZE_T size)
{
  SIZE_T read = 0;
  return ReadProcessMemory(process, address, into, size, &read) != 0 && read == size;
}

// The command line the process was started with, as its own memory holds it in
// its process parameters; nothing when this user may not read them (another
// user's process, a protected one). The system's own query for it is younger
// than Wine.
std::optional<std::wstring> CommandLineOf(DWORD id)
{
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
  if (process == nullptr)
  {
    return std::nullopt;
  }
  std::optional<std::wstring> line;
  PROCESS_BASIC_INFORMATION basic = {};
  ULONG size = 0;
  PEB block = {};
  RTL_USER_PROCESS_PARAMETERS parameters = {};
  if (NT_SUCCESS(NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                           &size)) &&
      ReadFrom(process, basic.PebBaseAddress, &block, sizeof block) &&
      ReadFrom(process, block.ProcessParameters, &parameters, sizeof parameters))
  {
    std::wstring text(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (ReadFrom(process, parameters.CommandLine.Buffer, text.data(),
                 text.size() * sizeof(wchar_t)))
    {
      line = std::move(text);
    }
  }
  CloseHandle(process);
  return line;
}

// The arguments after the program, split as programs split their own.
std::optional<std::vector<std::string>> ArgumentsOf(DWORD id)
{
  const std::optional<std::wstring> line = CommandLineOf(id);
  if (!line)
  {
    return std::nullopt;
  }
  std::vector<std::string> arguments;
  int count = 0;
  // An empty line would give this program's own path.
  LPWSTR* argv = line->empty() ? nullptr : CommandLineToArgvW(line->c_str(), &count);
  for (int i = 1; i < count; ++i)
  {
    arguments.push_back(Utf8FromWide(argv[i]));
  }
  LocalFree(argv);
  return arguments;
}

// The folder of the process's program file; nothing when this user may not ask.
std::optional<std::string> ProgramFolderOf(DWORD id)
{
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (process == nullptr)
  {
    return std::nullopt;
  }
  std::wstring path(32768, L'\0');
  DWORD size = static_cast<DWORD>(path.size());
  const bool named = QueryFullProcessImageNameW(process, 0, path.data(), &size) != 0;
  CloseHandle(process);
  if (!named)
  {
    return std::nullopt;
  }
  path.resize(size);
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::nullopt
                                         : std::optional(Utf8FromWide(path.substr(0, separator)));
}

} // namespace

std::vector<RunningProcess> ListRunningProcesses()
{
  std::vector<RunningProcess> processes;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE)
  {
    return processes;
  }
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
  {
    // szExeFile is the executable's file name, without its folder.
    processes.push_back({static_cast<long>(entry.th32ProcessID), {Utf8FromWide(entry.szExeFile)},
                         ArgumentsOf(entry.th32ProcessID),
                         ProgramFolderOf(entry.th32ProcessID)});
  }
  CloseHandle(snapshot);
  return processes;
}

} // namespace velnor

#endif

#include "running/ProcessList.h"

#ifdef _WIN32

#include <windows.h>

#include <tlhelp32.h>

namespace velnor
{

namespace
{

std::string Utf8(const wchar_t* text)
{
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1)
  {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back(); // the closing zero
  return bytes;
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
    processes.push_back({static_cast<long>(entry.th32ProcessID), {Utf8(entry.szExeFile)}});
  }
  CloseHandle(snapshot);
  return processes;
}

} // namespace velnor

#endif

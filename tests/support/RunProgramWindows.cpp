#include "tests/support/RunProgram.h"

#include "markup/CodePage.h"
#include "platform/WideText.h"
#include "tests/support/StartProcessWindows.h"

#include <windows.h>

#include <stdexcept>

namespace velnor::test
{

namespace
{

// One argument as CommandLineToArgvW reads it back: in quotes, with the
// backslashes before a quote (or before the closing one) doubled.
std::wstring Quoted(const std::wstring& arg)
{
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg)
  {
    if (c == L'\\')
    {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// An argument as the test means it: UTF-8 (a path, or plain text) as its
// characters; any other bytes (a game's text) each as its character of the
// code page, which velnor-cli turns back into the same bytes.
std::wstring WideArgument(const std::string& arg)
{
  const int size = static_cast<int>(arg.size());
  if (arg.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, arg.data(), size, nullptr, 0) > 0)
  {
    return WideFromUtf8(arg);
  }
  std::wstring wide;
  for (const char byte : arg)
  {
    wide += static_cast<wchar_t>(CharacterOfByte(static_cast<unsigned char>(byte)));
  }
  return wide;
}

class Handle
{
public:
  explicit Handle(HANDLE handle = nullptr) : m_handle(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return m_handle; }
  HANDLE* out() { return &m_handle; }
  void Close()
  {
    if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
    {
      CloseHandle(m_handle);
    }
    m_handle = nullptr;
  }

private:
  HANDLE m_handle;
};

} // namespace

Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const TempDir& dir)
{
  std::wstring command = Quoted(WideFromUtf8(program));
  for (const std::string& arg : args)
  {
    command += L" " + Quoted(WideArgument(arg));
  }
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  Handle readOut;
  Handle writeOut;
  if (!CreatePipe(readOut.out(), writeOut.out(), &inherited, 0) ||
      !SetHandleInformation(readOut.get(), HANDLE_FLAG_INHERIT, 0))
  {
    throw std::runtime_error("cannot make a pipe for " + program);
  }
  const std::filesystem::path errFile = dir.path() / "stderr.txt";
  Handle err(CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (err.get() == INVALID_HANDLE_VALUE)
  {
    throw std::runtime_error("cannot make the error file for " + program);
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeOut.get();
  startup.hStdError = err.get();
  const PROCESS_INFORMATION process = StartProcess(nullptr, command, true, startup, program);
  const Handle processHandle(process.hProcess);
  const Handle threadHandle(process.hThread);
  // Only the child may hold the writing ends now, so the pipe ends with it.
  writeOut.Close();
  err.Close();
  std::string out;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(readOut.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
  {
    out.append(buffer, got);
  }
  WaitForSingleObject(processHandle.get(), INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(processHandle.get(), &status);
  return {static_cast<int>(status), out, ReadBytes(errFile)};
}

Result RunProgramInLocale(const std::string&, const std::string& program,
                          const std::vector<std::string>& args, const TempDir& dir)
{
  return RunProgram(program, args, dir);
}

} // namespace velnor::test

/*
 * Runs a program through the shell with popen and returns its exit status and both outputs. Every
 * word is quoted so that the shell passes it on unchanged. Standard output comes through the pipe,
 * standard error through stderr.txt in the directory, which the next run there overwrites.
 */
#include "tests/support/RunProgram.h"

#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace velnor::test
{

namespace
{

std::string Quoted(const std::string& arg)
{
  std::string quoted = "'";
  for (const char c : arg)
  {
    // Single quotes can't hold a quote, so it closes them, adds an escaped one and opens them
    // again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

} // namespace

Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const TempDir& dir)
{
  std::string command = Quoted(program);
  for (const std::string& arg : args)
  {
    command += " " + Quoted(arg);
  }
  const std::string errFile = (dir.path() / "stderr.txt").string();
  command += " 2>" + Quoted(errFile);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
  {
    throw std::runtime_error("cannot run " + program);
  }
  std::string out;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
  {
    out.append(buffer, got);
  }
  // pclose waits for the shell to end, so the error file is read only after that.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadBytes(errFile)};
}

Result RunProgramInLocale(const std::string& locale, const std::string& program,
                          const std::vector<std::string>& args, const TempDir& dir)
{
  std::vector<std::string> command = {"LC_ALL=" + locale, program};
  command.insert(command.end(), args.begin(), args.end());
  return RunProgram("env", command, dir);
}

} // namespace velnor::test

#pragma once

// Runs a program of the build, as a user would from the shell, and collects
// its exit status and both outputs.

#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace velnor::test
{

struct Result
{
  int status;
  std::string out;
  std::string err;
};

/// Runs the program with the arguments, passed as they stand; standard error
/// goes through a file in the directory.
Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const TempDir& dir);

/// Runs the program as RunProgram does, under the locale (LC_ALL) given: "C"
/// for a script's bytes, "C.UTF-8" for a terminal's characters. Windows has no
/// such locale: there the program runs as it is.
Result RunProgramInLocale(const std::string& locale, const std::string& program,
                          const std::vector<std::string>& args, const TempDir& dir);

} // namespace velnor::test

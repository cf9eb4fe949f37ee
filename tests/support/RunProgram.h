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

} // namespace velnor::test

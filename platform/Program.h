#pragma once

// What a program learns from the system about itself at start.

#include <string>
#include <vector>

namespace velnor
{

/// The directory of the running program's own file, ending with the
/// separator; empty when the system cannot tell.
std::string ProgramDirectory();

/// The arguments after the program's name. On Windows they come from the wide
/// command line as UTF-8, not from argv in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

/// The value of the environment variable, as UTF-8 on Windows; empty when unset.
std::string EnvironmentVariable(const char* name);

/// Standard output and error take bytes as they are: Windows adds no carriage
/// return, so both carry a game's text and line ends as on Linux.
void UseBinaryStandardStreams();

} // namespace velnor

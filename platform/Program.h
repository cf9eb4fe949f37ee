#pragma once

// What a program learns from the system about itself at start.

#include <string>
#include <vector>

namespace velnor
{

/// The directory of the running program's own file, ending with the
/// separator; empty when the system cannot tell.
std::string ProgramDirectory();

/// Whether this user may keep files of their own in the directory: the user
/// may create files there and is not the superuser (on Windows, the process is
/// not elevated), whom no permission stops, so that a folder of the system
/// would pass too. False for an empty path.
bool MayKeepOwnFilesIn(const std::string& directory);

/// The arguments after the program's name. On Windows they come from the wide
/// command line as UTF-8, not from argv in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

/// The value of the environment variable, as UTF-8 on Windows; empty when unset.
std::string EnvironmentVariable(const char* name);

/// Whether the terminal takes text as UTF-8. Linux: the locale that LC_ALL,
/// LC_CTYPE or LANG names (the first one set and not empty) has the
/// character set UTF-8, such as en_US.UTF-8 or C.UTF-8; the C and POSIX
/// locales and the older character sets do not. Windows: false, as text
/// output is read in the ANSI code page there.
bool TerminalTakesUtf8();

/// Standard output and error take bytes as they are: Windows adds no carriage
/// return, so both carry a game's text and line ends as on Linux.
void UseBinaryStandardStreams();

} // namespace velnor

#pragma once

// The commands of velnor-cli. Each takes the arguments after its own name,
// writes its output to standard output and returns the exit status.

#include "cli/Arguments.h"

namespace velnor::cli
{

/// The status of a command that refuses a name the game would drop or crash on.
inline constexpr int RefusedStatus = 3;

/// The status of a change that gave up waiting for another one to finish.
inline constexpr int BusyStatus = 4;

int RunStrip(const Arguments& args);
int RunRender(const Arguments& args);
int RunDemo(const Arguments& args);
int RunGames(const Arguments& args);
int RunName(const Arguments& args);
int RunTalk(const Arguments& args);
int RunKeys(const Arguments& args);
int RunCheck(const Arguments& args);

} // namespace velnor::cli

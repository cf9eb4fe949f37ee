#pragma once

// The commands of velnor-cli. Each takes the arguments after its own name,
// writes its output to standard output and returns the exit status.

#include "cli/Arguments.h"
#include "cli/TerminalText.h"
#include "namecheck/NameCheck.h"

namespace velnor::cli
{

/// The status of a command that refuses a name the game would drop or crash on.
inline constexpr int RefusedStatus = 3;

/// The status of name set when the name was written but a file the game runs
/// later at start sets the name again.
inline constexpr int OverriddenStatus = 4;

/// The status of a change that gave up waiting for another one to finish.
inline constexpr int BusyStatus = 5;

int RunStrip(const Arguments& args);
int RunRender(const Arguments& args);
int RunDemo(const Arguments& args);
int RunGames(const Arguments& args);
int RunName(const Arguments& args);
int RunTalk(const Arguments& args);
int RunKeys(const Arguments& args);
int RunCheck(const Arguments& args);
int RunGradient(const Arguments& args);
int RunFavourites(const Arguments& args);

/// What check prints of a name: what others see, the counts, one finding a
/// line, its game text in the given form.
void PrintReport(const NameReport& report, TextForm form,
                 TextEncoding encoding = TextEncoding::Windows1252);

/// Prints the findings of the given weight, one a line, to standard error.
void PrintFindings(const NameReport& report, Weight weight, TextForm form,
                   TextEncoding encoding = TextEncoding::Windows1252);

} // namespace velnor::cli

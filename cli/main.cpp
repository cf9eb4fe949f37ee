// velnor-cli: the command-line companion of the window. It works on the same
// files through the same routines, for scripts, checks and a quick look.

#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "gamefiles/FileSystem.h"
#include "namecheck/Game.h"
#include "gamefiles/IoError.h"
#include "platform/Program.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace
{

// The usage text, the keys of the table of games in place of {keys}.
const char* const UsageTemplate =
  "usage: velnor-cli COMMAND ...\n"
  "  strip [--raw] TEXT              the text with its tags removed\n"
  "  render [--q3 | --game KEY] [--ticks N] [--back K] [--fade1 C] [--fade2 C]\n"
  "         [--back-color C] [--png FILE] [--raw] TEXT\n"
  "                                  the preview after N clock ticks (at most\n"
  "                                  10000000), one drawn character a line: char,\n"
  "                                  x, colour, bold, italic; Sam markup, Quake III\n"
  "                                  Arena's colour codes (--q3) or those of the game\n"
  "                                  KEY\n"
  "  demo DIR [--ini FILE]           writes a small demo game tree into DIR (new or\n"
  "                                  empty), and a settings file pointing at it\n"
  "                                  unless FILE exists\n"
  "  games [--all] [--ini FILE]      the game paths as start-up fills them, KEY=path:\n"
  "                                  the settings file (default Velnor.ini beside the\n"
  "                                  velnor program), then for empty ones the registry,\n"
  "                                  then the home folders, a system install, Steam and\n"
  "                                  Proton; --all lists every candidate and every place\n"
  "                                  that cannot be used, one a line: key, path, source\n"
  "                                  (tab-separated)\n"
  "  check [--game KEY] [--raw] NAME what the game makes of the name: what others\n"
  "                                  see, the counts, one finding a line with its\n"
  "                                  detail indented below; status 3 when Velnor\n"
  "                                  refuses it. KEY is the game, one of\n"
  "                                  {keys}\n"
  "                                  (Quake III Arena unless told)\n"
  "  name get [--game KEY] [--raw] FILE\n"
  "                                  the player name a .plr file holds, or the name a\n"
  "                                  .cfg file sets as the game's engine runs it\n"
  "  name get --effective [--game KEY] [--raw] FILE\n"
  "                                  the name the game starts with: the .cfg, then\n"
  "                                  autoexec.cfg and the files they exec; a second\n"
  "                                  line FILE:LINE of the command that sets it, or\n"
  "                                  \"default\"\n"
  "  name set [--game KEY] [--backup] [--force] [--raw] FILE [--] NAME\n"
  "                                  writes the name into the file, after copying it\n"
  "                                  to FILE_Backup when asked (with the file's owner\n"
  "                                  and mode; a FILE_Backup of another user is\n"
  "                                  refused); in a .cfg only the value of the name\n"
  "                                  setting the engine applies last changes (else a\n"
  "                                  seta name line is added at the end); refuses\n"
  "                                  (status 3) a name the file's game would drop or\n"
  "                                  crash on; status 4 when a file the game runs\n"
  "                                  later at start sets the name again.\n"
  "                                  KEY is a game of the table (q3a, rtcw, et, ...)\n"
  "                                  for a renamed config; -- before a NAME that\n"
  "                                  begins with -\n"
  "  talk list [--raw] FILE          the talk actions of a .ctl file, one a line:\n"
  "                                  key, name, text (tab-separated; a backslash,\n"
  "                                  tab, CR or LF in a field is written \\\\, \\t,\n"
  "                                  \\r or \\n); an action written by hand that\n"
  "                                  does more than say a text is kept as read: its\n"
  "                                  text is the command it runs, and a fourth field\n"
  "                                  \"read-only: WHY\" follows; set refuses it\n"
  "  talk add FILE KEY TEXT          adds a talk action; prints its position N. KEY\n"
  "                                  is one of the key names, TEXT must show at\n"
  "                                  least one character without its tags\n"
  "  talk remove FILE N              removes the action at position N (0-based, in\n"
  "                                  the order of talk list)\n"
  "  talk set FILE N KEY TEXT        gives the action at position N a key and a text\n"
  "                                  (KEY and TEXT as for add; add and set take --raw;\n"
  "                                  -- before a TEXT that begins with -)\n"
  "  keys free FILE                  the keys no other button of the .ctl file binds\n"
  "  gradient [--game G] (--colours C1,C2[,C3] | --preset P) [--budget B] [--black]\n"
  "           [--check] [--raw] TEXT\n"
  "                                  TEXT in a colour gradient, as the game's markup,\n"
  "                                  on one line; G a game's key as check takes it\n"
  "                                  (q3a unless told); a colour is rrggbb or the name\n"
  "                                  of a colour of the game's palette; P rainbow,\n"
  "                                  fire, ice or palette;\n"
  "                                  B bytes at most: a number, server (the default:\n"
  "                                  35 for the Quake III engine games, 255 for sam) or\n"
  "                                  field (the game's name field, 20 in q3a, q3ta,\n"
  "                                  rtcw); --black lets black codes be chosen; --check\n"
  "                                  adds the lines of check; status 1 when not even\n"
  "                                  one colour fits, 3 when Velnor refuses the result\n"
  "  favourites list [--ini FILE] [--raw]\n"
  "                                  the favourite names, one a line: N, game, name\n"
  "                                  (tab-separated, escaped as in the file)\n"
  "  favourites add [--ini FILE] [--game G] [--raw] NAME\n"
  "                                  adds a favourite (q3a unless told); prints its N\n"
  "  favourites remove [--ini FILE] N\n"
  "                                  removes favourite N (0-based, as list counts)\n"
  "  favourites keeps Favourites.txt beside the settings file FILE, by default\n"
  "  beside the Velnor.ini the velnor program reads\n"
  "\n"
  "Game text (NAME, TEXT and what the commands print of names and talk texts) is\n"
  "taken and printed as the characters the game shows: under a UTF-8 locale and on\n"
  "Windows through the games' character table, where a character the table lacks\n"
  "is refused (status 2); an argument that is not UTF-8, and every one in the C\n"
  "locale, is taken as the game's bytes. Printed, a backslash becomes \\\\, tab, CR\n"
  "and LF \\t, \\r and \\n, other control bytes and C1 controls \\xHH. --raw takes\n"
  "and prints the bytes as they stand (talk list still escapes \\\\, \\t, \\r and\n"
  "\\n).\n"
  "\n"
  "name set and talk add, remove and set refuse while the game that rewrites the\n"
  "file when it exits is running (Serious Sam, or the Quake III engine game of the\n"
  "file, told by the program and its arguments; a dedicated server is none);\n"
  "--force writes it anyway. Each holds a lock on the file from its read to its\n"
  "write, so changes at once from several velnor-cli or the window all stay: one\n"
  "waits for another, and gives up with status 5 (busy) when the file is held for\n"
  "10 seconds without being written, or after 60 seconds in all.\n"
  "\n"
  "Exit status: 0 done, 1 failed (nothing written), 2 wrong command line, 3 name\n"
  "refused, 4 name written but set again by a later start file, 5 file busy.\n";

// Fills the template anew on each call, so the list of keys comes from GameKeys and need not be
// kept by hand in the text. main prints the result as help and after the message of a UsageError.
std::string Usage()
{
  std::string usage = UsageTemplate;
  const std::string_view slot = "{keys}";
  // The template must hold the slot, and only its first occurrence is filled. Without one, find
  // gives npos and replace throws std::out_of_range, which would end the program: main calls this
  // before its try block and from inside a handler, where no other handler takes it.
  usage.replace(usage.find(slot), slot.size(), velnor::GameKeys("|"));
  return usage;
}

using Command = std::function<int(const velnor::cli::Arguments&)>;

// The command words and the functions that run them. The map is built at the first call and handed
// out by reference, so the iterator main gets from find and the end() it is compared with belong
// to one map; a copy returned on each call would make that comparison undefined.
const std::map<std::string, Command>& Commands()
{
  // Each function takes the arguments after its command word and returns the exit status. The map
  // sorts by word, so the order here has no effect, and of two entries with the same word only one
  // would be kept. UsageTemplate is not built from this table, so a new word needs its lines there
  // too.
  static const std::map<std::string, Command> commands = {
    {"strip", velnor::cli::RunStrip},
    {"render", velnor::cli::RunRender},
    {"demo", velnor::cli::RunDemo},
    {"games", velnor::cli::RunGames},
    {"name", velnor::cli::RunName},
    {"talk", velnor::cli::RunTalk},
    {"keys", velnor::cli::RunKeys},
    {"check", velnor::cli::RunCheck},
    {"gradient", velnor::cli::RunGradient},
    {"favourites", velnor::cli::RunFavourites},
  };
  return commands;
}

} // namespace

// Picks the command by the first argument and ends with the status the command returns, or with
// that of the handler that catches its exception. For "talk list a.ctl" the word talk finds
// RunTalk, which is called with list and a.ctl.
int main(int argc, char* argv[])
{
  // On POSIX a write past the file size limit raises a signal that by default ends the process;
  // with the signal ignored the write fails with an error code that can be reported. This and the
  // next two calls change the whole process, so they come before any command runs.
  velnor::platform::IgnoreFileSizeLimitSignal();
  velnor::platform::RemoveTemporaryFilesOnInterrupt();
  // Comes before the first output, the help included. In text mode Windows writes each LF as CR
  // LF, which would change the bytes that --raw promises to print as they stand.
  velnor::UseBinaryStandardStreams();
  const velnor::cli::Arguments all = velnor::CommandLineArguments(argc, argv);
  // The test for no arguments comes first, as all[0] must not be read from an empty list. Help is
  // recognised only in the first place: in "strip --help" the option goes to RunStrip.
  if (all.empty() || all[0] == "--help" || all[0] == "-h")
  {
    // Help that was asked for is a result, on stdout with status 0. A missing command is an error,
    // on stderr with status 2, so a script that captures stdout gets nothing it could take for
    // output.
    std::fputs(Usage().c_str(), all.empty() ? stderr : stdout);
    return all.empty() ? 2 : 0;
  }
  const auto found = Commands().find(all[0]);
  try
  {
    // Must come before found is dereferenced below. The throw stands inside the try block so that
    // an unknown word ends like any other wrong command line, with the message, the usage text and
    // status 2.
    if (found == Commands().end())
    {
      throw velnor::cli::UsageError("unknown command \"" + all[0] + "\"");
    }
    // The list is not empty here, so begin() + 1 is valid; for a command word alone it equals
    // end() and the command gets an empty list.
    return found->second(velnor::cli::Arguments(all.begin() + 1, all.end()));
  }
  // Messages may quote a file's text or an argument: their control bytes are escaped.
  catch (const velnor::cli::UsageError& error)
  {
    // Only the message is escaped, since the usage text needs its line breaks. An unknown command
    // x followed by the byte 1B is shown as "x\x1B", and a line break in an argument as \n, so the
    // message stays on one line. It is passed as an argument of the format, so a percent sign in
    // it has no effect.
    std::fprintf(stderr, "velnor-cli: %s\n%s", velnor::cli::ControlsEscaped(error.what()).c_str(),
                 Usage().c_str());
    return 2;
  }
  catch (const velnor::IoError& error)
  {
    std::fprintf(stderr, "velnor-cli: %s\n", velnor::cli::ControlsEscaped(error.what()).c_str());
    // A busy file has a status of its own, so a script can tell it from other failures and try
    // again later. Every other kind of IoError gives 1.
    return error.kind() == velnor::IoError::Kind::Busy ? velnor::cli::BusyStatus : 1;
  }
  catch (const std::exception& error)
  {
    // Takes what the handlers above leave, such as std::bad_alloc. It must stay last: placed first
    // it would also take any of their errors that derive from std::exception, and statuses 2 and
    // busy would be lost.
    std::fprintf(stderr, "velnor-cli: %s\n", velnor::cli::ControlsEscaped(error.what()).c_str());
    return 1;
  }
}

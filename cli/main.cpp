// velnor-cli: the command-line companion of the window. It works on the same
// files through the same routines, for scripts, checks and a quick look.

#include "cli/Commands.h"
#include "gamefiles/FileSystem.h"
#include "platform/Program.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>

namespace
{

const char* const Usage =
  "usage: velnor-cli COMMAND ...\n"
  "  strip TEXT                      the text with its tags removed\n"
  "  render [--q3] [--ticks N] [--back K] [--fade1 C] [--fade2 C]\n"
  "         [--back-color C] [--png FILE] TEXT\n"
  "                                  the preview after N clock ticks, one drawn\n"
  "                                  character a line: char, x, colour, bold, italic\n"
  "  demo DIR [--ini FILE]           writes a small demo game tree into DIR (new or\n"
  "                                  empty), and a settings file pointing at it\n"
  "                                  unless FILE exists\n"
  "  games [--all] [--ini FILE]      the five game paths as start-up fills them, KEY=path:\n"
  "                                  the settings file (default Velnor.ini beside the\n"
  "                                  velnor program), then for empty ones the registry,\n"
  "                                  then Steam, Proton and the home folder; --all lists\n"
  "                                  every candidate and every place that cannot be used,\n"
  "                                  one a line: key, path, source (tab-separated)\n"
  "  check [--game q3a|q3ta|rtcw|sam] NAME\n"
  "                                  what the game makes of the name (Quake III Arena\n"
  "                                  unless told): what others see, the counts, one\n"
  "                                  finding a line; status 3 when Velnor refuses it\n"
  "  name get FILE                   the player name stored in a .plr or .cfg file\n"
  "  name set FILE NAME [--backup] [--force]\n"
  "                                  writes the name into the file, after copying it\n"
  "                                  to FILE_Backup when asked; refuses (status 3) a\n"
  "                                  name the file's game would drop or crash on\n"
  "  talk list FILE                  the talk actions of a .ctl file, one a line:\n"
  "                                  key, name, text (tab-separated; a backslash,\n"
  "                                  tab, CR or LF in a field is written \\\\, \\t,\n"
  "                                  \\r or \\n)\n"
  "  talk add FILE KEY TEXT          adds a talk action; prints its position N. KEY\n"
  "                                  is one of the key names, TEXT must show at\n"
  "                                  least one character without its tags\n"
  "  talk remove FILE N              removes the action at position N (0-based, in\n"
  "                                  the order of talk list)\n"
  "  talk set FILE N KEY TEXT        gives the action at position N a key and a text\n"
  "                                  (KEY and TEXT as for add)\n"
  "  name set and talk add, remove and set refuse while the game that rewrites the\n"
  "  file when it exits is running (Serious Sam, Quake III, Team Arena, RtCW);\n"
  "  --force writes it anyway\n"
  "  keys free FILE                  the keys no other button of the .ctl file binds\n"
  "  gradient [--game G] (--colours C1,C2[,C3] | --preset P) [--budget B] [--black]\n"
  "           [--check] TEXT\n"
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
  "  favourites list [--ini FILE]    the favourite names, one a line: N, game, name\n"
  "                                  (tab-separated, escaped as in the file)\n"
  "  favourites add [--ini FILE] [--game G] NAME\n"
  "                                  adds a favourite (q3a unless told); prints its N\n"
  "  favourites remove [--ini FILE] N\n"
  "                                  removes favourite N (0-based, as list counts)\n"
  "  favourites keeps Favourites.txt beside the settings file FILE, by default\n"
  "  beside the Velnor.ini the velnor program reads\n";

using Command = std::function<int(const velnor::cli::Arguments&)>;

const std::map<std::string, Command>& Commands()
{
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

int main(int argc, char* argv[])
{
  velnor::platform::IgnoreFileSizeLimitSignal();
  velnor::UseBinaryStandardStreams();
  const velnor::cli::Arguments all = velnor::CommandLineArguments(argc, argv);
  if (all.empty() || all[0] == "--help" || all[0] == "-h")
  {
    std::fputs(Usage, all.empty() ? stderr : stdout);
    return all.empty() ? 2 : 0;
  }
  const auto found = Commands().find(all[0]);
  try
  {
    if (found == Commands().end())
    {
      throw velnor::cli::UsageError("unknown command \"" + all[0] + "\"");
    }
    return found->second(velnor::cli::Arguments(all.begin() + 1, all.end()));
  }
  catch (const velnor::cli::UsageError& error)
  {
    std::fprintf(stderr, "velnor-cli: %s\n%s", error.what(), Usage);
    return 2;
  }
  catch (const std::exception& error)
  {
    std::fprintf(stderr, "velnor-cli: %s\n", error.what());
    return 1;
  }
}

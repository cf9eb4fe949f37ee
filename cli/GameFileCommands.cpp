// name, talk and keys: the game files from the shell, read and written through
// the same routines as the window. Every command that writes reads the same
// file first, so the file is rebuilt from its own kept state, holding the
// file's lock from the read to the write so that two changes at once both
// stay, and refuses while the game that rewrites the file at exit runs,
// unless given --force. Game text is taken and printed as characters of the
// terminal unless given --raw (TerminalText.h).

#include "cli/Commands.h"
#include "cli/GameOption.h"
#include "cli/TerminalText.h"
#include "gamefiles/CopyFileBlocks.h"
#include "gamefiles/FileLock.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/KeyNames.h"
#include "gamefiles/StartFiles.h"
#include "gamefiles/TextLines.h"
#include "markup/Markup.h"
#include "markup/Text.h"
#include "namecheck/NameCheck.h"
#include "platform/Paths.h"
#include "running/GameGuard.h"
#include "running/ProcessList.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

enum class NameFile
{
  Profile,
  Config
};

NameFile KindOf(const std::string& file)
{
  const std::string folded = FoldCase(file);
  const auto endsWith = [&](std::string_view end) {
    return folded.size() >= end.size() && folded.compare(folded.size() - end.size(), end.size(),
                                                         end.data(), end.size()) == 0;
  };
  if (endsWith(".plr"))
  {
    return NameFile::Profile;
  }
  if (endsWith(".cfg"))
  {
    return NameFile::Config;
  }
  throw UsageError("\"" + file + "\" is neither a .plr profile nor a .cfg config");
}

// The operands of talk: --raw (the form of game text) and --force stand
// anywhere before "--", after which every argument is an operand (a TEXT
// "--raw").
Arguments TalkOperands(const Arguments& args, TextForm& form, bool& force)
{
  Arguments operands;
  bool ended = false;
  for (const std::string& arg : args)
  {
    if (ended)
    {
      operands.push_back(arg);
    }
    else if (arg == "--")
    {
      ended = true;
    }
    else if (arg == "--raw")
    {
      form = TextForm::Raw;
    }
    else if (arg == "--force")
    {
      force = true;
    }
    else
    {
      operands.push_back(arg);
    }
  }
  return operands;
}

// True, after the guard's message, when the game that rewrites the file runs
// and --force was not given; game is the one --game named.
bool RefusedWhileGameRuns(const std::string& file, bool force,
                          std::optional<Game> game = std::nullopt)
{
  const auto question = force ? std::nullopt : CheckGameRunning(file, ListRunningProcesses(), game);
  if (question)
  {
    std::fprintf(stderr, "velnor-cli: %s\nvelnor-cli: --force writes it anyway\n",
                 question->c_str());
  }
  return question.has_value();
}

// The game that reads the file's name: the one given with --game, else Serious
// Sam for a profile and the Quake III engine game the config's path tells.
Game GameOfNameFile(const std::string& file, const std::optional<std::string>& key)
{
  const bool profile = KindOf(file) == NameFile::Profile;
  if (!key)
  {
    // Told from the file's own path, however it was spelled.
    return profile ? Game::SeriousSam : GameOfConfigPath(ResolvedPath(file));
  }
  const Game game = GameOfOption(*key);
  if (profile != (InfoOf(game).dialect == Dialect::Sam))
  {
    throw UsageError(std::string(profile ? "a .plr profile is Serious Sam's"
                                         : "a .cfg config belongs to a Quake III engine game") +
                     ", not " + std::string(GameTitle(game)) + "'s");
  }
  return game;
}

// The options and operands of name get and name set. "--" takes every argument
// after it as an operand, so that a name may begin with "-".
struct NameOptions
{
  std::optional<std::string> game;
  TextForm form = TextForm::Characters;
  bool backup = false;
  bool force = false;
  bool effective = false;
  Arguments operands;
};

NameOptions ParseNameOptions(const Arguments& args, bool setting)
{
  NameOptions options;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    const std::string& arg = args[i];
    if (arg == "--")
    {
      options.operands.insert(options.operands.end(), args.begin() + static_cast<long>(i) + 1,
                              args.end());
      break;
    }
    if (arg == "--game")
    {
      if (i + 1 >= args.size())
      {
        throw UsageError("--game needs one of " + GameKeys(", "));
      }
      options.game = args[++i];
    }
    else if (setting && arg == "--backup")
    {
      options.backup = true;
    }
    else if (setting && arg == "--force")
    {
      options.force = true;
    }
    else if (!setting && arg == "--effective")
    {
      options.effective = true;
    }
    else if (arg == "--raw")
    {
      options.form = TextForm::Raw;
    }
    else if (arg.size() > 2 && arg.rfind("--", 0) == 0)
    {
      throw UsageError("unknown option " + arg);
    }
    else
    {
      options.operands.push_back(arg);
    }
  }
  return options;
}

void PrintLine(std::string_view text)
{
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

// Reads the name; false (after a message) for a profile the reader rejects.
bool ReadName(GameFiles& files, const std::string& file, Game game, std::string& name)
{
  if (KindOf(file) == NameFile::Config)
  {
    files.ReadConfigName(file, name, game);
    for (const std::string& finding : files.ConfigFindings())
    {
      std::fprintf(stderr, "velnor-cli: %s\n", ControlsEscaped(finding).c_str());
    }
    return true;
  }
  if (files.ReadPlayerFile(file, name))
  {
    return true;
  }
  std::fprintf(stderr,
               "velnor-cli: %s is no profile that can be read: it is shorter than 9 bytes "
               "or its name length is 256 or more\n",
               ControlsEscaped(file).c_str());
  return false;
}

// The name the game starts with, after the files it runs at start; the notes
// of files it could not follow go to standard error.
StartName StartNameOf(Game game, const std::string& file)
{
  StartName start = EffectiveName(game, file);
  for (const std::string& note : start.run.notes)
  {
    std::fprintf(stderr, "velnor-cli: note: %s\n", ControlsEscaped(note).c_str());
  }
  return start;
}

int NameGet(const Arguments& args)
{
  const NameOptions options = ParseNameOptions(args, false);
  if (options.operands.size() != 1)
  {
    throw UsageError("name get takes one FILE");
  }
  const std::string& file = options.operands[0];
  const Game game = GameOfNameFile(file, options.game);
  if (options.effective)
  {
    if (KindOf(file) != NameFile::Config)
    {
      throw UsageError("--effective takes a .cfg config");
    }
    const StartName start = StartNameOf(game, file);
    PrintLine(TerminalText(start.name, options.form, NameEncoding(game)));
    const std::optional<NameSetting>& from = start.run.decidedBy;
    PrintLine(ControlsEscaped(from ? from->path + ":" + std::to_string(from->line)
                                   : std::string("default")));
    return 0;
  }
  GameFiles files;
  std::string name;
  if (!ReadName(files, file, game, name))
  {
    return 1;
  }
  PrintLine(TerminalText(name, options.form, NameEncoding(game)));
  return 0;
}

int NameSet(const Arguments& args)
{
  const NameOptions options = ParseNameOptions(args, true);
  if (options.operands.size() != 2)
  {
    throw UsageError("name set takes FILE and NAME");
  }
  const std::string& file = options.operands[0];
  const Game game = GameOfNameFile(file, options.game);
  const std::string name = TextArgument(options.operands[1], options.form, NameEncoding(game));
  const FileLock lock(file);
  GameFiles files;
  std::string old;
  if (!ReadName(files, file, game, old))
  {
    return 1;
  }
  // As Save does: refuse before the backup copy is made, first a name the
  // game would drop or crash on, with the findings check gives for it.
  const NameReport report = CheckName(game, name);
  if (report.Refused())
  {
    PrintFindings(report, Weight::Refuse, options.form, NameEncoding(game));
    return RefusedStatus;
  }
  const bool profile = KindOf(file) == NameFile::Profile;
  profile ? files.CheckPlayerWritable(file, name) : files.CheckConfigWritable(file, name);
  if (RefusedWhileGameRuns(file, options.force, options.game ? std::optional(game) : std::nullopt))
  {
    return 1;
  }
  if (options.backup)
  {
    CopyFileBlocks(file, file + "_Backup");
  }
  profile ? files.WritePlayerFile(file, name) : files.WriteConfigName(file, name);
  PrintFindings(report, Weight::Warn, options.form, NameEncoding(game));
  if (profile)
  {
    return 0;
  }
  const std::optional<LaterSetting> later = LaterSettingOf(StartNameOf(game, file), file);
  if (later)
  {
    std::fprintf(stderr, "velnor-cli: %s\n", ControlsEscaped(later->text).c_str());
    return OverriddenStatus;
  }
  return 0;
}

int TalkPosition(const GameFiles& files, const std::string& text, const std::string& file)
{
  const long long position = ParseInteger(text, "N");
  if (position < 0 || position >= files.Talks().Count())
  {
    throw std::runtime_error(file + " has no talk action " + text + " (it has " +
                             std::to_string(files.Talks().Count()) + ", counted from 0)");
  }
  return static_cast<int>(position);
}

void ReadControls(GameFiles& files, const std::string& file)
{
  if (!files.ReadControlsFile(file))
  {
    throw UsageError("FILE must not be empty");
  }
}

// The key as the table spells it; a key that is none of the 96 names is refused.
std::string KeyName(const std::string& key)
{
  for (const std::string_view name : KeyNames)
  {
    if (EqualsIgnoringCase(name, key))
    {
      return std::string(name);
    }
  }
  throw UsageError("\"" + key + "\" is not a key name; keys free FILE lists the free ones");
}

// An action is a talk action by its name, which holds the text without its
// tags: a text that shows no character would be read back as a plain button.
const std::string& VisibleText(const std::string& text)
{
  if (TrimBlanks(StripTags(text)).empty())
  {
    throw UsageError("TEXT must show at least one character once its tags are taken off");
  }
  return text;
}

// --raw: backslash, tab, CR and LF escaped, so that an action stays one line
// of three tab-separated fields, and every other byte as it stands.
std::string RawField(std::string_view field)
{
  std::string escaped;
  for (const char c : field)
  {
    switch (c)
    {
    case '\\':
      escaped += "\\\\";
      break;
    case '\t':
      escaped += "\\t";
      break;
    case '\r':
      escaped += "\\r";
      break;
    case '\n':
      escaped += "\\n";
      break;
    default:
      escaped += c;
    }
  }
  return escaped;
}

} // namespace

int RunName(const Arguments& args)
{
  if (!args.empty() && args[0] == "get")
  {
    return NameGet(Arguments(args.begin() + 1, args.end()));
  }
  if (!args.empty() && args[0] == "set")
  {
    return NameSet(Arguments(args.begin() + 1, args.end()));
  }
  throw UsageError("name needs get or set");
}

int RunTalk(const Arguments& all)
{
  bool force = false;
  TextForm form = TextForm::Characters;
  const Arguments args = TalkOperands(all, form, force);
  const std::string action = args.empty() ? "" : args[0];
  const std::size_t wanted = action == "list"     ? 2
                             : action == "add"    ? 4
                             : action == "remove" ? 3
                             : action == "set"    ? 5
                                                  : 0;
  if (wanted == 0)
  {
    throw UsageError("talk needs list, add, remove or set");
  }
  if (args.size() != wanted)
  {
    throw UsageError("wrong number of arguments for talk " + action);
  }
  const std::string& file = args[1];
  // A change holds the lock from its read to its write; a list only reads.
  std::optional<FileLock> lock;
  if (action != "list")
  {
    lock.emplace(file);
  }
  GameFiles files;
  ReadControls(files, file);
  TalkList& talks = files.Talks();
  if (action == "list")
  {
    const auto field = [form](std::string_view text)
    { return form == TextForm::Raw ? RawField(text) : TerminalText(text, form); };
    for (const TalkList::Entry& entry : talks.Entries())
    {
      // An action kept as read shows the command it runs, and why it cannot be changed.
      PrintLine(field(entry.talk.Key) + "\t" + field(entry.name) + "\t" + field(entry.talk.Text) +
                (entry.Carried() ? "\tread-only: " + field(entry.carried) : std::string()));
    }
    return 0;
  }
  if (RefusedWhileGameRuns(file, force))
  {
    return 1;
  }
  if (action == "add")
  {
    const std::string text = VisibleText(TextArgument(args[3], form));
    const int position = talks.AddTalk(TalkNameOf(text), KeyName(args[2]), text);
    files.WriteControlsFile(file);
    PrintLine(std::to_string(position));
  }
  else if (action == "remove")
  {
    talks.DeleteTalk(TalkPosition(files, args[2], file));
    files.WriteControlsFile(file);
  }
  else
  {
    const int position = TalkPosition(files, args[2], file);
    if (const TalkList::Entry& entry = talks.At(position); entry.Carried())
    {
      throw std::runtime_error("talk action " + args[2] + " of " + file +
                               " is kept as it was read and is not changed: " + entry.carried +
                               "; change it in a text editor, or remove it");
    }
    const std::string text = VisibleText(TextArgument(args[4], form));
    talks.ChangeTalk(position, TalkNameOf(text), KeyName(args[3]), text);
    files.WriteControlsFile(file);
  }
  return 0;
}

int RunKeys(const Arguments& all)
{
  // "--" may stand before FILE.
  const bool ended = all.size() == 3 && all[1] == "--";
  const Arguments args = ended ? Arguments{all[0], all[2]} : all;
  if (args.size() != 2 || args[0] != "free")
  {
    throw UsageError("keys takes free FILE");
  }
  GameFiles files;
  ReadControls(files, args[1]);
  for (const std::string& key : files.FreeKeys())
  {
    PrintLine(key);
  }
  return 0;
}

} // namespace velnor::cli

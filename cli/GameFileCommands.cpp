// name, talk and keys: the game files from the shell, read and written through
// the same routines as the window. Every command that writes reads the same
// file first, so the file is rebuilt from its own kept state, and refuses while
// the game that rewrites the file at exit runs, unless given --force.

#include "cli/Commands.h"
#include "gamefiles/CopyFileBlocks.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/KeyNames.h"
#include "gamefiles/TextLines.h"
#include "markup/Markup.h"
#include "markup/Text.h"
#include "namecheck/NameCheck.h"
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

// The arguments without --force, which sets force.
Arguments TakeForce(const Arguments& args, bool& force)
{
  Arguments rest;
  force = false;
  for (const std::string& arg : args)
  {
    if (arg == "--force")
    {
      force = true;
    }
    else
    {
      rest.push_back(arg);
    }
  }
  return rest;
}

// True, after the guard's message, when the game that rewrites the file runs
// and --force was not given.
bool RefusedWhileGameRuns(const std::string& file, bool force)
{
  const auto question = force ? std::nullopt : CheckGameRunning(file, ListRunningProcesses());
  if (question)
  {
    std::fprintf(stderr, "velnor-cli: %s\nvelnor-cli: --force writes it anyway\n",
                 question->c_str());
  }
  return question.has_value();
}

// The game that reads the file's name: Serious Sam for a profile, the Quake III
// engine game the config's name tells for a config.
Game GameOfNameFile(const std::string& file)
{
  return KindOf(file) == NameFile::Profile ? Game::SeriousSam : GameOfConfigPath(file);
}

// Prints the findings of the given weight, one a line, to standard error.
void PrintFindings(const NameReport& report, Weight weight)
{
  for (const Finding& finding : report.findings)
  {
    if (finding.weight == weight)
    {
      std::fprintf(stderr, "velnor-cli: %s\n", FindingLine(finding).c_str());
    }
  }
}

void PrintLine(std::string_view text)
{
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

// Reads the name; false (after a message) for a profile the reader rejects.
bool ReadName(GameFiles& files, const std::string& file, std::string& name)
{
  if (KindOf(file) == NameFile::Config)
  {
    return files.ReadConfigName(file, name);
  }
  if (files.ReadPlayerFile(file, name))
  {
    return true;
  }
  std::fprintf(stderr,
               "velnor-cli: %s is no profile that can be read: it is shorter than 9 bytes "
               "or its name length is 256 or more\n",
               file.c_str());
  return false;
}

int NameGet(const Arguments& args)
{
  if (args.size() != 1)
  {
    throw UsageError("name get takes one FILE");
  }
  GameFiles files;
  std::string name;
  if (!ReadName(files, args[0], name))
  {
    return 1;
  }
  PrintLine(name);
  return 0;
}

int NameSet(const Arguments& args)
{
  Arguments positional;
  bool backup = false;
  bool force = false;
  for (const std::string& arg : TakeForce(args, force))
  {
    if (arg == "--backup")
    {
      backup = true;
    }
    else
    {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2)
  {
    throw UsageError("name set takes FILE and NAME");
  }
  const std::string& file = positional[0];
  const std::string name = TextArgument(positional[1]);
  GameFiles files;
  std::string old;
  if (!ReadName(files, file, old))
  {
    return 1;
  }
  // As Save does: refuse before the backup copy is made, first a name the
  // game would drop or crash on, with the findings check gives for it.
  const NameReport report = CheckName(GameOfNameFile(file), name);
  if (report.Refused())
  {
    PrintFindings(report, Weight::Refuse);
    return RefusedStatus;
  }
  const bool profile = KindOf(file) == NameFile::Profile;
  profile ? files.CheckPlayerWritable(file, name) : files.CheckConfigWritable(file, name);
  if (RefusedWhileGameRuns(file, force))
  {
    return 1;
  }
  if (backup)
  {
    CopyFileBlocks(file, file + "_Backup");
  }
  profile ? files.WritePlayerFile(file, name) : files.WriteConfigName(file, name);
  PrintFindings(report, Weight::Warn);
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

// Backslash, tab, CR and LF escaped, so that an action stays one line of three
// tab-separated fields.
std::string Escaped(std::string_view field)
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
  const Arguments args = TakeForce(all, force);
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
  GameFiles files;
  ReadControls(files, file);
  TalkList& talks = files.Talks();
  if (action == "list")
  {
    for (const TalkList::Entry& entry : talks.Entries())
    {
      PrintLine(Escaped(entry.talk.Key) + "\t" + Escaped(entry.name) + "\t" +
                Escaped(entry.talk.Text));
    }
    return 0;
  }
  if (RefusedWhileGameRuns(file, force))
  {
    return 1;
  }
  if (action == "add")
  {
    const std::string text = VisibleText(TextArgument(args[3]));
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
    const std::string text = VisibleText(TextArgument(args[4]));
    talks.ChangeTalk(position, TalkNameOf(text), KeyName(args[3]), text);
    files.WriteControlsFile(file);
  }
  return 0;
}

int RunKeys(const Arguments& args)
{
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

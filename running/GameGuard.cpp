#include "running/GameGuard.h"

#include "gamefiles/FileSystem.h"
#include "gamefiles/IoError.h"
#include "markup/Text.h"

#include <algorithm>
#include <string_view>

namespace velnor
{

namespace
{

// What builds append to a program's name for the processor they are made for.
constexpr std::string_view Architectures[] = {".x86",   ".x86_64", ".x64",   ".i386",
                                              ".i686",  ".amd64",  ".arm64", ".aarch64",
                                              ".armv7", ".ppc",    ".ppc64"};

// The program name as the table holds it: folded, ".exe" and the architecture taken off.
std::string TableName(std::string_view name)
{
  std::string folded = FoldCase(name);
  if (folded.ends_with(".exe"))
  {
    folded.resize(folded.size() - 4);
  }
  for (const std::string_view architecture : Architectures)
  {
    if (folded.ends_with(architecture))
    {
      folded.resize(folded.size() - architecture.size());
      break;
    }
  }
  return folded;
}

std::string_view FileNameOf(std::string_view path)
{
  const auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The table's entry of the program the process runs, or nothing.
const GameProgram* ProgramOf(const RunningProcess& process)
{
  for (const std::string& name : process.names)
  {
    const std::string tableName = TableName(name);
    for (const GameProgram& program : AllGamePrograms())
    {
      if (program.name == tableName)
      {
        return &program;
      }
    }
  }
  return nullptr;
}

// The words of one command, split at blanks; a word in quotes runs to the next quote.
std::vector<std::string_view> Words(std::string_view command)
{
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < command.size())
  {
    if (static_cast<unsigned char>(command[at]) <= ' ')
    {
      ++at;
      continue;
    }
    const bool quoted = command[at] == '"';
    const std::size_t start = quoted ? at + 1 : at;
    std::size_t end = start;
    while (end < command.size() &&
           (quoted ? command[end] != '"' : static_cast<unsigned char>(command[end]) > ' '))
    {
      ++end;
    }
    words.push_back(command.substr(start, end - start));
    at = quoted ? end + 1 : end;
  }
  return words;
}

// The value a setting gets from the command line: the engine joins the
// arguments with blanks, cuts the text into commands at each "+" and applies
// every "set <name> <value>" before anything else; the last one wins.
std::optional<std::string> StartupSetting(const std::vector<std::string>& arguments,
                                          std::string_view name)
{
  std::string line;
  for (const std::string& argument : arguments)
  {
    line += argument + ' ';
  }
  std::optional<std::string> value;
  std::string_view rest = line;
  while (!rest.empty())
  {
    const auto plus = rest.find('+');
    const std::vector<std::string_view> words = Words(rest.substr(0, plus));
    rest.remove_prefix(plus == std::string_view::npos ? rest.size() : plus + 1);
    if (words.size() >= 3 && words[0] == "set" && EqualsIgnoringCase(words[1], name))
    {
      value = std::string(words[2]);
    }
  }
  return value;
}

// The game whose folder it is, or nothing (a mod's folder).
std::optional<Game> GameOfFolder(std::string_view folder)
{
  for (const GameInfo& info : AllGames())
  {
    if (!info.gameFolder.empty() && EqualsIgnoringCase(info.gameFolder, folder))
    {
      return info.game;
    }
  }
  return std::nullopt;
}

// The game the program plays with these arguments; nothing for a dedicated server.
std::optional<Game> GamePlayed(const GameProgram& program,
                               const std::vector<std::string>& arguments)
{
  if (program.dedicated)
  {
    return std::nullopt;
  }
  if (InfoOf(program.game).dialect != Dialect::Q3)
  {
    return program.game; // Serious Sam's programs take no such arguments
  }
  const ProgramSettings& settings = QuakeProgramSettings;
  const auto dedicated = StartupSetting(arguments, settings.dedicated);
  if (dedicated == "1" || dedicated == "2")
  {
    return std::nullopt;
  }
  Game played = program.game;
  for (const std::string_view folderSetting : {settings.baseFolder, settings.gameFolder})
  {
    if (const auto folder = StartupSetting(arguments, folderSetting))
    {
      played = GameOfFolder(*folder).value_or(played);
    }
  }
  return played;
}

// The game of the file that a write to path lands in, its chain of links
// followed (baseq3/my.cfg linked to q3config.cfg), or of path itself (a game's
// file that is a link to elsewhere is rewritten through the link).
std::optional<Game> GameOfFileOrLinkTarget(const std::string& path)
{
  if (const auto game = GameOfFile(path))
  {
    return game;
  }
  try
  {
    return GameOfFile(platform::FollowLinks(path, path));
  }
  catch (const IoError&)
  {
    return std::nullopt; // a loop of links, which no game writes through either
  }
}

} // namespace

std::optional<Game> GameOfProcess(const RunningProcess& process)
{
  const GameProgram* program = ProgramOf(process);
  if (program == nullptr)
  {
    return std::nullopt;
  }
  return GamePlayed(*program, process.arguments.value_or(std::vector<std::string>()));
}

bool MayRewriteFilesOf(const RunningProcess& process, Game game)
{
  if (process.arguments)
  {
    return GameOfProcess(process) == game;
  }
  const GameProgram* program = ProgramOf(process);
  return program != nullptr && !program->dedicated &&
         InfoOf(program->game).dialect == InfoOf(game).dialect;
}

std::optional<Game> GameOfFile(const std::string& path)
{
  const std::string name = FoldCase(FileNameOf(path));
  if (name.ends_with(".plr") || name.ends_with(".ctl"))
  {
    return Game::SeriousSam;
  }
  const bool config =
    std::any_of(AllGames().begin(), AllGames().end(), [&](const GameInfo& info)
                { return !info.configFile.empty() && EqualsIgnoringCase(name, info.configFile); });
  return config ? std::optional(GameOfConfigPath(path)) : std::nullopt;
}

std::string GameRunningQuestion(const std::string& title)
{
  return title + " is running. It rewrites this file when it exits, so this change would be "
                 "lost. Save anyway?";
}

std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes)
{
  const auto game = GameOfFileOrLinkTarget(path);
  if (!game)
  {
    return std::nullopt;
  }
  const bool running = std::any_of(processes.begin(), processes.end(),
                                   [&](const RunningProcess& process)
                                   { return MayRewriteFilesOf(process, *game); });
  return running ? std::optional(GameRunningQuestion(std::string(GameTitle(*game))))
                 : std::nullopt;
}

} // namespace velnor

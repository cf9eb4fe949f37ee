#include "running/GameGuard.h"

#include "gamefiles/FileSystem.h"
#include "markup/Text.h"
#include "platform/Paths.h"
#include "settings/HomePlaces.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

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

// The game of the file that a write to path lands in, however the path
// spells it (resolved: baseq3/my.cfg linked to q3config.cfg), or of the link
// the path names in its resolved folder (a game's file that is a link to
// elsewhere is rewritten through the link).
std::optional<Game> GameOfFileOrLinkTarget(const std::string& path)
{
  if (const auto game = GameOfFile(ResolvedPath(path)))
  {
    return game;
  }
  const fs::path given = PathFromUtf8(path);
  return GameOfFile(Utf8FromPath(PathFromUtf8(ResolvedPath(Utf8FromPath(given.parent_path()))) /
                                 given.filename()));
}

using Identity = std::pair<std::uint64_t, std::uint64_t>;

// The file itself, so that every name of it counts, hard links too.
std::optional<Identity> IdentityOf(const fs::path& path)
{
  const auto stamp = platform::StampAt(Utf8FromPath(path));
  return stamp ? std::optional(Identity{stamp->device, stamp->file}) : std::nullopt;
}

// The user's folders of the process: this process's, or those the defaults
// give below another user's home.
HomePlaces PlacesOf(const RunningProcess& process)
{
  if (!process.otherUsersHome)
  {
    return HomePlacesOfThisUser();
  }
  HomePlaces places;
  if (!process.otherUsersHome->empty())
  {
    places.home = *process.otherUsersHome;
    places.configHome = places.home + "/.config";
    places.dataHome = places.home + "/.local/share";
  }
  return places;
}

fs::path FolderOf(const HomePlaces& places, const HomeFolder& folder)
{
  const std::string& base = BaseFolderOf(places, folder.base);
  return base.empty() ? fs::path() : PathFromUtf8(base) / PathFromUtf8(folder.below);
}

// The homes the table gives the engine of the program's game on this system.
std::vector<fs::path> TableHomes(Game game, const HomePlaces& places)
{
  std::vector<fs::path> homes;
  for (const GamePathInfo& info : AllGamePaths())
  {
#ifdef _WIN32
    const std::span<const HomeFolder> folders = info.windowsHomes;
#else
    const std::span<const HomeFolder> folders = info.linuxHomes;
#endif
    for (const HomeFolder& folder : info.game == game ? folders : std::span<const HomeFolder>())
    {
      if (fs::path home = FolderOf(places, folder); !home.empty())
      {
        homes.push_back(std::move(home));
      }
    }
  }
  return homes;
}

// An absolute folder a setting names; nothing for another.
std::optional<fs::path> AbsoluteFolder(const std::optional<std::string>& setting)
{
  if (!setting || setting->empty())
  {
    return std::nullopt;
  }
  fs::path folder = PathFromUtf8(*setting);
  return folder.is_absolute() ? std::optional(std::move(folder)) : std::nullopt;
}

// Where a Quake III engine program writes the player's files: the home its
// arguments set; else the table's homes of its game (or of the home's name
// its arguments give) and its install. Nothing when that cannot be told.
std::optional<std::vector<fs::path>> QuakeHomes(const RunningProcess& process,
                                                const GameProgram& program,
                                                const std::vector<std::string>& arguments)
{
  const ProgramSettings& settings = QuakeProgramSettings;
  if (const auto home = StartupSetting(arguments, settings.homePath))
  {
    const auto folder = AbsoluteFolder(home);
    return folder ? std::optional(std::vector<fs::path>{*folder}) : std::nullopt;
  }
  const auto base = StartupSetting(arguments, settings.basePath);
  const std::optional<fs::path> install =
      base ? AbsoluteFolder(base)
           : (process.programFolder ? std::optional(PathFromUtf8(*process.programFolder))
                                    : std::nullopt);
  if (!install)
  {
    return std::nullopt;
  }
  const HomePlaces places = PlacesOf(process);
  std::vector<fs::path> homes;
  if (const auto name = StartupSetting(arguments, settings.homeName); name && !name->empty())
  {
    for (const std::string* folder : {&places.home, &places.configHome, &places.dataHome})
    {
      if (!folder->empty())
      {
        homes.push_back(PathFromUtf8(*folder) / PathFromUtf8(*name));
      }
    }
  }
  else
  {
    homes = TableHomes(program.game, places);
  }
  homes.push_back(*install);
  return homes;
}

// The files below the folder whose folded name is wanted, with the folded end.
void AddFilesBelow(const fs::path& place, std::string_view folder, std::string_view end,
                   std::vector<fs::path>& files)
{
  std::error_code error;
  for (fs::directory_iterator entries(place, error); !error && entries != fs::directory_iterator();
       entries.increment(error))
  {
    if (FoldCase(Utf8FromPath(entries->path().filename())) != folder)
    {
      continue;
    }
    std::error_code inner;
    for (fs::directory_iterator below(entries->path(), inner);
         !inner && below != fs::directory_iterator(); below.increment(inner))
    {
      if (FoldCase(Utf8FromPath(below->path().filename())).ends_with(end))
      {
        files.push_back(below->path());
      }
    }
  }
}

// The files the process rewrites when it exits: an empty list for a process
// that plays no game (a dedicated server); nothing when where it keeps them
// cannot be told (its arguments or its program's folder unknown).
std::optional<std::vector<fs::path>> FilesRewrittenBy(const RunningProcess& process,
                                                      const GameProgram& program)
{
  const auto played = GameOfProcess(process);
  if (!played)
  {
    return std::vector<fs::path>(); // a dedicated server
  }
  std::vector<fs::path> files;
  const GameInfo& info = InfoOf(*played);
  if (info.dialect == Dialect::Sam)
  {
    // The game rewrites every profile and controls file of the install it runs from.
    if (!process.programFolder)
    {
      return std::nullopt;
    }
    const fs::path folder = PathFromUtf8(*process.programFolder);
    const bool inBin = EqualsIgnoringCase(Utf8FromPath(folder.filename()), SamProgramFolder);
    std::vector<fs::path> places = TableHomes(*played, PlacesOf(process));
    places.push_back(inBin ? folder.parent_path() : folder);
    for (const fs::path& place : places)
    {
      AddFilesBelow(place, "players", ".plr", files);
      AddFilesBelow(place, "controls", ".ctl", files);
    }
    return files;
  }
  if (!process.arguments)
  {
    return std::nullopt;
  }
  const auto homes = QuakeHomes(process, program, *process.arguments);
  if (!homes)
  {
    return std::nullopt;
  }
  // The game folder the engine writes in: the mod's, else the base folder set, else the game's.
  const ProgramSettings& settings = QuakeProgramSettings;
  std::string folder(InfoOf(program.game).gameFolder);
  for (const std::string_view setting : {settings.baseFolder, settings.gameFolder})
  {
    if (const auto set = StartupSetting(*process.arguments, setting); set && !set->empty())
    {
      folder = *set;
    }
  }
  const fs::path config = PathFromUtf8(info.configFile);
  for (const fs::path& home : *homes)
  {
    const fs::path gameFolder = home / PathFromUtf8(folder);
    files.push_back(gameFolder / config);
    if (info.usesProfiles)
    {
      std::error_code error;
      const fs::path profiles = gameFolder / PathFromUtf8(ProfilesFolder);
      for (fs::directory_iterator entries(profiles, error);
           !error && entries != fs::directory_iterator(); entries.increment(error))
      {
        files.push_back(entries->path() / config);
      }
    }
  }
  return files;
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
  return GameWritingConfig(path);
}

std::string GameRunningQuestion(const std::string& title)
{
  return title + " is running. It rewrites this file when it exits, so this change would be "
                 "lost. Save anyway?";
}

std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes,
                                            std::optional<Game> game)
{
  const std::string resolved = ResolvedPath(path);
  const auto identity = IdentityOf(PathFromUtf8(resolved));
  // A file the game will make when it exits counts by its path.
  const auto isTheFile = [&](const fs::path& file)
  { return identity ? IdentityOf(file) == identity : ResolvedPath(Utf8FromPath(file)) == resolved; };
  const std::optional<Game> named = game ? game : GameOfFileOrLinkTarget(path);
  for (const RunningProcess& process : processes)
  {
    const GameProgram* program = ProgramOf(process);
    if (program == nullptr)
    {
      continue;
    }
    if (const auto files = FilesRewrittenBy(process, *program))
    {
      if (std::any_of(files->begin(), files->end(), isTheFile))
      {
        return GameRunningQuestion(std::string(GameTitle(*GameOfProcess(process))));
      }
    }
    else if (named && MayRewriteFilesOf(process, *named))
    {
      return GameRunningQuestion(std::string(GameTitle(*named)));
    }
  }
  return std::nullopt;
}

} // namespace velnor

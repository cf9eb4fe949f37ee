#include "running/GameGuard.h"

#include "markup/Text.h"

#include <algorithm>
#include <string_view>

namespace velnor
{

namespace
{

struct Executable
{
  std::string_view name; // folded, without ".exe" and architecture
  GameFamily family;
};

// The games' executables and their common engines. Team Arena runs in the
// Quake III executables (+set fs_game missionpack).
constexpr Executable Executables[] = {
  {"serioussam", GameFamily::SeriousSam},   // SeriousSam.exe (Windows, Wine, Proton), native ports
  {"serioussamse", GameFamily::SeriousSam}, // the native port's Second Encounter
  {"ssam", GameFamily::SeriousSam},         // the first Linux port: Second Encounter
  {"ssam-tfe", GameFamily::SeriousSam},     // and First Encounter
  {"quake3", GameFamily::Quake3},           // quake3.exe, id's quake3.x86
  {"quake3-smp", GameFamily::Quake3},       // id's quake3-smp.x86
  {"ioquake3", GameFamily::Quake3},         // ioquake3.x86_64, ioquake3.x86_64.exe ...
  {"quake3e", GameFamily::Quake3},          // quake3e.x64, quake3e.x64.exe ...
  {"wolfmp", GameFamily::Wolfenstein},      // WolfMP.exe
  {"iowolfmp", GameFamily::Wolfenstein},    // iowolfmp.x86_64 ...
};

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

} // namespace

std::optional<GameFamily> GameOfProcess(const RunningProcess& process)
{
  for (const std::string& name : process.names)
  {
    const std::string tableName = TableName(name);
    for (const Executable& executable : Executables)
    {
      if (executable.name == tableName)
      {
        return executable.family;
      }
    }
  }
  return std::nullopt;
}

GameFamily FamilyOf(Game game)
{
  switch (game)
  {
  case Game::SeriousSam:
    return GameFamily::SeriousSam;
  case Game::Wolfenstein:
    return GameFamily::Wolfenstein;
  default:
    break;
  }
  return GameFamily::Quake3;
}

std::optional<Game> GameOfFile(const std::string& path)
{
  const std::string name = FoldCase(FileNameOf(path));
  if (name.ends_with(".plr") || name.ends_with(".ctl"))
  {
    return Game::SeriousSam;
  }
  if (name == "q3config.cfg" || name == "wolfconfig_mp.cfg")
  {
    return GameOfConfigPath(path);
  }
  return std::nullopt;
}

std::string GameRunningQuestion(const std::string& title)
{
  return title + " is running. It rewrites this file when it exits, so this change would be "
                 "lost. Save anyway?";
}

std::optional<std::string> CheckGameRunning(const std::string& path,
                                            const std::vector<RunningProcess>& processes)
{
  const auto game = GameOfFile(path);
  if (!game)
  {
    return std::nullopt;
  }
  const bool running = std::any_of(processes.begin(), processes.end(),
                                   [&](const RunningProcess& process)
                                   { return GameOfProcess(process) == FamilyOf(*game); });
  return running ? std::optional(GameRunningQuestion(std::string(GameTitle(*game))))
                 : std::nullopt;
}

} // namespace velnor

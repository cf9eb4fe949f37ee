/*
 * Works out the name a game will start with and which file decides it. EffectiveName finds the
 * game folder, has RunStartFiles run the config from there and keeps the result; LaterSettingOf
 * then reads that result. Give both the same configPath, because the second compares it with the
 * recorded path.
 */
#include "gamefiles/StartFiles.h"

#include "markup/Text.h"
#include "platform/Paths.h"

#include <filesystem>

namespace velnor
{

namespace
{

std::string Normal(const std::string& path)
{
  // Purely lexical: "a/../b.cfg" becomes "b.cfg" without a look at the disk, so symbolic links
  // stay unresolved.
  return Utf8FromPath(PathFromUtf8(path).lexically_normal());
}

} // namespace

std::string GameFolderOf(Game game, const std::string& configPath)
{
  const std::filesystem::path folder = PathFromUtf8(Normal(configPath)).parent_path();
  const std::filesystem::path above = folder.parent_path();
  // With profiles in use, "x/profiles/bob/c.cfg" has above = "x/profiles" and gives "x".
  if (InfoOf(game).usesProfiles && EqualsIgnoringCase(Utf8FromPath(above.filename()), "profiles"))
  {
    return Utf8FromPath(above.parent_path());
  }
  return Utf8FromPath(folder);
}

StartName EffectiveName(Game game, const std::string& configPath)
{
  const GameInfo& info = InfoOf(game);
  StartName start;
  start.run = RunStartFiles(RulesOf(info.engine), Normal(configPath), GameFolderOf(game, configPath));
  // The default stands in only when no value is left; an empty name that was set is kept.
  start.name = start.run.value.value_or(std::string(info.defaultName));
  return start;
}

std::optional<LaterSetting> LaterSettingOf(const StartName& start, const std::string& configPath)
{
  const std::optional<NameSetting>& decided = start.run.decidedBy;
  if (!decided || decided->path == Normal(configPath))
  {
    return std::nullopt;
  }
  const char* what = decided->change == NameChange::Set     ? "sets the name again"
                     : decided->change == NameChange::Reset ? "resets the name"
                                                            : "unsets the name";
  return LaterSetting{decided->path, decided->file, decided->file + " (line " + std::to_string(decided->line) +
                                       ") " + what + " at start: the game will start as \"" +
                                       start.name + "\""};
}

} // namespace velnor

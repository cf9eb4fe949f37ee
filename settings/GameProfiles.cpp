/*
 * Finds the profile a game starts with and lists the profiles on disk. DefaultProfile takes the
 * name from the first token of a file in the profiles folder, and GameConfigPath builds the config
 * path from it. ListProfiles compares that path with each folder's own to mark the one in use. A
 * file that cannot be read counts as one without a token.
 */
#include "settings/GameProfiles.h"

#include "settings/GamePaths.h"
#include "settings/LimitedRead.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

// More than a profile's files ever hold before their first token.
constexpr std::size_t MaxProfileFile = 64 * 1024;

// Bytes from 0x80 up count as blank, so an unquoted name ends at its first non-ASCII letter;
// quoted text keeps them.
bool IsBlank(char c)
{
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte >= 0x80;
}

// The first token of the file; empty when it cannot be read.
std::string FirstTokenOfFile(const std::string& path)
{
  // A file over the limit is still used, as only its start matters.
  const LimitedRead file = ReadLimited(PathFromUtf8(path), MaxProfileFile);
  return file.ok() ? FirstToken(file.bytes) : std::string();
}

bool Exists(const std::string& path)
{
  std::error_code error;
  return fs::exists(PathFromUtf8(path), error);
}

} // namespace

std::string FirstToken(std::string_view text)
{
  text = text.substr(0, text.find('\0'));
  std::size_t at = 0;
  while (at < text.size())
  {
    if (IsBlank(text[at]))
    {
      ++at;
    }
    else if (text.substr(at, 2) == "//")
    {
      // Stops on the line break, which the next round skips as blank; without one, the comment
      // runs to the end.
      at = std::min(text.find('\n', at), text.size());
    }
    else if (text.substr(at, 2) == "/*")
    {
      const auto close = text.find("*/", at + 2);
      at = close == std::string_view::npos ? text.size() : close + 2;
    }
    else
    {
      break;
    }
  }
  if (at == text.size())
  {
    return {};
  }
  if (text[at] == '"')
  {
    const std::string_view quoted = text.substr(at + 1);
    // Without a closing quote the rest of the text is the token; "" gives the same empty result as
    // no token.
    return std::string(quoted.substr(0, quoted.find('"')));
  }
  std::size_t end = at;
  // Only a blank ends the word, so "a//b" stays whole.
  while (end < text.size() && !IsBlank(text[end]))
  {
    ++end;
  }
  return std::string(text.substr(at, end - at));
}

std::optional<std::string> DefaultProfile(const std::string& gamePath, Game game)
{
  const GameInfo& info = InfoOf(game);
  if (!info.usesProfiles)
  {
    return std::nullopt;
  }
  std::string profile =
    FirstTokenOfFile(GameFilePath(gamePath, {info.gameFolder, ProfilesFolder, DefaultProfileFile}));
  // The name becomes part of a path, where ".." would lead out of the profiles folder. Even
  // "my..name" is refused.
  const bool refused = profile.find("..") != std::string::npos ||
                       profile.find("::") != std::string::npos;
  if (profile.empty() || refused)
  {
    return std::nullopt;
  }
  return profile;
}

std::vector<GameProfile> ListProfiles(const std::string& gamePath, Game game)
{
  const GameInfo& info = InfoOf(game);
  std::vector<GameProfile> profiles;
  if (!info.usesProfiles)
  {
    return profiles;
  }
  const std::string started = GameConfigPath(gamePath, game);
  std::error_code error;
  const std::string folders = GameFilePath(gamePath, {info.gameFolder, ProfilesFolder});
  fs::directory_iterator entries(PathFromUtf8(folders), error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error))
  {
    // Kept apart from error, so that one unreadable entry is skipped without ending the loop.
    std::error_code ignored;
    if (!entries->is_directory(ignored))
    {
      continue;
    }
    const std::string folder = Utf8FromPath(entries->path().filename());
    const std::string config =
      GameFilePath(gamePath, {info.gameFolder, ProfilesFolder, folder, info.configFile});
    const std::string data =
      GameFilePath(gamePath, {info.gameFolder, ProfilesFolder, folder, ProfileNameFile});
    // Either file is enough, so a listed profile's config may not exist yet.
    if (Exists(config) || Exists(data))
    {
      // On Linux a default of "Main" also marks the folder "main", since both paths take the
      // spelling on disk.
      profiles.push_back({folder, FirstTokenOfFile(data), config, config == started});
    }
  }
  std::sort(profiles.begin(), profiles.end(),
            [](const GameProfile& a, const GameProfile& b) { return a.folder < b.folder; });
  return profiles;
}

} // namespace velnor

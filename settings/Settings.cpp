#include "settings/Settings.h"

#include "settings/GamePaths.h"
#include "settings/Ini.h"
#include "gamefiles/IoError.h"
#include "gamefiles/SafeFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <optional>

namespace velnor
{

namespace
{

struct PathKey
{
  const char* key;
  std::string Settings::*field;
  GameLookup lookup;
};

// The five game paths in the order they are read and written, which is
// GameLookup order. The Serious Sam keys run crosswise: SamTSEPath holds the
// First Encounter path.
const std::array<PathKey, 5> PathKeys = {{
  {"SamTSEPath", &Settings::FirstEncounterPath, GameLookup::FirstEncounter},
  {"SamTFEPath", &Settings::SecondEncounterPath, GameLookup::SecondEncounter},
  {"Q3APath", &Settings::Q3APath, GameLookup::Q3A},
  {"Q3TAPath", &Settings::Q3TAPath, GameLookup::Q3TA},
  {"RtCWPath", &Settings::RtCWPath, GameLookup::RtCW},
}};

// The file's bytes; nothing when it does not exist, the system's error when it
// exists but cannot be read.
std::optional<std::string> ReadExisting(const std::string& path, int& error)
{
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
  {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
  {
    bytes.append(buffer, got);
  }
  const bool failed = std::ferror(file) != 0;
  error = failed ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  if (failed)
  {
    return std::nullopt;
  }
  return bytes;
}

// A text setting: an empty value reads as the default, as a missing one does.
std::string ReadText(const IniFile& ini, const char* key, const std::string& defaultValue)
{
  const auto value = ini.ReadString(SettingsSection, key);
  return value && !value->empty() ? *value : defaultValue;
}

SettingsError WriteError(const std::string& path, const std::string& reason)
{
  return SettingsError("Cannot write settings file " + path + ": " + reason);
}

} // namespace

const char* GamePathKey(GameLookup game)
{
  return PathKeys[static_cast<std::size_t>(game)].key;
}

const std::string& GamePathOf(const Settings& settings, GameLookup game)
{
  return settings.*PathKeys[static_cast<std::size_t>(game)].field;
}

Settings ReadSettingsFile(const std::string& iniPath, const RegistryReader& registry,
                          const HomePlaces& places)
{
  int error = 0;
  const IniFile ini(ReadExisting(iniPath, error).value_or(std::string()));
  const Settings defaults;
  Settings settings;
  std::optional<Discovery> discovery;
  for (const PathKey& path : PathKeys)
  {
    std::string& value = settings.*path.field;
    PathSource& source = settings.PathSources[static_cast<std::size_t>(path.lookup)];
    value = ReadText(ini, path.key, {});
    source = PathSource::Settings;
    if (value.empty())
    {
      value = LookUpGamePath(registry, path.lookup);
      source = PathSource::Registry;
    }
    if (value.empty())
    {
      if (!discovery)
      {
        discovery = DiscoverGames(places);
      }
      const auto found = ChooseFoundPath(*discovery, path.lookup);
      value = found ? found->path : std::string();
      source = found ? found->source : PathSource::None;
    }
  }
  settings.LastOpenPath = ReadText(ini, "LastOpenPath",
                                   settings.FirstEncounterPath + "Players" + PathSeparator);
  const char* section = SettingsSection;
  settings.SamGame = ini.ReadInteger(section, "SamGame", defaults.SamGame);
  settings.FlashBack = ini.ReadInteger(section, "FlashBack", defaults.FlashBack);
  settings.ColorBack = ini.ReadInteger(section, "ColorBack", defaults.ColorBack);
  settings.AddColor = ReadText(ini, "AddColor", defaults.AddColor);
  settings.AddFlash = ReadText(ini, "AddFlash", defaults.AddFlash);
  settings.AddTrans = ReadText(ini, "AddTrans", defaults.AddTrans);
  settings.Fade1 = ini.ReadInteger(section, "Fade1", defaults.Fade1);
  settings.Fade2 = ini.ReadInteger(section, "Fade2", defaults.Fade2);
  settings.ActiveDblClick = ini.ReadBool(section, "ActiveDblClick", defaults.ActiveDblClick);
  settings.MakeBackup = ini.ReadBool(section, "MakeBackup", defaults.MakeBackup);
  settings.LastPage = ini.ReadInteger(section, "LastPage", defaults.LastPage);
  return settings;
}

void WriteSettingsFile(const std::string& iniPath, const Settings& settings)
{
  int error = 0;
  const auto existing = ReadExisting(iniPath, error);
  // A file that is there but cannot be read would lose its other lines.
  if (!existing && error != ENOENT)
  {
    throw WriteError(iniPath, std::strerror(error != 0 ? error : EIO));
  }
  IniFile ini(existing.value_or(std::string()));
  const char* section = SettingsSection;
  for (const PathKey& path : PathKeys)
  {
    ini.WriteString(section, path.key, settings.*path.field);
  }
  ini.WriteString(section, "LastOpenPath", settings.LastOpenPath);
  ini.WriteInteger(section, "SamGame", settings.SamGame);
  ini.WriteInteger(section, "FlashBack", settings.FlashBack);
  ini.WriteInteger(section, "ColorBack", settings.ColorBack);
  ini.WriteString(section, "AddColor", settings.AddColor);
  ini.WriteString(section, "AddFlash", settings.AddFlash);
  ini.WriteString(section, "AddTrans", settings.AddTrans);
  ini.WriteInteger(section, "Fade1", settings.Fade1);
  ini.WriteInteger(section, "Fade2", settings.Fade2);
  ini.WriteInteger(section, "LastPage", settings.LastPage);
  ini.WriteBool(section, "ActiveDblClick", settings.ActiveDblClick);
  ini.WriteBool(section, "MakeBackup", settings.MakeBackup);
  try
  {
    ReplaceFileAtomically(iniPath, ini.Bytes());
  }
  catch (const IoError& failure)
  {
    // The writer's message is "<action> <path>: <reason>"; the reason is kept.
    const std::string message = failure.what();
    const std::string named = iniPath + ": ";
    const auto at = message.find(named);
    throw WriteError(iniPath, at == std::string::npos ? message : message.substr(at + named.size()));
  }
}

} // namespace velnor

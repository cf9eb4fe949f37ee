/*
 * Loads the settings from an INI file and merges them back into it. Reading fills each game path
 * from the first source that has one: the file, then the registry, then a search of the user's
 * folders, and records which source it was. Writing takes a lock, reads the file again and changes
 * only the lines it owns, so comments and unknown keys survive. Failures differ by direction: a
 * read falls back to defaults and can report why, while a write raises SettingsError.
 */
#include "settings/Settings.h"

#include "settings/GamePaths.h"
#include "settings/Ini.h"
#include "gamefiles/FileLock.h"
#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "gamefiles/SafeFile.h"
#include "markup/Text.h"

#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace velnor
{

namespace
{

constexpr SizeLimit SettingsSizeLimit{64 * MiB, "a settings file"};

// The file's bytes; nothing when it does not exist. Any other failure raises,
// a file that is not a regular file or is too large among them.
std::optional<std::string> ReadExisting(const std::string& path)
{
  try
  {
    return ReadWholeFile(path, SettingsSizeLimit);
  }
  catch (const IoError& failure)
  {
    // Only a missing file counts as having no settings. Treating any other failure that way would
    // let WriteSettingsFile replace a file whose contents it never saw.
    if (failure.kind() == IoError::Kind::System && failure.code() == ENOENT)
    {
      return std::nullopt;
    }
    throw;
  }
}

// A text setting: an empty value reads as the default, as a missing one does.
std::string ReadText(const IniFile& ini, std::string_view key, const std::string& defaultValue)
{
  const auto value = ini.ReadString(SettingsSection, key);
  return value && !value->empty() ? *value : defaultValue;
}

SettingsError WriteError(const std::string& path, const std::string& reason)
{
  return SettingsError("Cannot write settings file " + path + ": " + reason);
}

// The file routines' message is "<action> <path>: <reason>"; the reason is kept.
SettingsError WriteError(const std::string& path, const IoError& failure)
{
  // Keeps the file's path from appearing twice in the final message. For "open /a/b.ini:
  // Permission denied" only "Permission denied" is passed on; a message without the path is kept
  // whole.
  const std::string message = failure.what();
  const std::string named = path + ": ";
  const auto at = message.find(named);
  return WriteError(path, at == std::string::npos ? message : message.substr(at + named.size()));
}

} // namespace

std::string_view GamePathKey(GameLookup game)
{
  return InfoOf(game).settingsKey;
}

const std::string& GamePathOf(const Settings& settings, GameLookup game)
{
  // The enumerator's value is the index, here and in PathSources, so the order of GameLookup and
  // the layout of both containers must stay in step.
  return settings.GamePaths[static_cast<std::size_t>(game)];
}

std::string& GamePathOf(Settings& settings, GameLookup game)
{
  return settings.GamePaths[static_cast<std::size_t>(game)];
}

// An unreadable file is treated as an empty one, so the caller still gets usable settings. The
// reason goes to unreadable when that is not null; on success the string is left untouched, so it
// should be empty beforehand.
Settings ReadSettingsFile(const std::string& iniPath, const RegistryReader& registry,
                          const HomePlaces& places, std::string* unreadable)
{
  std::string bytes;
  try
  {
    bytes = ReadExisting(iniPath).value_or(std::string());
  }
  catch (const IoError& failure)
  {
    if (unreadable != nullptr)
    {
      *unreadable = failure.what();
    }
  }
  const IniFile ini(bytes);
  const Settings defaults;
  Settings settings;
  // The search runs at most once, and only when some game has no path from the file or the
  // registry. Its result is then shared by the remaining games of the loop.
  std::optional<Discovery> discovery;
  for (const GameLookup game : AllGameLookups)
  {
    std::string& value = GamePathOf(settings, game);
    PathSource& source = settings.PathSources[static_cast<std::size_t>(game)];
    value = ReadText(ini, GamePathKey(game), {});
    source = PathSource::Settings;
    if (value.empty())
    {
      value = LookUpGamePath(registry, game);
      // Set before it is known whether the registry had a value; the next step overwrites it when
      // the path is still empty.
      source = PathSource::Registry;
    }
    if (value.empty())
    {
      if (!discovery)
      {
        discovery = DiscoverGames(places);
      }
      const auto found = ChooseFoundPath(*discovery, game);
      value = found ? found->path : std::string();
      source = found ? found->source : PathSource::None;
    }
  }
  // This must follow the loop, because the default is built from the First Encounter path settled
  // there.
  settings.LastOpenPath =
    ReadText(ini, "LastOpenPath",
             GamePathOf(settings, GameLookup::FirstEncounter) + "Players" + PathSeparator);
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
  WindowPlace window;
  window.left = ini.ReadInteger(section, "WindowLeft", 0);
  window.top = ini.ReadInteger(section, "WindowTop", 0);
  window.width = ini.ReadInteger(section, "WindowWidth", 0);
  window.height = ini.ReadInteger(section, "WindowHeight", 0);
  window.maximized = ini.ReadBool(section, "WindowMaximized", false);
  // A missing size reads as 0, so a file without a stored window, or with a zero or negative size,
  // leaves Window unset. Left and top are not checked, and may be negative.
  if (window.width > 0 && window.height > 0)
  {
    settings.Window = window;
  }
  return settings;
}

// Merges the settings into the file under a lock. An exception does not always mean that nothing
// was saved: values that cannot be stored are reported only after the others have been written.
void WriteSettingsFile(const std::string& iniPath, const Settings& settings)
{
  // Two windows closing at once each keep the other's lines of the file.
  std::optional<FileLock> lock;
  std::optional<std::string> existing;
  try
  {
    // The lock comes before the read and is held until the function returns. Reading first would
    // let another process write in between, and its changes would be lost when the file is
    // replaced.
    lock.emplace(iniPath);
    // A file that is there but cannot be read would lose its other lines.
    existing = ReadExisting(iniPath);
  }
  catch (const IoError& failure)
  {
    throw WriteError(iniPath, failure);
  }
  IniFile ini(existing.value_or(std::string()));
  const char* section = SettingsSection;
  // A line break or zero byte would split the line and let the value write
  // lines of its own: such a value is not written and its old line stays.
  std::vector<std::string> refused;
  // Used for every text value; integers and booleans cannot hold a line break and go to the file
  // directly. The refused keys are gathered so that one bad value does not stop the others.
  const auto writeText = [&](std::string_view key, const std::string& value) {
    if (HoldsLineBreakOrZero(value))
    {
      refused.emplace_back(key);
      return;
    }
    ini.WriteString(section, key, value);
  };
  for (const GameLookup game : AllGameLookups)
  {
    writeText(GamePathKey(game), GamePathOf(settings, game));
  }
  writeText("LastOpenPath", settings.LastOpenPath);
  ini.WriteInteger(section, "SamGame", settings.SamGame);
  ini.WriteInteger(section, "FlashBack", settings.FlashBack);
  ini.WriteInteger(section, "ColorBack", settings.ColorBack);
  writeText("AddColor", settings.AddColor);
  writeText("AddFlash", settings.AddFlash);
  writeText("AddTrans", settings.AddTrans);
  ini.WriteInteger(section, "Fade1", settings.Fade1);
  ini.WriteInteger(section, "Fade2", settings.Fade2);
  ini.WriteInteger(section, "LastPage", settings.LastPage);
  ini.WriteBool(section, "ActiveDblClick", settings.ActiveDblClick);
  ini.WriteBool(section, "MakeBackup", settings.MakeBackup);
  // Without a window place the window lines already in the file stay as they are; they are not
  // removed.
  if (settings.Window)
  {
    ini.WriteInteger(section, "WindowLeft", settings.Window->left);
    ini.WriteInteger(section, "WindowTop", settings.Window->top);
    ini.WriteInteger(section, "WindowWidth", settings.Window->width);
    ini.WriteInteger(section, "WindowHeight", settings.Window->height);
    ini.WriteBool(section, "WindowMaximized", settings.Window->maximized);
  }
  try
  {
    // All edits so far were made in memory, so a failure before this point leaves the settings
    // file as it was.
    ReplaceFileAtomically(iniPath, ini.Bytes());
  }
  catch (const IoError& failure)
  {
    throw WriteError(iniPath, failure);
  }
  if (!refused.empty())
  {
    std::string keys = refused.front();
    for (std::size_t i = 1; i < refused.size(); ++i)
    {
      // The last key is joined with "and", the ones before it with commas: "AddColor, AddFlash and
      // AddTrans". With two keys only "and" is used.
      keys += (i + 1 == refused.size() ? " and " : ", ") + refused[i];
    }
    const bool one = refused.size() == 1;
    throw WriteError(iniPath, std::string(one ? "the value of " : "the values of ") + keys +
                                (one ? " holds" : " hold") +
                                " a line break or a zero byte; the rest was written and " +
                                (one ? "its line was" : "their lines were") + " left as before");
  }
}

} // namespace velnor

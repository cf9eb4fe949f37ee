/*
 * Finds a game's folder from a stored registry value, through whichever reader the platform
 * provides. LookUpGamePath takes the key from the game table, reads the value, shapes it into a
 * folder path and lets the reader map that to a native one. Each step that yields nothing ends in
 * the empty text, which callers take as not found.
 */
#include "settings/Registry.h"

#ifdef _WIN32
#include "settings/WindowsRegistry.h"
#else
#include "settings/WineRegistry.h"
#endif
#include "markup/Text.h"

namespace velnor
{

std::string RegistryReader::MapWindowsPath(const std::string& windowsPath) const
{
  return windowsPath;
}

std::string RegistryReader::Problem() const
{
  return {};
}

std::string StoredRegistryText(std::string_view stored)
{
  const auto end = stored.find_last_not_of('\0');
  // A value of zeros alone gives npos, which must become length 0 here; npos + 1 would reach that
  // only by wrapping.
  stored = stored.substr(0, end == std::string_view::npos ? 0 : end + 1);
  return HoldsLineBreakOrZero(stored) ? std::string() : std::string(stored);
}

std::unique_ptr<RegistryReader> MakePlatformRegistryReader()
{
#ifdef _WIN32
  return std::make_unique<WindowsRegistryReader>();
#else
  return std::make_unique<WineRegistryReader>(WinePrefix());
#endif
}

std::string DirectoryPart(const std::string& windowsPath)
{
  const auto last = windowsPath.find_last_of("\\:");
  return last == std::string::npos ? std::string() : windowsPath.substr(0, last + 1);
}

std::string LookUpGamePath(const RegistryReader& registry, GameLookup game)
{
  const GamePathInfo& info = InfoOf(game);
  if (info.registryKey.empty())
  {
    return {};
  }
  const std::string value =
    registry.ReadRegistryString(std::string(info.registryKey), std::string(info.registryValue));
  if (value.empty())
  {
    return {};
  }
  // A value naming a file, such as "C:\Game\icon.ico", is cut to "C:\Game\"; a bare file name
  // leaves nothing and counts as not found.
  const std::string windowsPath = info.registryNamesFile ? DirectoryPart(value) : value + "\\";
  return windowsPath.empty() ? std::string() : registry.MapWindowsPath(windowsPath);
}

} // namespace velnor

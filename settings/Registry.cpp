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
  struct Lookup
  {
    const char* key;
    const char* valueName;
  };
  // Table order matches GameLookup.
  static const Lookup lookups[] = {
    {"\\Software\\Croteam\\SeriousSam", "Path"},
    {"\\Software\\Croteam\\SeriousSamSE", "Path"},
    {"\\Software\\Id\\Quake III Arena", "INSTALLPATH"},
    {"\\Software\\Id\\Quake III Team Arena", "INSTALLPATH"},
    {"\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein",
     "DisplayIcon"},
  };
  const Lookup& lookup = lookups[static_cast<std::size_t>(game)];
  const std::string value = registry.ReadRegistryString(lookup.key, lookup.valueName);
  if (value.empty())
  {
    return {};
  }
  // The uninstall entry names the game's icon, a file in its directory.
  const std::string windowsPath = game == GameLookup::Wolfenstein ? DirectoryPart(value) : value + "\\";
  return windowsPath.empty() ? std::string() : registry.MapWindowsPath(windowsPath);
}

} // namespace velnor

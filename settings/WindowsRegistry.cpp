#include "settings/WindowsRegistry.h"

#ifdef _WIN32

#include <windows.h>

#include <algorithm>

namespace velnor
{

namespace
{

// The string value in one view of the registry; the empty text for anything else.
std::string ReadFromView(HKEY root, const std::string& subKey, const std::string& valueName,
                         REGSAM view)
{
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
  {
    return {};
  }
  std::string text;
  // The value may grow between asking its size and reading it; ask again then.
  for (int attempt = 0; attempt < 4; ++attempt)
  {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
    {
      break;
    }
    std::string buffer(size, '\0');
    const LONG status = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<LPBYTE>(buffer.data()), &size);
    if (status == ERROR_MORE_DATA)
    {
      continue;
    }
    if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ))
    {
      // RegQueryValueExA does not expand REG_EXPAND_SZ; the stored text may
      // lack its closing zero or hold more than one.
      buffer.resize(std::min<std::size_t>(size, buffer.size()));
      text = StoredRegistryText(buffer);
    }
    break;
  }
  RegCloseKey(key);
  return text;
}

} // namespace

std::string WindowsRegistryReader::ReadRegistryString(const std::string& keyPath,
                                                      const std::string& valueName) const
{
  // The key text's leading backslash means a path from the root key, which
  // RegOpenKeyExA takes without it.
  const std::string subKey = keyPath.substr(std::min(keyPath.find_first_not_of('\\'), keyPath.size()));
  std::string text = ReadFromView(HKEY_LOCAL_MACHINE, subKey, valueName, KEY_WOW64_32KEY);
  if (text.empty())
  {
    text = ReadFromView(HKEY_LOCAL_MACHINE, subKey, valueName, 0);
  }
  return text;
}

std::string ReadSteamPath()
{
  // Steam writes the path with forward slashes ("c:/program files (x86)/steam").
  std::string path = ReadFromView(HKEY_CURRENT_USER, "Software\\Valve\\Steam", "SteamPath", 0);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

} // namespace velnor

#endif

#pragma once

// A registry held in a map, which records every lookup made of it. Drive C:
// can be given a directory of this system, as a Wine prefix gives it.

#include "settings/Registry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velnor::test
{

class FakeRegistry final : public RegistryReader
{
public:
  std::map<std::pair<std::string, std::string>, std::string> values;
  mutable std::vector<std::string> lookups; // "key|value name", in the order asked

  std::string ReadRegistryString(const std::string& keyPath,
                                 const std::string& valueName) const override
  {
    lookups.push_back(keyPath + "|" + valueName);
    const auto found = values.find({keyPath, valueName});
    return found == values.end() ? std::string() : found->second;
  }

  /// Where "C:\" lies; empty keeps Windows paths as they are.
  std::string driveC;

  std::string MapWindowsPath(const std::string& windowsPath) const override
  {
    if (driveC.empty() || windowsPath.rfind("C:\\", 0) != 0)
    {
      return RegistryReader::MapWindowsPath(windowsPath);
    }
    std::string path = driveC + windowsPath.substr(3);
    for (char& c : path)
    {
      c = c == '\\' ? '/' : c;
    }
    return path;
  }
};

inline const std::string TfeKey = "\\Software\\Croteam\\SeriousSam|Path";
inline const std::string TseKey = "\\Software\\Croteam\\SeriousSamSE|Path";
inline const std::string Q3aKey = "\\Software\\Id\\Quake III Arena|INSTALLPATH";
inline const std::string Q3taKey = "\\Software\\Id\\Quake III Team Arena|INSTALLPATH";
inline const std::string RtcwKey =
  "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle "
  "Wolfenstein|DisplayIcon";

/// Sets the value that a "key|value name" lookup finds.
inline void Set(FakeRegistry& registry, const std::string& lookup, const std::string& value)
{
  const auto bar = lookup.find('|');
  registry.values[{lookup.substr(0, bar), lookup.substr(bar + 1)}] = value;
}

} // namespace velnor::test

#pragma once

// The registry of Windows itself. Compiled on Windows only.

#ifdef _WIN32

#include "settings/Registry.h"

namespace velnor
{

/// Reads HKEY_LOCAL_MACHINE without ever creating or changing a key. The games'
/// installers are 32-bit programs, so on 64-bit Windows their keys live in the
/// 32-bit view: that view is read first, then the native one.
class WindowsRegistryReader final : public RegistryReader
{
public:
  std::string ReadRegistryString(const std::string& keyPath,
                                 const std::string& valueName) const override;
};

/// The Steam folder that HKEY_CURRENT_USER\Software\Valve\Steam names as its
/// value SteamPath, with backslashes; the empty text when there is none.
std::string ReadSteamPath();

} // namespace velnor

#endif

#pragma once

// The registry values the games' installers write, under HKEY_LOCAL_MACHINE,
// and the game paths made from them. The registry is only ever read.

#include "games/Games.h"

#include <memory>
#include <string>
#include <string_view>

namespace velnor
{

/// Read access to the string values of the registry below HKEY_LOCAL_MACHINE.
class RegistryReader
{
public:
  virtual ~RegistryReader() = default;

  /// The text of a string value (plain or expandable, returned as stored,
  /// without expansion) as StoredRegistryText gives it. A leading backslash of
  /// the key path is a path from the root key. A missing key or value, a value
  /// of another type and an empty value all give the empty text; nothing throws.
  virtual std::string ReadRegistryString(const std::string& keyPath,
                                         const std::string& valueName) const = 0;

  /// Why the last lookup could not read the registry at all (a registry file
  /// that is not a regular file, or too large), for a message; empty when it could.
  virtual std::string Problem() const;

  /// A Windows path made from registry values, as a path of this system. The
  /// default keeps it as it is; a reader of a Wine prefix maps its drive
  /// letters. The empty text when it has no place here.
  virtual std::string MapWindowsPath(const std::string& windowsPath) const;
};

/// A stored string value as the readers return it: without the zeros that end
/// it, and the empty text (not found) when a CR, LF or zero stands inside it.
/// No game path holds one, and a line break would split the settings line the
/// path is written to.
std::string StoredRegistryText(std::string_view stored);

/// The reader of this platform: the registry itself on Windows; on Linux the
/// Wine prefix of $WINEPREFIX, else of ~/.wine.
std::unique_ptr<RegistryReader> MakePlatformRegistryReader();

/// The directory part of a Windows file path: every character up to and
/// including the last backslash or colon; empty when there is none.
std::string DirectoryPart(const std::string& windowsPath);

/// The game path the registry gives for the game, or the empty text (always for
/// a game whose installer writes no key). The path is the value of the table's
/// registry key followed by a backslash, or the directory part of the value
/// where it names a file in the folder (Return to Castle Wolfenstein's icon),
/// then turned into a native path by the reader; a found path ends with the
/// separator.
std::string LookUpGamePath(const RegistryReader& registry, GameLookup game);

} // namespace velnor

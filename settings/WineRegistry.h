#pragma once

// On Linux the games run under Wine, which keeps the machine's registry in the
// text file system.reg of its prefix and maps drive letters to directories
// through the prefix's dosdevices links.

#include "settings/Registry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velnor
{

/// The Wine prefix: winePrefix when it is set and not empty, else .wine in the
/// home directory; empty when neither is known.
std::filesystem::path WinePrefix(const char* winePrefix, const char* home);

/// The Wine prefix of this process's environment ($WINEPREFIX, $HOME).
std::filesystem::path WinePrefix();

/// The string value in the text of a Wine registry file (first line "WINE
/// REGISTRY Version ...") whose keys are relative to HKEY_LOCAL_MACHINE. Key and value names match without regard to case; an
/// empty value name is the key's default value ("@"). Plain strings ("...") and
/// expandable strings (str(2):"...") count, with Wine's escapes decoded (UTF-16
/// code units written as \x or octal escapes become UTF-8), then taken as
/// StoredRegistryText takes them; every other type, a missing key or value and
/// a line Wine would not have written give the empty text.
std::string ReadWineRegistryValue(std::string_view registryText, std::string_view keyPath,
                                  std::string_view valueName);

/// The registry of a Wine prefix. A key below Software is looked up in its
/// 32-bit view (Software\Wow6432Node) first, where the games' 32-bit installers
/// wrote it on a 64-bit prefix, then as it is.
class WineRegistryReader final : public RegistryReader
{
public:
  /// Registry files larger than this are not read at all.
  static constexpr std::uintmax_t MaxFileSize = 64U * 1024U * 1024U;

  explicit WineRegistryReader(std::filesystem::path prefix);

  /// A prefix whose system.reg was read already, indexed once for many
  /// lookups in a row.
  WineRegistryReader(std::filesystem::path prefix, std::string systemReg);
  ~WineRegistryReader() override;

  /// Without a registry text given, reads the prefix's system.reg afresh for
  /// every lookup, as every game file is read (InputFile.h): a file that is no
  /// regular file or larger than MaxFileSize gives the empty text, and
  /// Problem() then says why.
  std::string ReadRegistryString(const std::string& keyPath,
                                 const std::string& valueName) const override;

  std::string Problem() const override;

  /// A drive-letter path ("C:\Games\Quake3\") as the directory its drive's link
  /// in dosdevices leads to, with "/" separators and the case of the names found
  /// on the disk ("/home/u/.wine/drive_c/Games/Quake3/"); a path ending with a
  /// backslash or colon keeps a closing "/". The empty text for a path without a
  /// drive letter, a drive without a link, or one whose link leads to a path
  /// with a line break.
  std::string MapWindowsPath(const std::string& windowsPath) const override;

private:
  struct Index;

  std::filesystem::path m_prefix;
  std::unique_ptr<const Index> m_index; // of the system.reg given, if one was
  mutable std::string m_problem;
};

} // namespace velnor

#pragma once

// A small INI engine with the semantics of the Windows profile functions, which
// stored settings files were written with: section and key names match without
// regard to case (letters A to Z only) and the first match wins; a value is the
// text after the first "=", trimmed of blanks, with one pair of enclosing quotes
// (" or ') removed; lines that begin with ";" are comments. A write replaces the
// value where the key stands and keeps every other line as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// The integer of a settings value: an optional sign, then decimal digits, or
/// hexadecimal digits behind "$", "0x" or "0X". Hexadecimal wraps modulo 2^32
/// (so "$FFFFFFFF" is -1); decimal outside the 32-bit range, an empty text and
/// any other text give nothing.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

/// The lines of one INI file, kept as they stand.
class IniFile
{
public:
  IniFile() = default;

  /// Splits the bytes into lines at CR LF, LF or a CR alone, after a UTF-8
  /// byte-order mark at the start, which Bytes() gives back.
  explicit IniFile(std::string_view bytes);

  /// The value of the first key of that name in the first section of that name;
  /// nothing when either is missing.
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

  /// The value read as ParseIniInteger reads it; the default when it is missing
  /// or unreadable. An empty value is unreadable.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  /// An integer read as true when it is not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  /// Replaces the value of the key where it stands (the line becomes key=value,
  /// the key spelt as in the file). A new key goes after the last key of its
  /// section, a new section at the end of the file. The value is stored as it
  /// stands.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  /// Written in signed decimal.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

  /// Written as "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);

  /// The file's bytes: the byte-order mark when it had one, then every line
  /// followed by CR LF.
  std::string Bytes() const;

private:
  struct Found
  {
    std::size_t header = 0;   // line of the section header
    std::size_t lastKey = 0;  // last key line of the section, or the header
    std::optional<std::size_t> key;
  };

  std::optional<Found> Find(std::string_view section, std::string_view key) const;

  std::vector<std::string> m_lines;
  bool m_byteOrderMark = false;
};

} // namespace velnor

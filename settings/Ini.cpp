/*
 * Turns INI text into a list of lines and answers reads and writes by looking through that list
 * each time. No parsed form is kept: Find classifies the lines afresh on every call, so an edited
 * line is seen by the next read without any bookkeeping. ReadInteger and ReadBool go through
 * ReadString, and the typed writes go through WriteString, so lookup and editing each have one
 * place. Bytes joins the lines again for the caller to store; nothing here touches the disk.
 */
#include "settings/Ini.h"

#include "markup/Text.h"

#include <limits>
#include <utility>

namespace velnor
{

namespace
{

const char* const Newline = "\r\n";
const std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Strips spaces and tabs only. The result is a view into the argument, and a text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text)
{
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
  {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

enum class LineKind
{
  Other, // blank, comment, or a line without "="
  Header,
  Entry
};

struct Line
{
  LineKind kind = LineKind::Other;
  std::string_view name;  // section name or key, trimmed
  std::string_view value; // of an entry: trimmed, one pair of enclosing quotes removed
};

// Sorts one line by its first character that is not blank, then by its first "=". The views in the
// result point into the given text, so they hold only while that line is neither changed nor
// moved.
Line Classify(std::string_view text)
{
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == ';')
  {
    return {};
  }
  if (trimmed.front() == '[')
  {
    const std::string_view inside = trimmed.substr(1);
    // A header without "]" still counts: find gives npos and substr then takes the rest, so
    // "[Main" names the section "Main".
    return {LineKind::Header, Trim(inside.substr(0, inside.find(']'))), {}};
  }
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos)
  {
    return {};
  }
  const std::string_view key = Trim(trimmed.substr(0, equals));
  // A line such as "=5" has no key to match and is passed over like a comment.
  if (key.empty())
  {
    return {};
  }
  std::string_view value = Trim(trimmed.substr(equals + 1));
  // The size check keeps a lone quote from being taken as both ends of a pair. Only one pair goes:
  // ""x"" in double quotes twice over keeps the inner pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
  {
    value = value.substr(1, value.size() - 2);
  }
  return {LineKind::Entry, key, value};
}

std::string EntryLine(std::string_view key, std::string_view value)
{
  std::string line(key);
  line.append("=").append(value);
  return line;
}

} // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text)
{
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+'))
  {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::uint32_t magnitude = 0;
  if (text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X"))
  {
    text.remove_prefix(text.front() == '$' ? 1 : 2);
    if (text.empty())
    {
      return std::nullopt;
    }
    for (const char c : text)
    {
      const int digit = HexDigitValue(c);
      if (digit < 0)
      {
        return std::nullopt;
      }
      // Unsigned arithmetic wraps modulo 2^32, as the hexadecimal form asks.
      magnitude = magnitude * 16U + static_cast<std::uint32_t>(digit);
    }
    // The sign is applied in unsigned arithmetic, so "-$1" becomes 0xFFFFFFFF and is returned as
    // -1.
    const std::uint32_t bits = negative ? 0U - magnitude : magnitude;
    return static_cast<std::int32_t>(bits);
  }
  if (text.empty())
  {
    return std::nullopt;
  }
  // One beyond INT32_MAX is allowed for the negative end of the range.
  const std::uint64_t limit =
    static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1U : 0U);
  std::uint64_t value = 0;
  for (const char c : text)
  {
    if (c < '0' || c > '9')
    {
      return std::nullopt;
    }
    value = value * 10U + static_cast<std::uint64_t>(c - '0');
    // Checking after each digit keeps the 64-bit value from overflowing however long the text is:
    // it never exceeds ten times the limit plus nine.
    if (value > limit)
    {
      return std::nullopt;
    }
  }
  const auto signedValue = static_cast<std::int64_t>(value);
  // The negation is done in 64 bits, since 2147483648 has no positive 32-bit form; "-2147483648"
  // is therefore accepted while "2147483648" is not.
  return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

IniFile::IniFile(std::string_view bytes)
{
  // Editors that save UTF-8 may put a byte-order mark first; it is no part of
  // the first line, and is written back.
  if (bytes.starts_with(ByteOrderMark))
  {
    m_byteOrderMark = true;
    bytes.remove_prefix(ByteOrderMark.size());
  }
  // A line break at the very end adds no empty line, because nothing is left to loop over: "a", CR
  // LF, "b", CR LF gives two lines, the same as without the last break.
  while (!bytes.empty())
  {
    const auto end = bytes.find_first_of("\r\n");
    m_lines.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos)
    {
      break;
    }
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
}

// Gives nothing when the section is missing, but a result without a key when only the key is.
// WriteString needs that difference to choose between adding a section and adding a line. The
// search stops at the next header, so a second section of the same name is never looked at.
std::optional<IniFile::Found> IniFile::Find(std::string_view section, std::string_view key) const
{
  std::size_t i = 0;
  while (i < m_lines.size())
  {
    const Line line = Classify(m_lines[i]);
    if (line.kind == LineKind::Header && EqualsIgnoringCase(line.name, section))
    {
      break;
    }
    ++i;
  }
  if (i == m_lines.size())
  {
    return std::nullopt;
  }
  Found found;
  found.header = i;
  found.lastKey = i;
  for (++i; i < m_lines.size(); ++i)
  {
    const Line line = Classify(m_lines[i]);
    if (line.kind == LineKind::Header)
    {
      break;
    }
    if (line.kind == LineKind::Entry)
    {
      // This goes on after the key is found, and blank lines and comments do not move it. With the
      // header at 3, keys at 4 and 5 and a blank line at 6, it ends at 5, so a new key goes in
      // before the blank line.
      found.lastKey = i;
      if (!found.key && EqualsIgnoringCase(line.name, key))
      {
        found.key = i;
      }
    }
  }
  return found;
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const
{
  const auto found = Find(section, key);
  if (!found || !found->key)
  {
    return std::nullopt;
  }
  return std::string(Classify(m_lines[*found->key]).value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const
{
  const auto text = ReadString(section, key);
  if (!text)
  {
    return defaultValue;
  }
  return ParseIniInteger(*text).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
  // Text that is no integer, such as "true", is unreadable here and gives the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
  const auto found = Find(section, key);
  if (!found)
  {
    // A new section is set off from the text before it by one blank line.
    if (!m_lines.empty() && !Trim(m_lines.back()).empty())
    {
      m_lines.emplace_back();
    }
    std::string header = "[";
    header.append(section).append("]");
    m_lines.push_back(std::move(header));
    m_lines.push_back(EntryLine(key, value));
    return;
  }
  if (found->key)
  {
    std::string& line = m_lines[*found->key];
    // The name is a view into the line being replaced. EntryLine copies it into a new string
    // before the assignment, so the old text is still there when it is read.
    line = EntryLine(Classify(line).name, value);
    return;
  }
  const auto at = static_cast<std::ptrdiff_t>(found->lastKey + 1);
  m_lines.insert(m_lines.begin() + at, EntryLine(key, value));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
  WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Bytes() const
{
  std::string bytes(m_byteOrderMark ? ByteOrderMark : std::string_view());
  for (const std::string& line : m_lines)
  {
    bytes += line;
    bytes += Newline;
  }
  return bytes;
}

} // namespace velnor

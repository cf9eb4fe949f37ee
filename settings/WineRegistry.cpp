#include "settings/WineRegistry.h"

#include "settings/GamePaths.h"
#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "markup/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velnor
{

namespace
{

namespace fs = std::filesystem;

const std::string_view Wow6432Node = "Wow6432Node\\";

void AppendUtf8(std::string& out, char32_t code)
{
  if (code < 0x80)
  {
    out += static_cast<char>(code);
  }
  else if (code < 0x800)
  {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  else if (code < 0x10000)
  {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  else
  {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Wine writes every character outside ASCII as a UTF-16 code unit in a \x
// escape, so a character beyond the first plane comes as two escapes that are
// joined here. A surrogate without its partner becomes U+FFFD.
class Utf16Joiner
{
public:
  void Unit(std::string& out, char32_t unit)
  {
    if (unit >= 0xDC00 && unit <= 0xDFFF && m_high != 0)
    {
      AppendUtf8(out, 0x10000 + ((m_high - 0xD800) << 10) + (unit - 0xDC00));
      m_high = 0;
      return;
    }
    Flush(out);
    if (unit >= 0xD800 && unit <= 0xDBFF)
    {
      m_high = unit;
      return;
    }
    AppendUtf8(out, unit >= 0xDC00 && unit <= 0xDFFF ? char32_t{0xFFFD} : unit);
  }

  void Flush(std::string& out)
  {
    if (m_high != 0)
    {
      AppendUtf8(out, 0xFFFD);
      m_high = 0;
    }
  }

private:
  char32_t m_high = 0; // a high surrogate waiting for its partner, or 0
};

int DigitValue(char c, int base)
{
  int value = -1;
  if (c >= '0' && c <= '9')
  {
    value = c - '0';
  }
  else if (c >= 'a' && c <= 'f')
  {
    value = c - 'a' + 10;
  }
  else if (c >= 'A' && c <= 'F')
  {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

// Up to maxDigits digits of the base at pos, as Wine reads its numeric escapes.
std::optional<char32_t> ReadDigits(std::string_view text, std::size_t& pos, int base, int maxDigits)
{
  char32_t value = 0;
  int count = 0;
  while (count < maxDigits && pos < text.size() && DigitValue(text[pos], base) >= 0)
  {
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(DigitValue(text[pos], base));
    ++pos;
    ++count;
  }
  return count > 0 ? std::optional<char32_t>(value) : std::nullopt;
}

// The escaped text from pos up to the unescaped terminator, which is consumed;
// nothing when the line ends first.
std::optional<std::string> Unescape(std::string_view text, std::size_t& pos, char terminator)
{
  std::string out;
  Utf16Joiner joiner;
  while (pos < text.size())
  {
    const char c = text[pos++];
    if (c == terminator)
    {
      joiner.Flush(out);
      return out;
    }
    if (c != '\\')
    {
      joiner.Flush(out);
      out += c;
      continue;
    }
    if (pos >= text.size())
    {
      return std::nullopt;
    }
    const char escaped = text[pos++];
    std::optional<char32_t> unit;
    switch (escaped)
    {
    case 'a':
      unit = 0x07;
      break;
    case 'b':
      unit = 0x08;
      break;
    case 'e':
      unit = 0x1B;
      break;
    case 'f':
      unit = 0x0C;
      break;
    case 'n':
      unit = 0x0A;
      break;
    case 'r':
      unit = 0x0D;
      break;
    case 't':
      unit = 0x09;
      break;
    case 'v':
      unit = 0x0B;
      break;
    case 'x':
      unit = ReadDigits(text, pos, 16, 4);
      if (!unit)
      {
        // Wine keeps the letter of an \x without digits.
        unit = U'x';
      }
      break;
    default:
      if (escaped >= '0' && escaped <= '7')
      {
        --pos;
        unit = ReadDigits(text, pos, 8, 3);
      }
      else
      {
        joiner.Flush(out);
        out += escaped;
        continue;
      }
    }
    joiner.Unit(out, *unit);
  }
  return std::nullopt;
}

std::string_view StripLeadingBackslashes(std::string_view keyPath)
{
  while (keyPath.starts_with('\\'))
  {
    keyPath.remove_prefix(1);
  }
  return keyPath;
}

// The value of a line `"Name"=...` or `@=...` when the name matches and the
// value is a string; the bool says whether the name matched.
std::pair<bool, std::string> ReadValueLine(std::string_view line, std::string_view valueName)
{
  std::size_t pos = 1;
  std::string name;
  if (line.front() != '@')
  {
    auto parsed = Unescape(line, pos, '"');
    if (!parsed)
    {
      return {false, {}};
    }
    name = std::move(*parsed);
  }
  if (!EqualsIgnoringCase(name, valueName))
  {
    return {false, {}};
  }
  if (pos >= line.size() || line[pos] != '=')
  {
    return {true, {}};
  }
  std::string_view data = line.substr(pos + 1);
  if (StartsWithIgnoringCase(data, "str(2):"))
  {
    data.remove_prefix(7);
  }
  if (!data.starts_with('"'))
  {
    return {true, {}};
  }
  std::size_t at = 1;
  return {true, StoredRegistryText(Unescape(data, at, '"').value_or(std::string()))};
}

// The value named in the value lines of one key; nothing when no line names it.
std::optional<std::string> ReadValueIn(std::string_view values, std::string_view valueName)
{
  while (!values.empty())
  {
    const auto end = values.find('\n');
    std::string_view line = values.substr(0, end);
    values.remove_prefix(end == std::string_view::npos ? values.size() : end + 1);
    if (line.ends_with('\r'))
    {
      line.remove_suffix(1);
    }
    if (!line.empty() && (line.front() == '"' || line.front() == '@'))
    {
      auto [matched, value] = ReadValueLine(line, valueName);
      if (matched)
      {
        return value;
      }
    }
  }
  return std::nullopt;
}

// Whether a key's header line ("[Software\\Id\\Quake III Arena] 1700000000")
// names the key, without regard to case. The names as Wine writes them hold no
// escape but "\\" and are compared as they stand, which keeps a look through
// the tens of thousands of keys of a prefix cheap; any other escape decodes the
// whole name first.
bool HeaderNames(std::string_view header, std::string_view keyPath)
{
  std::size_t pos = 1;
  while (header.substr(pos, 2) == "\\\\")
  {
    pos += 2;
  }
  std::size_t matched = 0;
  while (pos < header.size() && header[pos] != ']')
  {
    char c = header[pos++];
    if (c == '\\')
    {
      if (pos >= header.size() || header[pos] != '\\')
      {
        std::size_t at = 1;
        const auto name = Unescape(header, at, ']');
        return name && EqualsIgnoringCase(StripLeadingBackslashes(*name), keyPath);
      }
      ++pos;
    }
    if (matched == keyPath.size() || FoldCase(c) != FoldCase(keyPath[matched]))
    {
      return false;
    }
    ++matched;
  }
  return pos < header.size() && matched == keyPath.size();
}

// The length of the name in a header line whose only escape is "\\" (leading
// backslashes not counted), or npos for any other header.
std::size_t PlainNameLength(std::string_view header)
{
  const std::size_t close = header.find(']');
  if (close == std::string_view::npos)
  {
    return close;
  }
  std::size_t pos = 1;
  while (pos + 1 < close && header[pos] == '\\' && header[pos + 1] == '\\')
  {
    pos += 2;
  }
  std::size_t length = 0;
  for (; pos < close; ++pos, ++length)
  {
    if (header[pos] == '\\')
    {
      if (pos + 1 == close || header[pos + 1] != '\\')
      {
        return std::string_view::npos; // another escape, or the bracket escaped
      }
      ++pos;
    }
  }
  return length;
}

// Calls visit(header, values) for each key of a registry text in order: the
// key's header line and the lines of its values up to the next header. Stops
// when visit returns false. A text without Wine's first line has no keys: Wine
// itself loads no such file.
template <typename Visit> void ForEachKey(std::string_view text, Visit visit)
{
  if (!text.starts_with("WINE REGISTRY Version "))
  {
    return;
  }
  std::string_view header;
  std::size_t valuesStart = std::string_view::npos; // no key yet
  std::size_t pos = 0;
  while (pos < text.size())
  {
    const std::size_t lineStart = pos;
    const auto end = text.find('\n', pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (text[lineStart] != '[')
    {
      continue;
    }
    if (valuesStart != std::string_view::npos &&
        !visit(header, text.substr(valuesStart, lineStart - valuesStart)))
    {
      return;
    }
    header = text.substr(lineStart, pos - lineStart);
    valuesStart = pos;
  }
  if (valuesStart != std::string_view::npos)
  {
    visit(header, text.substr(valuesStart));
  }
}

// A key below Software is looked up in its 32-bit view (Software\Wow6432Node)
// first, where the games' 32-bit installers wrote it on a 64-bit prefix, then as
// it is.
template <typename Read> std::string ReadFromView32First(std::string_view keyPath, Read read)
{
  const std::string_view key = StripLeadingBackslashes(keyPath);
  constexpr std::string_view software = "Software\\";
  if (StartsWithIgnoringCase(key, software))
  {
    std::string view32(software);
    view32.append(Wow6432Node).append(key.substr(software.size()));
    std::string value = read(view32);
    if (!value.empty())
    {
      return value;
    }
  }
  return read(key);
}

} // namespace

fs::path WinePrefix(const char* winePrefix, const char* home)
{
  if (winePrefix != nullptr && *winePrefix != '\0')
  {
    return winePrefix;
  }
  if (home != nullptr && *home != '\0')
  {
    return fs::path(home) / ".wine";
  }
  return {};
}

fs::path WinePrefix()
{
  return WinePrefix(std::getenv("WINEPREFIX"), std::getenv("HOME"));
}

std::string ReadWineRegistryValue(std::string_view registryText, std::string_view keyPath,
                                  std::string_view valueName)
{
  keyPath = StripLeadingBackslashes(keyPath);
  std::optional<std::string> found;
  ForEachKey(registryText,
             [&](std::string_view header, std::string_view values)
             {
               if (HeaderNames(header, keyPath))
               {
                 found = ReadValueIn(values, valueName);
               }
               return !found;
             });
  return found.value_or(std::string());
}

// The keys of a registry text, each with the lines of its values, found once: a
// prefix's registry holds tens of thousands of keys, and discovery asks it ten
// times.
struct WineRegistryReader::Index
{
  struct Key
  {
    std::string_view header;
    std::string_view values;
    std::size_t nameLength; // PlainNameLength: most keys differ from the one asked for in it
  };

  explicit Index(std::string registryText) : text(std::move(registryText))
  {
    ForEachKey(text,
               [&](std::string_view header, std::string_view values)
               {
                 keys.push_back({header, values, PlainNameLength(header)});
                 return true;
               });
  }

  std::string Read(std::string_view keyPath, std::string_view valueName) const
  {
    keyPath = StripLeadingBackslashes(keyPath);
    for (const Key& key : keys)
    {
      const bool mayMatch = key.nameLength == keyPath.size() || key.nameLength == std::string_view::npos;
      if (mayMatch && HeaderNames(key.header, keyPath))
      {
        if (auto value = ReadValueIn(key.values, valueName))
        {
          return std::move(*value);
        }
      }
    }
    return {};
  }

  const std::string text;
  std::vector<Key> keys; // views of text
};

WineRegistryReader::WineRegistryReader(fs::path prefix) : m_prefix(std::move(prefix)) {}

WineRegistryReader::WineRegistryReader(fs::path prefix, std::string systemReg)
  : m_prefix(std::move(prefix)), m_index(std::make_unique<const Index>(std::move(systemReg)))
{
}

WineRegistryReader::~WineRegistryReader() = default;

std::string WineRegistryReader::ReadRegistryString(const std::string& keyPath,
                                                   const std::string& valueName) const
{
  if (m_prefix.empty())
  {
    return {};
  }
  if (m_index)
  {
    return ReadFromView32First(keyPath, [&](std::string_view key)
                               { return m_index->Read(key, valueName); });
  }
  m_problem.clear();
  std::string text;
  try
  {
    text = ReadWholeFile((m_prefix / "system.reg").string(),
                         {static_cast<std::int64_t>(MaxFileSize), "a registry file"});
  }
  catch (const IoError& failure)
  {
    // A prefix without a registry file is no problem: the games are just not there.
    if (failure.kind() != IoError::Kind::System || failure.code() != ENOENT)
    {
      m_problem = failure.what();
    }
    return {};
  }
  return ReadFromView32First(keyPath, [&](std::string_view key)
                             { return ReadWineRegistryValue(text, key, valueName); });
}

std::string WineRegistryReader::Problem() const
{
  return m_problem;
}

std::string WineRegistryReader::MapWindowsPath(const std::string& windowsPath) const
{
  const bool hasDrive = windowsPath.size() >= 2 && windowsPath[1] == ':' &&
                        ((windowsPath[0] >= 'A' && windowsPath[0] <= 'Z') ||
                         (windowsPath[0] >= 'a' && windowsPath[0] <= 'z'));
  if (!hasDrive || m_prefix.empty())
  {
    return {};
  }
  const char letter = static_cast<char>(windowsPath[0] | 0x20);
  const fs::path link = m_prefix / "dosdevices" / (std::string(1, letter) + ":");
  std::error_code error;
  fs::path root;
  if (fs::is_symlink(fs::symlink_status(link, error)))
  {
    const fs::path target = fs::read_symlink(link, error);
    if (error)
    {
      return {};
    }
    root = (target.is_absolute() ? target : link.parent_path() / target).lexically_normal();
  }
  else if (fs::is_directory(link, error))
  {
    root = link;
  }
  else
  {
    return {};
  }
  std::string base = root.string();
  // A drive that leads to a folder with a line break is taken as unmapped, as
  // a registry value with one is.
  if (HoldsLineBreakOrZero(base))
  {
    return {};
  }
  if (!base.ends_with('/'))
  {
    base += '/';
  }

  std::vector<std::string_view> components;
  std::string_view rest = std::string_view(windowsPath).substr(2);
  while (!rest.empty())
  {
    const auto separator = rest.find_first_of("\\/");
    const std::string_view component = rest.substr(0, separator);
    if (!component.empty())
    {
      components.push_back(component);
    }
    rest.remove_prefix(separator == std::string_view::npos ? rest.size() : separator + 1);
  }
  if (components.empty())
  {
    return base;
  }
  // Windows finds names whatever their case, and installers wrote them that way.
  std::string path = JoinWithoutCase(base, components);
  const char last = windowsPath.back();
  if (last == '\\' || last == '/' || last == ':')
  {
    path += '/';
  }
  return path;
}

} // namespace velnor

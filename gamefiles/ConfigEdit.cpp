#include "gamefiles/ConfigEdit.h"

#include "gamefiles/IoError.h"

namespace velnor
{

namespace
{

constexpr char EndOfText = '\x1A';

// Empty when the engine takes the name from the bytes; else what it does instead.
std::optional<ConfigName> Refusal(const EngineRules& rules, std::string_view bytes,
                                  std::string_view name, const std::string& path)
{
  ConfigName read = ReadConfigScript(rules, bytes, path);
  return read.value == name ? std::nullopt : std::optional<ConfigName>(std::move(read));
}

} // namespace

std::string WithCrLfLines(std::string_view bytes)
{
  std::string lines;
  lines.reserve(bytes.size() + bytes.size() / 16);
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] != EndOfText)
  {
    const std::size_t lf = bytes.find('\n', at);
    std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    const std::size_t next = lf == std::string_view::npos ? bytes.size() : lf + 1;
    if (lf != std::string_view::npos && end > at && bytes[end - 1] == '\r')
    {
      --end;
    }
    lines.append(bytes.substr(at, end - at)).append("\r\n");
    at = next;
  }
  return lines.append(bytes.substr(at));
}

std::string ConfigWithName(const EngineRules& rules, std::string_view bytes,
                           const std::optional<NameSetting>& setting, std::string_view name,
                           const std::string& path)
{
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (setting && setting->inPlace)
  {
    std::string edited(bytes.substr(0, setting->valueBegin));
    edited.append(quoted).append(bytes.substr(setting->valueEnd));
    std::string written = WithCrLfLines(edited);
    if (!Refusal(rules, written, name, path))
    {
      return written;
    }
  }
  std::string written = WithCrLfLines(bytes);
  if (!written.empty() && written.back() != '\n')
  {
    written += "\r\n";
  }
  written.append("seta name ").append(quoted).append("\r\n");
  const std::optional<ConfigName> refusal = Refusal(rules, written, name, path);
  if (!refusal)
  {
    return written;
  }
  const std::string why = refusal->notes.empty()
                            ? "the name is too long for a command, or the file ends inside a comment"
                            : refusal->notes.front();
  throw IoError(IoError::Kind::NotApplied, IoError::NotAppliedCode, path,
                "Cannot write " + path + ": the " + std::string(rules.title) +
                  " would not take this name from the file, neither in place of its name "
                  "setting nor from a line added at its end (" + why + ")");
}

} // namespace velnor

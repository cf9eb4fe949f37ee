#include "gamefiles/ConfigEdit.h"

#include "gamefiles/IoError.h"

namespace velnor
{

namespace
{

constexpr char EndOfText = '\x1A';

bool TakesName(const EngineRules& rules, std::string_view bytes, std::string_view name)
{
  return ReadConfigScript(rules, bytes).value == name;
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
    if (TakesName(rules, written, name))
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
  if (TakesName(rules, written, name))
  {
    return written;
  }
  throw IoError(IoError::Kind::NotApplied, IoError::NotAppliedCode, path,
                "Cannot write " + path + ": " + std::string(rules.title) +
                  " would not take this name from the file, neither in place of its name "
                  "setting nor from a line added at its end (the name is too long for a "
                  "command, or the file ends inside a comment)");
}

} // namespace velnor

/*
 * Puts a player name into the bytes of a config and returns the new bytes, leaving the writing to
 * the caller. Each candidate is read back through ReadConfigScript and counts only if that yields
 * exactly the name: first the old value replaced, then a line added at the end. If both fail,
 * IoError is thrown.
 */
#include "gamefiles/ConfigEdit.h"

#include "gamefiles/IoError.h"

namespace velnor
{

namespace
{

// Empty when the engine takes the name from the bytes; else what it does instead.
std::optional<ConfigName> Refusal(const EngineRules& rules, std::string_view bytes,
                                  std::string_view name, const std::string& path, ConfigRun run)
{
  ConfigName read = ReadConfigScript(rules, bytes, path, run);
  return read.value == name ? std::nullopt : std::optional<ConfigName>(std::move(read));
}

} // namespace

std::string_view AddedLineEnd(std::string_view bytes)
{
  const std::size_t lf = bytes.rfind('\n');
  // The last LF decides: "a\r\nb" gives CR LF, "a\nb" gives LF, and bytes without any LF give CR
  // LF.
  if (lf == std::string_view::npos || (lf > 0 && bytes[lf - 1] == '\r'))
  {
    return "\r\n";
  }
  return "\n";
}

std::string ConfigWithName(const EngineRules& rules, std::string_view bytes,
                           const std::optional<NameSetting>& setting, std::string_view name,
                           const std::string& path, ConfigRun run)
{
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (setting && setting->inPlace)
  {
    std::string edited(bytes.substr(0, setting->valueBegin));
    edited.append(quoted).append(bytes.substr(setting->valueEnd));
    if (!Refusal(rules, edited, name, path, run))
    {
      return edited;
    }
  }
  const std::string_view end = AddedLineEnd(bytes);
  std::string written(bytes);
  // Without this an unfinished last line and the added command would run together.
  if (!written.empty() && written.back() != '\n')
  {
    written += end;
  }
  written.append("seta name ").append(quoted).append(end);
  // The added line starts from the original bytes, not from the failed edit.
  const std::optional<ConfigName> refusal = Refusal(rules, written, name, path, run);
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

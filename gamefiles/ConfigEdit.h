#pragma once

// How the config writer changes a file: only the value of the name setting the
// engine applies last, written quoted in place of its value arguments, and
// every other byte where it was, line ends included: a game-written config
// ends its lines in LF, and one of CR LF more a line could grow past the
// engine's command buffer.

#include "gamefiles/ConfigScript.h"

#include <optional>
#include <string>
#include <string_view>

namespace velnor
{

/// The line end a line added to the bytes takes: that of their last line that
/// has one (CR LF or LF), CR LF when none has.
std::string_view AddedLineEnd(std::string_view bytes);

/// The config's new bytes with the name: the value arguments of setting (the
/// last set command the engine applies) replaced by the name in double quotes,
/// or, when there is none or the engine would then not take the name from the
/// file, the line seta name "<name>" added at the end (after a line end of its
/// own when the last line has none), ended as AddedLineEnd says. The engine's
/// check runs on the bytes as they will be written. read says how the file is
/// run (at start or later). Raises IoError NotApplied, naming path, when the
/// engine would take the name from neither.
std::string ConfigWithName(const EngineRules& rules, std::string_view bytes,
                           const std::optional<NameSetting>& setting, std::string_view name,
                           const std::string& path, ConfigRun run = ConfigRun::AtStart);

} // namespace velnor

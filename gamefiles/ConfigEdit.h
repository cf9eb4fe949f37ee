#pragma once

// How the config writer changes a file: only the value of the name setting the
// engine applies last, written quoted in place of its value arguments, and
// every other byte where it was, but for the line ends.

#include "gamefiles/ConfigScript.h"

#include <optional>
#include <string>
#include <string_view>

namespace velnor
{

/// The bytes with every line ended by CR LF: a line ends at LF, a CR right
/// before the LF belongs to the break, any other CR stays in its line, and the
/// end of the bytes ends the last line. A byte 1A where a line begins, and all
/// that follows it, stay as they are.
std::string WithCrLfLines(std::string_view bytes);

/// The config's new bytes with the name: the value arguments of setting (the
/// last set command the engine applies) replaced by the name in double quotes,
/// or, when there is none or the engine would then not take the name from the
/// file, the line seta name "<name>" added at the end; lines ended as
/// WithCrLfLines says. Raises IoError NotApplied, naming path, when the engine
/// would take the name from neither.
std::string ConfigWithName(const EngineRules& rules, std::string_view bytes,
                           const std::optional<NameSetting>& setting, std::string_view name,
                           const std::string& path);

} // namespace velnor

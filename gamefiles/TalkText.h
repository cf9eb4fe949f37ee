#pragma once

// How a talk action's text stands in the Pressed line of a controls file.
// The game runs that line as a script command whose string literal takes \"
// for a quote and \\ for a backslash, so the text is escaped when written.

#include "gamefiles/TalkList.h"

#include <string>
#include <string_view>

namespace velnor
{

/// The Pressed value that says the text: say(" + the text with \ and "
/// escaped + ");
std::string SayCommand(std::string_view text);

/// The text of a talk action from its Pressed value. The first say(" (any
/// case) is taken off. When what follows is a string literal closed by an
/// unescaped " followed by ); and nothing but blanks, the text is that
/// literal with \x read as x (so \" gives " and \\ gives \). Otherwise the
/// older rule holds: say(" and then "); are each taken out once, wherever
/// they stand, and blanks are trimmed at both ends. Every SayCommand(text)
/// reads back as text.
std::string TalkTextOf(std::string_view pressed);

/// Why a talk action's block is kept whole as read rather than taken apart
/// into a key and a text that the writer would put back in its own form:
/// its Pressed value is not exactly one say("..."); (the text a literal closed
/// at its end), its Key2 binds a key, or its Released value runs a command.
/// Empty for a block that holds only a key and a text (Key2 empty or "None",
/// Released empty or ";").
std::string WhyKeptAsRead(const TControl& block);

} // namespace velnor

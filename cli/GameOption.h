#pragma once

// The game a --game option names.

#include "games/Games.h"

#include <string>

namespace velnor::cli
{

/// The game of a key of the table of games ("q3a", "et", "sam" ...); a
/// wrong command line naming every key otherwise.
Game GameOfOption(const std::string& key);

} // namespace velnor::cli

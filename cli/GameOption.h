#pragma once

// The game a --game option names, and how its names hold their characters.

#include "games/Games.h"
#include "markup/CodePage.h"

#include <string>

namespace velnor::cli
{

/// The game of a key of the table of games ("q3a", "et", "sam" ...); a
/// wrong command line naming every key otherwise.
Game GameOfOption(const std::string& key);

/// How the game's names hold their characters (UTF-8 for ET: Legacy).
TextEncoding NameEncoding(Game game);

} // namespace velnor::cli

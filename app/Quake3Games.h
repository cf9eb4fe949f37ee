#pragma once

// The Quake III engine games as the window lists them: every such game of the
// table of games, in the table's order, on the Q3 Engine page and in the Files
// page's choice of game.

#include "games/Games.h"

#include <QString>

#include <span>

namespace velnor
{

/// Every Quake III engine game of the table, in its order.
std::span<const Game> Quake3EngineGames();

/// The game at a position of the list; Quake III Arena for a position outside.
Game Quake3GameAt(int index);

/// The position of the game in the list; -1 for a game not in it.
int Quake3GameIndex(Game game);

/// The game path a Quake III engine game's files lie below.
GameLookup GamePathOfGame(Game game);

/// The game's title, as the window shows it.
QString GameTitleText(Game game);

} // namespace velnor

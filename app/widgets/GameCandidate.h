#pragma once

// A place where a game may be installed, as the Find games list shows it.

#include <QString>

namespace velnor
{

struct GameCandidate
{
  QString game;   // the game's title
  QString path;   // the game path, or the place that cannot be used
  QString source; // where the path came from ("found: Steam"), or why the place cannot be used
  bool usable;    // false: a place that was skipped; it cannot be picked

  bool operator==(const GameCandidate&) const = default;
};

} // namespace velnor

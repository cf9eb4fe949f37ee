#pragma once

// The facts about a checked text that the rules of the table look at, worked
// out once per check (private to the library).

#include "namecheck/NameCheck.h"
#include "namecheck/ServerName.h"

#include <string>
#include <string_view>

namespace velnor
{

struct NameFacts
{
  NameFacts(Game checkedGame, std::string_view checkedText)
      : game(InfoOf(checkedGame)), text(checkedText)
  {
  }

  const GameInfo& game;
  std::string_view text; // as the player typed it

  // A Quake III engine game's name on its way to the others.
  std::string stored;   // the value the config gives the engine (empty where its buffer empties it)
  std::string filtered; // after the engine's foreign-byte filter
  bool named = false;   // the client sends a name at all
  std::string received; // what the server receives, through the network's translation
  bool dropped = false; // the server drops the player
  CleanedName cleaned;  // what the server makes of the name

  std::string undecorated; // Serious Sam's menus' view of it
};

} // namespace velnor

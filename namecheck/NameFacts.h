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
  NameFacts(Game checkedGame, std::string_view checkedText) : game(checkedGame), text(checkedText)
  {
  }

  Game game;
  std::string_view text;   // as the player typed it
  std::string received;    // what a Quake III engine server receives
  CleanedName cleaned;     // what that server makes of it
  std::string undecorated; // Serious Sam's menus' view of it
};

} // namespace velnor

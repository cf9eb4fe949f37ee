#pragma once

// The profiles of Enemy Territory and ET: Legacy. Each profile is a folder below
// <gameFolder>/profiles holding the profile's config and its profile.dat, the
// name the player gave it in quotes. The game starts with the profile its
// command line names (+set cl_profile), else with the one
// profiles/defaultprofile.dat names, as "folder".

#include "games/Games.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// The first token of a text as the games' parser of data files reads it:
/// blanks (bytes up to 0x20, and 0x80 and above, which the x86 builds take for
/// blanks), "//" comments to the line's end and "/* */" comments skipped; a
/// token in quotes runs to the next quote, another one to the next blank. A zero
/// byte ends the text. Empty when there is none.
std::string FirstToken(std::string_view text);

/// The profile the game starts with when no command line names one: the first
/// token of <gameFolder>/profiles/defaultprofile.dat below the game path.
/// Nothing for a game without profiles, a file that is missing or cannot be
/// read, names none, or names a path with ".." or "::", which the game refuses
/// to open.
std::optional<std::string> DefaultProfile(const std::string& gamePath, Game game);

/// A profile found below a game path.
struct GameProfile
{
  std::string folder;     // its folder's name below <gameFolder>/profiles
  std::string name;       // the first token of its profile.dat, colour codes and all; empty without
  std::string configPath; // its config file (GameFilePath), which may not be there yet
  bool isDefault;         // the game starts with it: GameConfigPath gives its config

  bool operator==(const GameProfile&) const = default;
};

/// Every profile below the game path: the folders of <gameFolder>/profiles that
/// hold the game's config file or a profile.dat, in byte order of their names.
/// None for a game without profiles or a path without profiles.
std::vector<GameProfile> ListProfiles(const std::string& gamePath, Game game);

} // namespace velnor

/*
 * Checks which characters of a profile name survive into its folder name, and that the answer
 * depends on the game: Enemy Territory keeps a colon, ET: Legacy drops it.
 */
#include "games/ProfileFolder.h"

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

struct FolderCase
{
  const char* name;
  std::string profile;
  Game game;
  std::string folder;
};

TEST(ProfileFolderName, LeavesOutWhatTheGameLeavesOut)
{
  // Dots count as leading once codes and dropped characters are gone, so " .x" gives x and "^1;
  // .." gives an empty name. In "^^7x" the first caret stays as text, while the second forms a
  // code with the 7.
  const FolderCase cases[] = {
      {"colour codes",             "^1Red^7Bob",             Game::EnemyTerritory, "RedBob"},
      {"a code of any byte",       "^*x^zy",                 Game::EnemyTerritory, "xy"},
      {"a caret pair is no code",  "^^7x",                   Game::EnemyTerritory, "^x"},
      {"blanks and quotes",        "Bob's \"Mum\"",          Game::EnemyTerritory, "BobsMum"},
      {"every dropped character",  "<T>|[o]~+@!*?/\\&(m);x", Game::EnemyTerritory, "Tomx"},
      {"leading dots only",        "..a.b.",                 Game::EnemyTerritory, "a.b."},
      {"a dot after a blank",      " .x",                    Game::EnemyTerritory, "x"},
      {"bytes outside 0x20-0x7E",  "J\xF6rg\x7F\t",          Game::EnemyTerritory, "Jrg"},
      {"the colon in ET",          "a:b",                    Game::EnemyTerritory, "a:b"},
      {"the colon in ET: Legacy",  "a:b",                    Game::EtLegacy,       "ab"},
      {"nothing left",             "^1; ..",                 Game::EtLegacy,       ""},
  };
  for (const FolderCase& c : cases)
  {
    EXPECT_EQ(ProfileFolderName(c.profile, c.game), c.folder) << c.name;
  }
}

} // namespace
} // namespace velnor

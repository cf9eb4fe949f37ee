#include "games/Games.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "games/Colours.h"
#include "games/Engines.h"

namespace velnor
{
namespace
{

TEST(GameTable, EveryRowStandsAtItsEnumValueAndKeysAreUnique)
{
  std::set<std::string_view> keys;
  for (std::size_t i = 0; i < AllGames().size(); ++i)
  {
    EXPECT_EQ(static_cast<std::size_t>(AllGames()[i].game), i);
    EXPECT_TRUE(keys.insert(AllGames()[i].key).second) << AllGames()[i].key;
    EXPECT_EQ(GameOfKey(AllGames()[i].key), AllGames()[i].game);
  }
  EXPECT_EQ(GameOfKey("Q3A"), std::nullopt);
  for (std::size_t i = 0; i < AllGamePaths().size(); ++i)
  {
    EXPECT_EQ(static_cast<std::size_t>(AllGamePaths()[i].lookup), i);
  }
  for (std::size_t i = 0; i < AllEngines().size(); ++i)
  {
    EXPECT_EQ(static_cast<std::size_t>(AllEngines()[i].engine), i);
  }
}

TEST(GameTable, KeysInTheOrderTheWindowListsThem)
{
  std::string keys;
  for (const GameInfo& info : AllGames())
  {
    keys += std::string(info.key) + " ";
  }
  EXPECT_EQ(keys, "q3a q3ta rtcw oa et etl urt wop sam ");
}

TEST(GameTable, EveryQuake3EngineGameHasColoursAFolderAndAConfig)
{
  for (const GameInfo& info : AllGames())
  {
    const bool q3 = info.dialect == Dialect::Q3;
    EXPECT_EQ(info.colours != nullptr, q3) << info.key;
    EXPECT_EQ(!info.gameFolder.empty(), q3) << info.key;
    EXPECT_EQ(!info.configFile.empty(), q3) << info.key;
    EXPECT_EQ(!info.defaultName.empty(), q3) << info.key;
  }
}

// Every code the tools offer is a code of the game, of a colour of its palette.
TEST(GameTable, ToolCodesAreCodesOfTheirPalette)
{
  for (const ColourCodes* codes : {&Quake3Colours, &IoQuake3Colours, &OpenArenaColours,
                                   &EnemyTerritoryColours, &EtLegacyColours, &UrbanTerrorColours})
  {
    for (const char code : codes->toolCodes)
    {
      EXPECT_TRUE(CodeColour(*codes, static_cast<unsigned char>(code)).has_value()) << code;
    }
  }
}

struct CodeCase
{
  const char* name;
  const ColourCodes& codes;
  unsigned char byte;
  int number; // -1: no code
};

TEST(GameTable, ColourNumbersFollowEachGamesRule)
{
  const CodeCase cases[] = {
      {"id ^c is yellow", Quake3Colours, 'c', 3},
      {"id ^8 is black", Quake3Colours, '8', 0},
      {"id ^9 is red", Quake3Colours, '9', 1},
      {"id ^. is magenta", Quake3Colours, '.', 6},
      {"id ^^ is no code", Quake3Colours, '^', -1},
      {"id high byte", Quake3Colours, 0xB8, 0},
      {"ioq3 ^. is no code", IoQuake3Colours, '.', -1},
      {"ioq3 ^c is yellow", IoQuake3Colours, 'c', 3},
      {"OpenArena ^8 is orange", OpenArenaColours, '8', 8},
      {"OpenArena ^9 is no code", OpenArenaColours, '9', -1},
      {"OpenArena ^a is no code", OpenArenaColours, 'a', -1},
      {"ET ^a is as ^A", EnemyTerritoryColours, 'a', 17},
      {"ET ^A", EnemyTerritoryColours, 'A', 17},
      {"ET ^O", EnemyTerritoryColours, 'O', 31},
      {"ET ^P wraps to black", EnemyTerritoryColours, 'P', 0},
      {"ETL ^* goes back to white", EtLegacyColours, '*', 7},
      {"ETL control byte is no code", EtLegacyColours, 0x07, -1},
      {"ETL high byte is a code", EtLegacyColours, 0xE9, (0xE9 - '0') & 31},
      {"UrT ^9", UrbanTerrorColours, '9', 9},
      {"UrT ^a is no code", UrbanTerrorColours, 'a', -1},
  };
  for (const CodeCase& c : cases)
  {
    EXPECT_EQ(c.codes.colourNumber(c.byte), c.number) << c.name;
  }
}

TEST(GameTable, PalettesHoldTheGamesColours)
{
  EXPECT_EQ(Quake3Colours.palette.size(), 8u);
  EXPECT_EQ(OpenArenaColours.palette.size(), 9u);
  EXPECT_EQ(UrbanTerrorColours.palette.size(), 10u);
  EXPECT_EQ(EnemyTerritoryColours.palette.size(), 32u);
  // Red in the low byte: OpenArena's ^8 is FF6E00, ET's ^F 3399CC.
  EXPECT_EQ(OpenArenaColours.palette[8].colour, 0x006EFF);
  EXPECT_EQ(EnemyTerritoryColours.palette[22].colour, 0xCC9933);
  EXPECT_EQ(UrbanTerrorColours.palette[9].colour, 0x304C4A);
}

} // namespace
} // namespace velnor

#include "games/Games.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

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

TEST(GameTable, TheLongestNameEachClientGetsOntoAServerWith)
{
  // OpenArena's client, measured with its server on this machine's loopback
  // (address 127.0.0.1): a userinfo of 1010 bytes, a name of 712, connects,
  // one byte more is dropped. Velnor allows for an address of 15 bytes.
  EXPECT_EQ(LongestSentName(InfoOf(Game::OpenArena)), 712u - (15 - 9));
  // id's engine with Quake III Arena's defaults overruns its info string from 692.
  EXPECT_EQ(LongestSentName(InfoOf(Game::Quake3Arena)), 691u);
  EXPECT_EQ(LongestSentName(InfoOf(Game::TeamArena)), 691u);
  // Urban Terror's engine and World of Padman's measured no connection from
  // 713 and 741 bytes with their defaults.
  EXPECT_LT(LongestSentName(InfoOf(Game::UrbanTerror)), 713u);
  EXPECT_LT(LongestSentName(InfoOf(Game::WorldOfPadman)), 741u);
  for (const GameInfo& game : AllGames())
  {
    if (game.dialect == Dialect::Q3)
    {
      EXPECT_FALSE(game.userinfo.empty()) << game.title;
      EXPECT_GT(LongestSentName(game), 255u) << game.title;
    }
  }
}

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
      {"ET ^* goes back to white", EnemyTerritoryColours, '*', 7},
      {"ETL a caret and a blank are text", EtLegacyColours, ' ', -1},
      {"ET ^ and a blank", EnemyTerritoryColours, ' ', (' ' - '0') & 31},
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

// A colour as the notes write it, 0xRRGGBB, as a TColor (red in the low byte).
TColor Rgb(std::uint32_t rrggbb)
{
  return static_cast<TColor>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

struct PaletteCase
{
  const char* game;
  const ColourCodes& codes;
  std::vector<std::pair<char, std::uint32_t>> colours; // the code's byte, 0xRRGGBB
};

// Every colour of every palette, by its code, as the notes give them.
TEST(GameTable, EveryColourOfEveryPaletteByItsCode)
{
  const std::vector<std::pair<char, std::uint32_t>> eight = {
      {'0', 0x000000}, {'1', 0xFF0000}, {'2', 0x00FF00}, {'3', 0xFFFF00},
      {'4', 0x0000FF}, {'5', 0x00FFFF}, {'6', 0xFF00FF}, {'7', 0xFFFFFF}};
  const std::vector<std::pair<char, std::uint32_t>> thirtyTwo = {
        {'0', 0x000000},
        {'1', 0xFF0000},
        {'2', 0x00FF00},
        {'3', 0xFFFF00},
        {'4', 0x0000FF},
        {'5', 0x00FFFF},
        {'6', 0xFF00FF},
        {'7', 0xFFFFFF},
        {'8', 0xFF8000},
        {'9', 0x808080},
        {':', 0xBFBFBF},
        {';', 0xBFBFBF},
        {'<', 0x008000},
        {'=', 0x808000},
        {'>', 0x000080},
        {'?', 0x800000},
        {'@', 0x804000},
        {'A', 0xFF991A},
        {'B', 0x008080},
        {'C', 0x800080},
        {'D', 0x0080FF},
        {'E', 0x8000FF},
        {'F', 0x3399CC},
        {'G', 0xCCFFCC},
        {'H', 0x006633},
        {'I', 0xFF0033},
        {'J', 0xB21A1A},
        {'K', 0x993300},
        {'L', 0xCC9933},
        {'M', 0x999933},
        {'N', 0xFFFFBF},
        {'O', 0xFFFF80},
  };
  const auto with = [](std::vector<std::pair<char, std::uint32_t>> colours,
                       std::vector<std::pair<char, std::uint32_t>> more)
  {
    colours.insert(colours.end(), more.begin(), more.end());
    return colours;
  };
  const PaletteCase cases[] = {
      // Quake III Arena's palette: ^8 black and ^9 red repeat ^0 and ^1.
      {"Quake III", Quake3Colours, with(eight, {{'8', 0x000000}, {'9', 0xFF0000}})},
      {"ioquake3", IoQuake3Colours, with(eight, {{'8', 0x000000}, {'9', 0xFF0000}})},
      {"OpenArena", OpenArenaColours, with(eight, {{'8', 0xFF6E00}})},
      {"Urban Terror", UrbanTerrorColours, with(eight, {{'8', 0xE04F21}, {'9', 0x4A4C30}})},
      {"Enemy Territory", EnemyTerritoryColours, thirtyTwo},
      {"ET: Legacy", EtLegacyColours, thirtyTwo},
  };
  for (const PaletteCase& c : cases)
  {
    for (const auto& [code, rrggbb] : c.colours)
    {
      EXPECT_EQ(CodeColour(c.codes, static_cast<unsigned char>(code)), Rgb(rrggbb))
          << c.game << " ^" << code;
    }
  }
  // Quake III Arena's tool panels show its ten codes, ^0 to ^9.
  for (std::size_t i = 0; i < Quake3Colours.toolCodes.size(); ++i)
  {
    EXPECT_EQ(CodeColour(Quake3Colours, static_cast<unsigned char>(Quake3Colours.toolCodes[i])),
              Q3Palette[i])
        << i;
  }
  // Enemy Territory: a letter and its capital alike, past O the colours wrap.
  EXPECT_EQ(CodeColour(EnemyTerritoryColours, 'f'), Rgb(0x3399CC));
  EXPECT_EQ(CodeColour(EnemyTerritoryColours, 'P'), Rgb(0x000000));
  EXPECT_EQ(CodeColour(EnemyTerritoryColours, 'Q'), Rgb(0xFF0000));
  // No codes: OpenArena's ^9 and letters, Urban Terror's letters, a caret.
  EXPECT_EQ(CodeColour(OpenArenaColours, '9'), std::nullopt);
  EXPECT_EQ(CodeColour(OpenArenaColours, 'a'), std::nullopt);
  EXPECT_EQ(CodeColour(UrbanTerrorColours, 'c'), std::nullopt);
  EXPECT_EQ(CodeColour(Quake3Colours, '^'), std::nullopt);
  EXPECT_EQ(StartColour(Quake3Colours), Rgb(0xFFFFFF));
  EXPECT_EQ(StartColour(EnemyTerritoryColours), Rgb(0xFFFFFF));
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

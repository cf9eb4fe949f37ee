#pragma once

// The one table of games. Everything Velnor knows of a game lives here: its
// key and title, the markup its names use and its colours, the engine its
// players run, where its files lie and where installs keep them, the programs
// that run it, its default name and what its server does with a name. Every
// other part of Velnor asks this table; none names a game. Adding a game is
// adding an entry (and, when it is installed at a place of its own, an entry
// of its game path).

#include "markup/ColourCodes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "games/Engines.h"

namespace velnor
{

/// The games, in the order the table lists them.
enum class Game
{
  Quake3Arena,
  TeamArena,
  Wolfenstein,
  OpenArena,
  EnemyTerritory,
  EtLegacy,
  UrbanTerror,
  WorldOfPadman,
  SeriousSam,
};

/// The markup a game's names use.
enum class Dialect
{
  Sam, // Serious Sam's tags: colours, bold, italic, flashing, opacity
  Q3,  // Quake III engine colour codes: a caret and one byte
};

/// What a game's server does with black colour codes in a name.
enum class BlackCodes
{
  Removed,            // a code of colour number 0 is dropped (id's game code)
  Kept,               // left as they are
  KeptUnlessAllBlack, // kept, unless no letter or digit of the cleaned name has another
                      // colour (one right after a caret not counted): then the codes
                      // go, again until none is left, with every byte outside 0x20 to 0x7E
};

/// Which pairs of a caret and the byte after it a game's server takes for a
/// colour code while it cleans a name.
enum class ServerCodes
{
  AnyByte,   // a caret and any byte, "^^" too; colour number (byte - '0') & 7 (id's game code)
  AsClients, // the pairs the game's clients draw as codes, with their colour numbers
};

/// The routine a game's server cleans a name with; both drop leading spaces,
/// keep at most 3 spaces in a row and cut the name at the limit.
enum class ServerCleaning
{
  // id's: a run of spaces goes on across colour codes; a code is kept only
  // when both its bytes fit; a caret at the end is dropped; a kept space is
  // visible, so "^1 " stays.
  Id,
  // ioquake3's: byte by byte, so a caret may be left last at the limit; a code
  // ends a run of spaces; a caret at the end stays; spaces alone are nothing
  // visible. A caret and the byte after it are taken for a code as the game
  // code sees them in what it has kept so far.
  IoQuake3,
};

/// What a Quake III engine game's server does with the name a client sends;
/// what it makes of the name is what every other player sees.
struct ServerNameRules
{
  std::size_t limit;     // bytes it keeps, colour codes included
  std::size_t dropsFrom; // a name of this many bytes or more gets the player dropped; 0: never
  bool dropsEmpty;       // a client that sends no name is dropped
  ServerCleaning cleaning;
  ServerCodes codes;
  BlackCodes black;
  std::string_view unnamed; // what others see when nothing visible is left
  bool unnamedNumbered;     // the client's number follows it ("Nameless3")
  bool assumed; // the game's server code is not public: Quake III Arena's rules are assumed
  // A byte below 0x20 or 0x7F in a name gets the player dropped (else the
  // server keeps it).
  bool dropsControlBytes;
};

/// A setting a game's client sends in its userinfo string, with the game's default.
struct UserinfoKey
{
  std::string_view key;
  std::string_view value;
};

struct GameInfo
{
  Game game;
  std::string_view key;   // on the command line: "q3a"
  std::string_view title; // as the window shows it
  Dialect dialect;

  // Quake III engine games only (Dialect::Q3); Serious Sam leaves them empty.
  const ColourCodes* colours;        // how its clients draw colour codes
  Engine engine;                     // the engine most of its players run
  std::optional<Engine> otherEngine; // another engine many play it with, whose reading may differ
  std::string_view gameFolder;       // below the game path: "baseq3"
  std::string_view configFile;       // "q3config.cfg"
  // Mod folders that are this game's wherever they lie (besides a mod folder
  // right below one of the game's homes, which is always the game's).
  std::span<const std::string_view> modFolders;
  bool usesProfiles;                 // the config lies in <gameFolder>/profiles/<profile>/
  // What the game leaves out of a profile's name to make its folder, besides
  // colour codes and bytes outside 0x20 to 0x7E (leading dots go too).
  std::string_view profileFolderDrops;
  std::string_view defaultName;      // the name the game registers when no config set one
  // The settings besides the name that its client always sends in its
  // userinfo, with the game's defaults.
  std::span<const UserinfoKey> userinfo;
  ServerNameRules server;
  // What the game's own name field takes: bytes, codes included (Quake III
  // engine), or visible characters (Serious Sam); 0: not known.
  std::size_t nameField;
};

/// Where a game with profiles keeps them: <gameFolder>/profiles/<profile>/, each
/// with the config and profile.dat, the name the player gave the profile, in
/// quotes; profiles/defaultprofile.dat names the folder of the profile the game
/// starts with, in quotes.
inline constexpr std::string_view ProfilesFolder = "profiles";
inline constexpr std::string_view ProfileNameFile = "profile.dat";
inline constexpr std::string_view DefaultProfileFile = "defaultprofile.dat";

/// A place below a user's folder where a game's engine keeps its files.
enum class HomeBase
{
  Home,       // Linux: $HOME
  ConfigHome, // Linux: $XDG_CONFIG_HOME
  DataHome,   // Linux: $XDG_DATA_HOME
  AppData,    // Windows: %APPDATA%
  Documents,  // Windows: the user's Documents folder
};

struct HomeFolder
{
  HomeBase base;
  std::string_view below; // folders below the base, separated by "/"
};

/// The game paths of the settings: one for each Encounter of Serious Sam and
/// one for every other game, in the order the settings file lists their keys.
enum class GameLookup
{
  FirstEncounter,
  SecondEncounter,
  Quake3Arena,
  TeamArena,
  Wolfenstein,
  OpenArena,
  EnemyTerritory,
  EtLegacy,
  UrbanTerror,
  WorldOfPadman,
};

/// Every game path, in the order of the enum: the order the settings file
/// lists their keys and start-up looks them up.
inline constexpr GameLookup AllGameLookups[] = {
    GameLookup::FirstEncounter, GameLookup::SecondEncounter, GameLookup::Quake3Arena,
    GameLookup::TeamArena,      GameLookup::Wolfenstein,     GameLookup::OpenArena,
    GameLookup::EnemyTerritory, GameLookup::EtLegacy,        GameLookup::UrbanTerror,
    GameLookup::WorldOfPadman,
};

/// Where a game is installed and where its files are found.
struct GamePathInfo
{
  GameLookup lookup;
  Game game;
  std::string_view title;       // "Serious Sam: The First Encounter"
  std::string_view settingsKey; // its key in Velnor.ini

  // The installer's registry value below HKEY_LOCAL_MACHINE; empty key: none.
  std::string_view registryKey;
  std::string_view registryValue;
  bool registryNamesFile; // the value names a file in the folder, not the folder

  // The game on Steam; empty app id: not there.
  std::string_view steamAppId;
  std::string_view steamFolder; // below steamapps/common

  // Where the engine keeps the user's files, in the order the engine looks.
  std::span<const HomeFolder> linuxHomes;
  std::span<const HomeFolder> windowsHomes;
  // Where a Linux distribution installs the game, below a system data folder
  // ("games/openarena" below /usr/share). Its engine keeps the user's files in
  // the first Linux home, never there.
  std::span<const std::string_view> systemFolders;
};

/// A program that runs games of the table.
struct GameProgram
{
  std::string_view name; // folded, without ".exe" and the architecture builds add
  Game game;             // the game it plays unless its arguments choose another game folder
  bool dedicated;        // a dedicated server, which writes no player's config
};

/// The settings a command line gives a Quake III engine program ("+set fs_game
/// missionpack") that choose what it plays.
struct ProgramSettings
{
  std::string_view gameFolder; // the folder of a mod or of another game
  std::string_view baseFolder; // the folder the game's own files are in
  std::string_view dedicated;  // 1 or 2: a dedicated server
  std::string_view homePath;   // where the engine writes the player's files
  std::string_view homeName;   // the name of that folder below the user's folders
  std::string_view basePath;   // where the game is installed
};

/// The game folder, the dedicated server, the home and the install are set
/// so in every engine of the family; the base folder and the home's name are
/// ioquake3's and its games' (Debian's OpenArena runs ioquake3 with "+set
/// com_basegame baseoa +set com_homepath .openarena"). Without a home set, an
/// engine writes below the game's homes of the table and, as id's engines on
/// Windows do, below its install: the folder of its program unless set.
inline constexpr ProgramSettings QuakeProgramSettings{.gameFolder = "fs_game",
                                                      .baseFolder = "com_basegame",
                                                      .dedicated = "dedicated",
                                                      .homePath = "fs_homepath",
                                                      .homeName = "com_homepath",
                                                      .basePath = "fs_basepath"};

/// The folder of Serious Sam's programs below its install, which holds the
/// players' files.
inline constexpr std::string_view SamProgramFolder = "Bin";

/// The longest name a Quake III engine game's client gets onto a server with:
/// its engines' userinfo room (the smaller one where players run two) less the
/// game's other userinfo settings and the name's own "\name\".
std::size_t LongestSentName(const GameInfo& game);

/// Every game, in the order of the enum.
std::span<const GameInfo> AllGames();

/// The entry of the game.
const GameInfo& InfoOf(Game game);

/// The game of a key ("q3a" ...), or nothing.
std::optional<Game> GameOfKey(std::string_view key);

/// Every game path, in the order of the enum.
std::span<const GamePathInfo> AllGamePaths();

/// The entry of the game path.
const GamePathInfo& InfoOf(GameLookup lookup);

/// Every program that runs a game of the table.
std::span<const GameProgram> AllGamePrograms();

} // namespace velnor

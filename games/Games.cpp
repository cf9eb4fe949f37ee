/*
 * Holds constant tables of facts about the games and answers lookups in them. Server rules,
 * userinfo settings and home folders are first defined as small named constants; the two large
 * tables, one entry per game and one per game path, then copy the rules by value and point to the
 * rest. Lookups by enum value index straight into a table, so the order of its entries must follow
 * the enum, while a lookup by key searches. The longest-name calculation combines a game's entry
 * with the limits of its engines. Nothing changes at run time, so the references and spans handed
 * out stay valid throughout.
 */
#include "games/Games.h"

#include "games/Colours.h"

#include <algorithm>
#include <array>

namespace velnor
{

namespace
{

// What id's game code does with a name, which most servers of the family run
// or copied. Quake III Arena's servers that run ioquake3's game code drop a
// player for a control byte; the game's own code keeps it.
constexpr ServerNameRules IdServer{.limit = 35,
                                   .dropsFrom = 0,
                                   .dropsEmpty = false,
                                   .cleaning = ServerCleaning::Id,
                                   .codes = ServerCodes::AnyByte,
                                   .black = BlackCodes::Removed,
                                   .unnamed = "UnnamedPlayer",
                                   .unnamedNumbered = false,
                                   .assumed = false,
                                   .dropsControlBytes = true};

// Return to Castle Wolfenstein's game code is id's, and its servers run it.
constexpr ServerNameRules WolfensteinServer = []
{
  // The copy takes over every field, so a later change to IdServer reaches Wolfenstein too,
  // besides Quake III Arena and Team Arena, which use IdServer directly. A constexpr object can't
  // be altered once initialised, hence the change to a local copy inside a lambda that runs at
  // compile time.
  ServerNameRules rules = IdServer;
  // The one difference from IdServer: a name holding a byte such as 0x07 stays on the server
  // instead of getting its player dropped.
  rules.dropsControlBytes = false;
  return rules;
}();

// Differs from IdServer in two fields: black codes stay in the name, and a control byte doesn't
// get the player dropped. AnyByte still decides which pairs count as codes, and with them the cut
// at the limit: after 34 kept bytes a two-byte code would end at byte 36, past the limit of 35, so
// Id cleaning leaves out the whole code rather than half of it.
constexpr ServerNameRules EnemyTerritoryServer{.limit = 35,
                                               .dropsFrom = 0,
                                               .dropsEmpty = false,
                                               .cleaning = ServerCleaning::Id,
                                               .codes = ServerCodes::AnyByte,
                                               .black = BlackCodes::Kept,
                                               .unnamed = "UnnamedPlayer",
                                               .unnamedNumbered = false,
                                               .assumed = false,
                                               .dropsControlBytes = false};

// The two length fields belong together: dropsFrom is limit + 1, so a name of 35 bytes passes
// whole and one of 36 gets the player dropped, before any cut at the limit could matter. Change
// both together. As dropsEmpty is set, the unnamed text is for a name that was sent but has
// nothing visible left after cleaning, not for a client that sent none.
constexpr ServerNameRules EtLegacyServer{.limit = 35,
                                         .dropsFrom = 36,
                                         .dropsEmpty = true,
                                         .cleaning = ServerCleaning::Id,
                                         .codes = ServerCodes::AnyByte,
                                         .black = BlackCodes::Kept,
                                         .unnamed = "UnnamedPlayer",
                                         .unnamedNumbered = false,
                                         .assumed = false,
                                         .dropsControlBytes = false};

// OpenArena's game code is ioquake3's with its own colour codes and black
// rule, as its server was seen to announce names.
constexpr ServerNameRules OpenArenaServer{.limit = 35,
                                          .dropsFrom = 0,
                                          .dropsEmpty = false,
                                          .cleaning = ServerCleaning::IoQuake3,
                                          .codes = ServerCodes::AsClients,
                                          .black = BlackCodes::KeptUnlessAllBlack,
                                          .unnamed = "Nameless",
                                          .unnamedNumbered = true,
                                          .assumed = false,
                                          .dropsControlBytes = false};

// ioquake3's own game code, as World of Padman runs it: only a letter or a
// digit after a caret makes a code, as its clients draw them.
constexpr ServerNameRules IoQuake3Server{.limit = 35,
                                         .dropsFrom = 0,
                                         .dropsEmpty = false,
                                         .cleaning = ServerCleaning::IoQuake3,
                                         .codes = ServerCodes::AsClients,
                                         .black = BlackCodes::Removed,
                                         .unnamed = "UnnamedPlayer",
                                         .unnamedNumbered = false,
                                         .assumed = false,
                                         .dropsControlBytes = true};

// Urban Terror's game code is not public: Quake III Arena's rules are
// assumed, over the game's own colour codes (its ^8 and ^9 are colours, not
// black and red).
constexpr ServerNameRules UrbanTerrorServer{.limit = 35,
                                            .dropsFrom = 0,
                                            .dropsEmpty = false,
                                            .cleaning = ServerCleaning::Id,
                                            .codes = ServerCodes::AsClients,
                                            .black = BlackCodes::Removed,
                                            .unnamed = "UnnamedPlayer",
                                            .unnamedNumbered = false,
                                            .assumed = true,
                                            .dropsControlBytes = true};

// The characters Enemy Territory leaves out of a profile's name to make its
// folder; ET: Legacy leaves out the colon too.
constexpr std::string_view EnemyTerritoryProfileDrops = ";&()|<>*?[]~+@!\\/ '\"";
// Each character stands for itself, and the backslashes before the backslash and the double quote
// only escape them for C++. The colon at the end is the sole difference from the list above: a
// profile called "a:b" gets the folder "ab" here, but keeps its colon under Enemy Territory's
// list. A wrong character in either list would lead to a folder the game doesn't use.
constexpr std::string_view EtLegacyProfileDrops = ";&()|<>*?[]~+@!\\/ '\":";

// The mods Enemy Territory's players run, each in a folder of its own beside etmain.
constexpr std::string_view EnemyTerritoryMods[] = {"etpro", "jaymod", "noquarter",
                                                   "nq",    "silent", "etrun"};

// What each client sends besides the name, with the game's defaults. The
// guid is 32 hexadecimal digits made from the player's key file.
constexpr std::string_view Guid = "00000000000000000000000000000000";
// OpenArena's, as its client (Debian's package) sent them.
constexpr UserinfoKey OpenArenaUserinfo[] = {
    {"rate", "25000"},        {"snaps", "20"},
    {"model", "sarge"},       {"headmodel", "sarge"},
    {"team_model", "james"},  {"team_headmodel", "*james"},
    {"color1", "4"},          {"color2", "5"},
    {"handicap", "100"},      {"teamtask", "0"},
    {"sex", "male"},          {"cl_anonymous", "0"},
    {"cg_predictItems", "1"}, {"cl_voipProtocol", "opus"},
    {"cl_guid", Guid},        {"teamoverlay", "0"},
    {"cg_scorePlums", "1"},   {"cg_delag", "1"},
    {"cg_cmdTimeNudge", "0"},
};
// Quake III Arena's and Team Arena's game code with id's engine and with
// ioquake3's, which adds the voice protocol and the guid.
constexpr UserinfoKey Quake3Userinfo[] = {
    {"rate", "25000"},        {"snaps", "20"},
    {"model", "sarge"},       {"headmodel", "sarge"},
    {"team_model", "james"},  {"team_headmodel", "*james"},
    {"color1", "4"},          {"color2", "5"},
    {"handicap", "100"},      {"teamtask", "0"},
    {"sex", "male"},          {"cl_anonymous", "0"},
    {"cg_predictItems", "1"}, {"teamoverlay", "0"},
    {"cl_punkbuster", "0"},   {"cl_voipProtocol", "opus"},
    {"cl_guid", Guid},
};
// The keys are this game's own: "head" and "color" stand where Quake III Arena's list has
// "headmodel", "color1" and "color2", so the lists can't be swapped. These eleven settings take
// 164 bytes of the userinfo string, counting two backslashes for each.
constexpr UserinfoKey WolfensteinUserinfo[] = {
    {"rate", "5000"},         {"snaps", "20"},        {"model", "multi"}, {"head", "default"},
    {"color", "4"},           {"handicap", "100"},    {"sex", "male"},    {"cl_anonymous", "0"},
    {"cg_predictItems", "1"}, {"cg_uinfo", "0 0 30"}, {"cl_guid", Guid},
};
// Both Enemy Territory and ET: Legacy point to this list, so an edit changes the longest name of
// both. Its eight settings take 142 bytes, of which cl_guid has 2 + 7 + 32 = 41.
constexpr UserinfoKey EnemyTerritoryUserinfo[] = {
    {"rate", "5000"},       {"snaps", "20"},   {"cl_anonymous", "0"},  {"cg_predictItems", "1"},
    {"cg_uinfo", "0 0 30"}, {"cl_guid", Guid}, {"g_password", "none"}, {"cl_wwwDownload", "1"},
};
// Long values here directly shorten the name a player can use: weapmodes alone takes 2 + 9 + 20 =
// 31 bytes. When a default changes, it is the length of the new value that moves the result of
// LongestSentName; the order of the settings has no effect on it.
constexpr UserinfoKey UrbanTerrorUserinfo[] = {
    {"rate", "25000"},
    {"snaps", "20"},
    {"sex", "male"},
    {"handicap", "100"},
    {"color1", "4"},
    {"color2", "5"},
    {"teamtask", "0"},
    {"cl_anonymous", "0"},
    {"cg_predictItems", "1"},
    {"cl_voipProtocol", "opus"},
    {"cl_guid", Guid},
    {"racered", "2"},
    {"raceblue", "2"},
    {"cg_rgb", "128 128 128"},
    {"cg_physics", "1"},
    {"cg_ghost", "0"},
    {"authc", "0"},
    {"gear", "GLAORWA"},
    {"weapmodes", "00000110220000020002"},
    {"ut_timenudge", "0"},
};
// The model names are part of the cost too: team_headmodel takes 2 + 14 + 6 = 22 bytes with
// "padman". The spraylogo setting, which no other list here has, adds 2 + 9 + 7 = 18.
constexpr UserinfoKey WorldOfPadmanUserinfo[] = {
    {"rate", "25000"},        {"snaps", "20"},
    {"model", "padman"},      {"headmodel", "padman"},
    {"team_model", "padman"}, {"team_headmodel", "padman"},
    {"color1", "4"},          {"color2", "5"},
    {"handicap", "100"},      {"teamtask", "0"},
    {"sex", "male"},          {"cl_anonymous", "0"},
    {"cg_predictItems", "1"}, {"cl_voipProtocol", "opus"},
    {"cl_guid", Guid},        {"teamoverlay", "0"},
    {"spraylogo", "PADLOGO"},
};

// Id's games' own name field stops typing at 20 bytes, codes included.
constexpr std::size_t IdNameField = 20;

// InfoOf uses the enum's number as the index, so entry n must describe the game with value n:
// Game::OpenArena is 3 and has to stay fourth. A new game needs its place in the enum, the same
// place here and a larger array size. With the size raised but an entry left out, the code would
// still compile: the last element would be filled with zeros, have an empty key and pass for
// Quake3Arena, whose enum value is 0. The spans and views refer to constants with static lifetime,
// so a copied entry stays usable.
const std::array<GameInfo, 9> Games = {{
    {.game = Game::Quake3Arena,
     .key = "q3a",
     .title = "Quake III Arena",
     .dialect = Dialect::Q3,
     .colours = &Quake3Colours,
     .engine = Engine::Quake3,
     .otherEngine = Engine::IoQuake3,
     .gameFolder = "baseq3",
     .configFile = "q3config.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "UnnamedPlayer",
     .userinfo = Quake3Userinfo,
     .server = IdServer,
     .nameField = IdNameField},
    {.game = Game::TeamArena,
     .key = "q3ta",
     .title = "Quake III Team Arena",
     .dialect = Dialect::Q3,
     .colours = &Quake3Colours,
     .engine = Engine::Quake3,
     .otherEngine = Engine::IoQuake3,
     .gameFolder = "missionpack",
     .configFile = "q3config.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "UnnamedPlayer",
     .userinfo = Quake3Userinfo,
     .server = IdServer,
     .nameField = IdNameField},
    {.game = Game::Wolfenstein,
     .key = "rtcw",
     .title = "Return to Castle Wolfenstein",
     .dialect = Dialect::Q3,
     .colours = &Quake3Colours,
     .engine = Engine::Wolfenstein,
     .otherEngine = Engine::IoWolfenstein,
     .gameFolder = "main",
     .configFile = "wolfconfig_mp.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "WolfPlayer",
     .userinfo = WolfensteinUserinfo,
     .server = WolfensteinServer,
     .nameField = IdNameField},
    {.game = Game::OpenArena,
     .key = "oa",
     .title = "OpenArena",
     .dialect = Dialect::Q3,
     .colours = &OpenArenaColours,
     .engine = Engine::OpenArena,
     .otherEngine = std::nullopt,
     .gameFolder = "baseoa",
     .configFile = "q3config.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "UnnamedPlayer",
     .userinfo = OpenArenaUserinfo,
     .server = OpenArenaServer,
     .nameField = 0},
    {.game = Game::EnemyTerritory,
     .key = "et",
     .title = "Wolfenstein: Enemy Territory",
     .dialect = Dialect::Q3,
     .colours = &EnemyTerritoryColours,
     .engine = Engine::EnemyTerritory,
     .otherEngine = Engine::EtLegacy,
     .gameFolder = "etmain",
     .configFile = "etconfig.cfg",
     .modFolders = EnemyTerritoryMods,
     .usesProfiles = true,
     .profileFolderDrops = EnemyTerritoryProfileDrops,
     .defaultName = "ETPlayer",
     .userinfo = EnemyTerritoryUserinfo,
     .server = EnemyTerritoryServer,
     .nameField = 0},
    {.game = Game::EtLegacy,
     .key = "etl",
     .title = "ET: Legacy",
     .dialect = Dialect::Q3,
     .colours = &EtLegacyColours,
     .engine = Engine::EtLegacy,
     .otherEngine = std::nullopt,
     .gameFolder = "legacy",
     .configFile = "etconfig.cfg",
     .modFolders = {},
     .usesProfiles = true,
     .profileFolderDrops = EtLegacyProfileDrops,
     .defaultName = "ETLegacyPlayer",
     .userinfo = EnemyTerritoryUserinfo,
     .server = EtLegacyServer,
     .nameField = 0},
    {.game = Game::UrbanTerror,
     .key = "urt",
     .title = "Urban Terror",
     .dialect = Dialect::Q3,
     .colours = &UrbanTerrorColours,
     .engine = Engine::IoQuake3,
     .otherEngine = std::nullopt,
     .gameFolder = "q3ut4",
     .configFile = "q3config.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "UnnamedPlayer",
     .userinfo = UrbanTerrorUserinfo,
     .server = UrbanTerrorServer,
     .nameField = 0},
    {.game = Game::WorldOfPadman,
     .key = "wop",
     .title = "World of Padman",
     .dialect = Dialect::Q3,
     .colours = &IoQuake3Colours,
     .engine = Engine::IoQuake3,
     .otherEngine = std::nullopt,
     .gameFolder = "wop",
     .configFile = "wopconfig.cfg",
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = "PadPlayer",
     .userinfo = WorldOfPadmanUserinfo,
     .server = IoQuake3Server,
     .nameField = 0},
    {.game = Game::SeriousSam,
     .key = "sam",
     .title = "Serious Sam",
     .dialect = Dialect::Sam,
     .colours = nullptr,
     .engine = Engine::Quake3,
     .otherEngine = std::nullopt,
     .gameFolder = {},
     .configFile = {},
     .modFolders = {},
     .usesProfiles = false,
     .profileFolderDrops = {},
     .defaultName = {},
     .userinfo = {},
     .server = {},
     .nameField = 26},
}};

// The folder is two levels deep. The slash is the separator the table uses, whatever the platform.
constexpr HomeFolder SamFirstLinux[] = {{HomeBase::DataHome, "Serious-Engine/serioussam"}};
// The Encounters share one Game entry but not their files, so each has its own list, reached
// through its own GameLookup.
constexpr HomeFolder SamSecondLinux[] = {{HomeBase::DataHome, "Serious-Engine/serioussamse"}};
// ioquake3 reads the XDG folder when it exists, else the legacy one.
constexpr HomeFolder Quake3Linux[] = {{HomeBase::ConfigHome, "Quake3"}, {HomeBase::Home, ".q3a"}};
// Quake III Arena and Team Arena both point to this list and to the Linux one above, so a folder
// added for one is searched for the other as well.
constexpr HomeFolder Quake3Windows[] = {{HomeBase::AppData, "Quake3"}};
// The order is the one in which the engine looks, so iortcw's folder must stay ahead of the older
// .wolf.
constexpr HomeFolder WolfensteinLinux[] = {{HomeBase::DataHome, "iortcw"},
                                           {HomeBase::Home, ".wolf"}};
// A separate list is needed because the folder has another name than on Linux, not just another
// base.
constexpr HomeFolder WolfensteinWindows[] = {{HomeBase::AppData, "RTCW"}};
// The first entry has a second role: with the game installed from a distribution's package, the
// engine keeps the user's files in the first Linux home. Swapping the two would send such installs
// to the wrong folder.
constexpr HomeFolder OpenArenaLinux[] = {{HomeBase::Home, ".openarena"},
                                         {HomeBase::DataHome, "OpenArena"}};
// Only the system folders below are Linux matters; on Windows the game path relies on this one
// home and the path in the settings, as its entry has neither a registry key nor a Steam id.
constexpr HomeFolder OpenArenaWindows[] = {{HomeBase::AppData, "OpenArena"}};
// There is no Windows list to match, and the game's path entry leaves windowsHomes empty for that
// reason.
constexpr HomeFolder EnemyTerritoryLinux[] = {{HomeBase::Home, ".etwolf"}};
// Kept apart from .etwolf although both games use the name etconfig.cfg, so that each config is
// credited to its own game.
constexpr HomeFolder EtLegacyLinux[] = {{HomeBase::Home, ".etlegacy"}};
// The one home in these lists that lies in the Documents folder rather than below AppData.
constexpr HomeFolder EtLegacyWindows[] = {{HomeBase::Documents, "ETLegacy"}};
// Some 4.3 builds keep their own folder; older ones share Quake III's.
constexpr HomeFolder UrbanTerrorLinux[] = {{HomeBase::Home, ".q3a"},
                                           {HomeBase::Home, ".urbanterror"}};
// As in the other lists, the order counts: the folder below the data home comes before .padman in
// the home folder.
constexpr HomeFolder WorldOfPadmanLinux[] = {{HomeBase::DataHome, "worldofpadman"},
                                             {HomeBase::Home, ".padman"}};
// The name equals that of the Linux data folder, but the base differs, so the two lists can't be
// merged.
constexpr HomeFolder WorldOfPadmanWindows[] = {{HomeBase::AppData, "worldofpadman"}};

// Debian's openarena packages keep the game's data in /usr/share/games/openarena.
constexpr std::string_view OpenArenaSystem[] = {"games/openarena"};

// Ordered by GameLookup, not by Game, and the two numberings differ: Quake3Arena is 0 in Game but
// 2 in GameLookup, because Serious Sam's two paths come first here and its single entry comes last
// in Games. A number from one enum must therefore never index the other table. To get from a path
// to its game, read the entry's game field. Empty registry, Steam or folder fields mean that the
// game has no such place to search.
const std::array<GamePathInfo, 10> GamePaths = {{
    {.lookup = GameLookup::FirstEncounter,
     .game = Game::SeriousSam,
     .title = "Serious Sam: The First Encounter",
     .settingsKey = "SamTSEPath",
     .registryKey = "\\Software\\Croteam\\SeriousSam",
     .registryValue = "Path",
     .registryNamesFile = false,
     .steamAppId = "41050",
     .steamFolder = "Serious Sam Classic The First Encounter",
     .linuxHomes = SamFirstLinux,
     .windowsHomes = {},
     .systemFolders = {}},
    {.lookup = GameLookup::SecondEncounter,
     .game = Game::SeriousSam,
     .title = "Serious Sam: The Second Encounter",
     .settingsKey = "SamTFEPath",
     .registryKey = "\\Software\\Croteam\\SeriousSamSE",
     .registryValue = "Path",
     .registryNamesFile = false,
     .steamAppId = "41060",
     .steamFolder = "Serious Sam Classic The Second Encounter",
     .linuxHomes = SamSecondLinux,
     .windowsHomes = {},
     .systemFolders = {}},
    {.lookup = GameLookup::Quake3Arena,
     .game = Game::Quake3Arena,
     .title = "Quake III Arena",
     .settingsKey = "Q3APath",
     .registryKey = "\\Software\\Id\\Quake III Arena",
     .registryValue = "INSTALLPATH",
     .registryNamesFile = false,
     .steamAppId = "2200",
     .steamFolder = "Quake 3 Arena",
     .linuxHomes = Quake3Linux,
     .windowsHomes = Quake3Windows,
     .systemFolders = {}},
    // Team Arena shares its install folder and home with Quake III Arena.
    {.lookup = GameLookup::TeamArena,
     .game = Game::TeamArena,
     .title = "Quake III Team Arena",
     .settingsKey = "Q3TAPath",
     .registryKey = "\\Software\\Id\\Quake III Team Arena",
     .registryValue = "INSTALLPATH",
     .registryNamesFile = false,
     .steamAppId = "2350",
     .steamFolder = "Quake 3 Arena",
     .linuxHomes = Quake3Linux,
     .windowsHomes = Quake3Windows,
     .systemFolders = {}},
    // The uninstall entry names the game's icon, a file in its folder.
    {.lookup = GameLookup::Wolfenstein,
     .game = Game::Wolfenstein,
     .title = "Return to Castle Wolfenstein",
     .settingsKey = "RtCWPath",
     .registryKey =
         "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein",
     .registryValue = "DisplayIcon",
     .registryNamesFile = true,
     .steamAppId = "9010",
     .steamFolder = "Return to Castle Wolfenstein",
     .linuxHomes = WolfensteinLinux,
     .windowsHomes = WolfensteinWindows,
     .systemFolders = {}},
    {.lookup = GameLookup::OpenArena,
     .game = Game::OpenArena,
     .title = "OpenArena",
     .settingsKey = "OAPath",
     .registryKey = {},
     .registryValue = {},
     .registryNamesFile = false,
     .steamAppId = {},
     .steamFolder = {},
     .linuxHomes = OpenArenaLinux,
     .windowsHomes = OpenArenaWindows,
     .systemFolders = OpenArenaSystem},
    // Enemy Territory keeps its files in its install folder on Windows.
    {.lookup = GameLookup::EnemyTerritory,
     .game = Game::EnemyTerritory,
     .title = "Wolfenstein: Enemy Territory",
     .settingsKey = "ETPath",
     .registryKey = {},
     .registryValue = {},
     .registryNamesFile = false,
     .steamAppId = {},
     .steamFolder = {},
     .linuxHomes = EnemyTerritoryLinux,
     .windowsHomes = {},
     .systemFolders = {}},
    {.lookup = GameLookup::EtLegacy,
     .game = Game::EtLegacy,
     .title = "ET: Legacy",
     .settingsKey = "ETLPath",
     .registryKey = {},
     .registryValue = {},
     .registryNamesFile = false,
     .steamAppId = {},
     .steamFolder = {},
     .linuxHomes = EtLegacyLinux,
     .windowsHomes = EtLegacyWindows,
     .systemFolders = {}},
    // Urban Terror keeps its files in its install folder on Windows.
    {.lookup = GameLookup::UrbanTerror,
     .game = Game::UrbanTerror,
     .title = "Urban Terror",
     .settingsKey = "UrTPath",
     .registryKey = {},
     .registryValue = {},
     .registryNamesFile = false,
     .steamAppId = {},
     .steamFolder = {},
     .linuxHomes = UrbanTerrorLinux,
     .windowsHomes = {},
     .systemFolders = {}},
    {.lookup = GameLookup::WorldOfPadman,
     .game = Game::WorldOfPadman,
     .title = "World of Padman",
     .settingsKey = "WoPPath",
     .registryKey = {},
     .registryValue = {},
     .registryNamesFile = false,
     .steamAppId = {},
     .steamFolder = {},
     .linuxHomes = WorldOfPadmanLinux,
     .windowsHomes = WorldOfPadmanWindows,
     .systemFolders = {}},
}};

// Stops the build when a path is added to the list of lookups but the array size here isn't
// raised, or the reverse. It compares counts only: two entries in swapped order would pass and
// make InfoOf return the wrong path.
static_assert(std::size(AllGameLookups) == std::tuple_size_v<decltype(GamePaths)>);

// Folded, without ".exe" and the architecture. Team Arena runs in Quake III
// Arena's programs (+set fs_game missionpack). Debian's /usr/games/openarena and
// openarena-server are scripts that replace themselves with ioquake3 and
// ioq3ded from /usr/lib/ioquake3, given +set com_basegame baseoa: the process
// that runs is ioquake3's.
constexpr GameProgram Programs[] = {
    {"serioussam", Game::SeriousSam, false},   // SeriousSam.exe, the native ports
    {"serioussamse", Game::SeriousSam, false}, // the native port's Second Encounter
    {"ssam", Game::SeriousSam, false},         // the first Linux port: Second Encounter
    {"ssam-tfe", Game::SeriousSam, false},     // and First Encounter
    {"quake3", Game::Quake3Arena, false},      // quake3.exe, id's quake3.x86
    {"quake3-smp", Game::Quake3Arena, false},  // id's quake3-smp.x86
    {"ioquake3", Game::Quake3Arena, false},    // ioquake3.x86_64, ioquake3.x86_64.exe ...
    {"quake3e", Game::Quake3Arena, false},     // quake3e.x64, quake3e.x64.exe ...
    {"ioq3ded", Game::Quake3Arena, true},
    {"quake3e.ded", Game::Quake3Arena, true},
    {"wolfmp", Game::Wolfenstein, false},   // WolfMP.exe
    {"iowolfmp", Game::Wolfenstein, false}, // iowolfmp.x86_64 ...
    {"wolfded", Game::Wolfenstein, true},
    {"iowolfded", Game::Wolfenstein, true},
    {"openarena", Game::OpenArena, false}, // openarena.x86_64 of OpenArena's own builds
    {"oa_ded", Game::OpenArena, true},
    {"et", Game::EnemyTerritory, false}, // ET.exe, et.x86
    {"etded", Game::EnemyTerritory, true},
    {"etl", Game::EtLegacy, false}, // etl.exe, etl.x86_64
    {"etlded", Game::EtLegacy, true},
    {"quake3-urt", Game::UrbanTerror, false}, // Quake3-UrT.exe, Quake3-UrT.x86_64
    {"quake3-urt-ded", Game::UrbanTerror, true},
    {"wop", Game::WorldOfPadman, false}, // wop.exe, wop.x86_64
    {"wopded", Game::WorldOfPadman, true},
};

} // namespace

// Works out what is left for the name once the rest of the userinfo string is paid for. With a
// room of 1000 bytes, for example, Enemy Territory's settings take 142 and the name's own key 6,
// which leaves 852. The result is the most that can be sent; the server's limit of 35 is a
// separate rule and isn't applied here. Serious Sam's entry also yields a number, from its filler
// engine value and empty list, so check the dialect before relying on it.
std::size_t LongestSentName(const GameInfo& game)
{
  std::size_t room = RulesOf(game.engine).userinfoRoom;
  // Most entries with one engine have nothing here, and dereferencing an empty optional is
  // undefined, so the test must come first.
  if (game.otherEngine)
  {
    // The smaller room wins, since a name has to get through whichever of the two engines the
    // player runs.
    room = std::min(room, RulesOf(*game.otherEngine).userinfoRoom);
  }
  // Only the key and its two backslashes are counted, 6 bytes, because the value is the very
  // length being worked out.
  std::size_t others = std::string_view("\\name\\").size();
  for (const UserinfoKey& setting : game.userinfo)
  {
    // The 2 is for the backslash before the key and the one before the value: "\rate\25000" takes
    // 2 + 4 + 5 = 11 bytes.
    others += 2 + setting.key.size() + setting.value.size();
  }
  // Both numbers are unsigned, so a plain subtraction would wrap round to a huge length if the
  // settings outgrew the room. The test gives 0 instead, also when they fill it exactly.
  return room > others ? room - others : 0;
}

std::span<const GameInfo> AllGames()
{
  return Games;
}

// Takes constant time and returns a reference into the table, not a copy. The index isn't checked,
// so the argument must be a real enumerator; a number cast to Game has to be tested by the caller
// first.
const GameInfo& InfoOf(Game game)
{
  return Games[static_cast<std::size_t>(game)];
}

// Reads a key as typed by a user, so an unknown one is an expected outcome and gives an empty
// optional rather than an error.
std::optional<Game> GameOfKey(std::string_view key)
{
  for (const GameInfo& info : Games)
  {
    // The whole text must match, including case: "q3a" is found, while "Q3A" and "q3" are not.
    // Keys must stay unique, as the first match ends the search.
    if (info.key == key)
    {
      // Returns the entry's own game field, not its position, so passing the result to InfoOf
      // leads back to this entry only while the field and the position agree.
      return info.game;
    }
  }
  return std::nullopt;
}

std::span<const GamePathInfo> AllGamePaths()
{
  return GamePaths;
}

// The type of the argument picks between this overload and the one for Game. As both are scoped
// enums, a plain number fits neither, which keeps their different numberings from being mixed by
// accident.
const GamePathInfo& InfoOf(GameLookup lookup)
{
  return GamePaths[static_cast<std::size_t>(lookup)];
}

// Unlike the other two tables, this one has no enum to index it: a game may have several programs,
// and Team Arena has none of its own. Callers have to search it by name and then let the program's
// arguments override the game found.
std::span<const GameProgram> AllGamePrograms()
{
  return Programs;
}

} // namespace velnor

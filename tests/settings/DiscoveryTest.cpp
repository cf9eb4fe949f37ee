/*
 * Builds homes, Steam libraries, Proton prefixes and system folders in a temporary folder and
 * checks which game folders the search finds there, where each came from, and which places it
 * reports as unusable. Most tests lay out files and then call Discover(), which reads the user's
 * places from the faked environment, runs the search and turns the result into text lines. Those
 * lines are compared as a whole, so an extra entry or a changed order fails as surely as a missing
 * one. Two tests carry the result on into the settings, and the last ones check the environment's
 * reading and the library list's parser directly.
 */
#include "settings/Discovery.h"

#include "settings/HomePlaces.h"
#include "settings/Settings.h"
#include "settings/SteamLibraries.h"
#include "tests/support/FakeHome.h"
#include "tests/support/FakeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;
using test::FakeHome;
using test::FakeRegistry;

// The Steam folders are relative to the temporary folder and end with "/", because the tests glue
// further names straight onto them.
const std::string Steam = "home/.local/share/Steam/";
const std::string FlatpakSteam = "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/";
// Follows a library's folder: Steam + Common + "Quake 3 Arena/" is the app folder of a game in the
// first library.
const std::string Common = "steamapps/common/";

// Each found path and each unusable place as one line: key, path with the
// temporary folder written as "~", source or reason.
std::vector<std::string> Lines(const Discovery& discovery, const FakeHome& fake)
{
  // The closing "/" keeps a sibling folder whose name merely begins with the temporary folder's
  // name from being shortened.
  const std::string root = fake.dir().path().string() + "/";
  // A path outside the temporary folder stays as it is, so the relative library "games/lib" shows
  // up in a line unchanged.
  const auto shorten = [&](std::string path)
  { return path.starts_with(root) ? "~/" + path.substr(root.size()) : path; };
  std::vector<std::string> lines;
  // Found paths come before unusable places, whatever order the search met them in; expected lists
  // must be written the same way.
  for (const FoundPath& found : discovery.found)
  {
    lines.push_back(std::string(GamePathKey(found.game)) + " " + shorten(found.path) + " " +
                    std::string(SourceText(found.source)));
  }
  for (const UnusablePlace& place : discovery.unusable)
  {
    // A place that belongs to no particular game, such as a library list, gets "-" for its key.
    lines.push_back(std::string(place.game ? GamePathKey(*place.game) : "-") + " " +
                    shorten(place.path) + " unusable: " + place.reason);
  }
  return lines;
}

// A libraryfolders.vdf as Steam writes it today, naming the libraries.
std::string LibraryList(const std::vector<std::string>& libraries)
{
  // Paths are written in without escaping, so a quote or a backslash in one would change what the
  // list says. A line break goes in raw, which the line break test makes use of.
  std::string text = "\"libraryfolders\"\n{\n";
  for (std::size_t i = 0; i < libraries.size(); ++i)
  {
    // The nested "apps" block has a number for a key as well, so a reader that took numbered keys
    // at any depth would mistake "2200" for a library.
    text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i] +
            "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2200\"\t\t\"123\"\n\t\t}\n\t}\n";
  }
  return text + "}\n";
}

// The registry of a Wine prefix where the First Encounter's installer ran.
const std::string SeriousSamRegistry =
  "WINE REGISTRY Version 2\n"
  ";; All keys relative to \\\\Machine\n\n"
  "[Software\\\\Wow6432Node\\\\Croteam\\\\SeriousSam] 1700000000\n"
  "\"Path\"=\"C:\\\\Games\\\\Serious Sam\"\n";

// Gives each test a faked home of its own, helpers to fill it, and Discover() to search it.
// GoogleTest makes a new fixture object for every test, so nothing made in one test is there for
// the next.
class DiscoveryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
#ifdef _WIN32
    // A skip in SetUp keeps the test's body from running as well, so the tests need no check of
    // their own.
    GTEST_SKIP() << "Linux's home folders, Steam libraries and Proton prefixes";
#endif
  }

  // Creates the files below the temporary folder; a name ending with "/" is a folder.
  void Make(const std::vector<std::string>& names) const
  {
    for (const std::string& name : names)
    {
      // Both branches of the conditional need one common type, and the results are of no use here,
      // so each is cast to void.
      name.ends_with('/') ? static_cast<void>(fake.Folder(name))
                          : static_cast<void>(fake.dir().Write(name, "x"));
    }
  }

  // A closing "/" in the argument survives the join, so Path("home/.q3a/") can be compared with a
  // found path, which ends with one too.
  std::string Path(const std::string& relative) const
  {
    return (fake.dir().path() / relative).string();
  }

  // A Steam library below the temporary folder whose list names itself and the others.
  void SteamWithList(const std::string& steam, const std::vector<std::string>& others) const
  {
    // The Steam folder itself takes key "0", and the others follow from "1" in the order given.
    std::vector<std::string> libraries = {Path(steam)};
    for (const std::string& other : others)
    {
      libraries.push_back(other.starts_with('/') ? other : Path(other));
    }
    // The folder must be passed with its closing "/", since the list's name is appended as plain
    // text. Writing the list also brings the steamapps folder into being.
    fake.dir().Write(steam + "steamapps/libraryfolders.vdf", LibraryList(libraries));
  }

  // Reads the environment and the disk anew on every call, so a test can change files or variables
  // and call it again to see the difference.
  std::vector<std::string> Discover() const
  {
    return Lines(DiscoverGames(HomePlacesOfThisUser()), fake);
  }

  // Public helpers such as Make and Path work below this home's folder, and Lines needs it to
  // shorten the paths.
  FakeHome fake;
};

// Neither Steam folder holds a game itself; each leads to one only through the library its list
// names. The Quake 3 Arena folder counts for two games, as it holds both baseq3 and missionpack.
// Wolfenstein's "Main" must match although other tests write it "main".
TEST_F(DiscoveryTest, FindsTheGamesInTheSecondLibraryOfNativeAndFlatpakSteam)
{
  SteamWithList(Steam, {"mnt/games/"});
  SteamWithList(FlatpakSteam, {"flatpak/library/"});
  Make({Steam + "steamapps/", "mnt/games/" + Common + "Serious Sam Classic The First Encounter/",
        "mnt/games/" + Common + "Quake 3 Arena/baseq3/",
        "mnt/games/" + Common + "Quake 3 Arena/missionpack/", FlatpakSteam + "steamapps/",
        "flatpak/library/" + Common + "Serious Sam Classic The Second Encounter/Players/",
        // Folder names copied from Windows may differ in case.
        "flatpak/library/" + Common + "Return to Castle Wolfenstein/Main/"});

  // The lines follow the order of the games, not of the libraries: the Second Encounter from
  // Flatpak's library stands between two games from the native one.
  const std::vector<std::string> expected = {
    "SamTSEPath ~/mnt/games/" + Common + "Serious Sam Classic The First Encounter/ found: Steam",
    "SamTFEPath ~/flatpak/library/" + Common +
      "Serious Sam Classic The Second Encounter/ found: Steam",
    "Q3APath ~/mnt/games/" + Common + "Quake 3 Arena/ found: Steam",
    "Q3TAPath ~/mnt/games/" + Common + "Quake 3 Arena/ found: Steam",
    "RtCWPath ~/flatpak/library/" + Common + "Return to Castle Wolfenstein/ found: Steam",
  };
  EXPECT_EQ(Discover(), expected);

  // Start-up takes them for the paths the settings and the registry leave empty.
  const FakeRegistry registry;
  // Velnor.ini was not written and the registry is empty, so every path must come from the search.
  const Settings settings =
    ReadSettingsFile(Path("Velnor.ini"), registry, HomePlacesOfThisUser());
  EXPECT_EQ(GamePathOf(settings, GameLookup::TeamArena),
            Path("mnt/games/" + Common + "Quake 3 Arena/"));
  EXPECT_EQ(GamePathOf(settings, GameLookup::Wolfenstein),
            Path("flatpak/library/" + Common + "Return to Castle Wolfenstein/"));
  // One source for each game, in the same order as the lines above. The five games that were not
  // laid out keep None.
  EXPECT_EQ(settings.PathSources,
            (std::array{PathSource::Steam, PathSource::Steam, PathSource::Steam, PathSource::Steam,
                        PathSource::Steam, PathSource::None, PathSource::None, PathSource::None,
                        PathSource::None, PathSource::None}));
}

// Sets up one game for each kind of source. The First Encounter and Quake III Arena also lie in
// Steam, yet the settings and the registry win; the search fills in only the Second Encounter and
// Team Arena.
TEST_F(DiscoveryTest, APathFromTheSettingsOrTheRegistryIsNeverReplaced)
{
  Make({Steam + Common + "Serious Sam Classic The First Encounter/Players/",
        Steam + Common + "Serious Sam Classic The Second Encounter/Players/",
        Steam + Common + "Quake 3 Arena/baseq3/q3config.cfg", "home/.q3a/missionpack/q3config.cfg"});
  fake.dir().Write("Velnor.ini", "[Editor]\r\nSamTSEPath=/mine/\r\n");
  FakeRegistry registry;
  // The value has no closing backslash. As a game path is a prefix for file names, one is added,
  // and the path is expected as "C:\Quake3\" even on Linux.
  Set(registry, test::Q3aKey, "C:\\Quake3");

  const Settings settings =
    ReadSettingsFile(Path("Velnor.ini"), registry, HomePlacesOfThisUser());

  EXPECT_EQ(GamePathOf(settings, GameLookup::FirstEncounter), "/mine/");
  EXPECT_EQ(GamePathOf(settings, GameLookup::SecondEncounter),
            Path(Steam + Common + "Serious Sam Classic The Second Encounter/"));
  EXPECT_EQ(GamePathOf(settings, GameLookup::Quake3Arena), "C:\\Quake3\\");
  // Sources are chosen game by game: a registry path for Quake III Arena does not carry over to
  // Team Arena, which is found by the missionpack folder in ~/.q3a.
  EXPECT_EQ(GamePathOf(settings, GameLookup::TeamArena), Path("home/.q3a/"));
  // Wolfenstein lies nowhere in this layout, so its path stays empty and its source None.
  EXPECT_EQ(GamePathOf(settings, GameLookup::Wolfenstein), "");
  EXPECT_EQ(settings.PathSources,
            (std::array{PathSource::Settings, PathSource::Steam, PathSource::Registry,
                        PathSource::HomeFolder, PathSource::None, PathSource::None,
                        PathSource::None, PathSource::None, PathSource::None, PathSource::None}));
}

// The registry names "C:\Games\Serious Sam", and dosdevices/c: says where C: lies, so the search
// has to translate the Windows path through that link. The reported path goes through drive_c
// rather than dosdevices/c:, which shows that the link was resolved.
TEST_F(DiscoveryTest, FindsTheInstallersKeysInTheProtonPrefixOfAGamesApp)
{
  // The folder below compatdata carries the app's number, and this is how a prefix is tied to its
  // game: the unfinished prefix 2200 is reported under Quake III Arena's key instead of "-".
  const std::string prefix = Steam + "steamapps/compatdata/41050/pfx/";
  fake.dir().Write(prefix + "system.reg", SeriousSamRegistry);
  Make({prefix + "drive_c/Games/Serious Sam/Players/", prefix + "dosdevices/",
        // A prefix Proton has not finished making holds no registry yet.
        Steam + "steamapps/compatdata/2200/pfx/"});
  // The target is relative to the folder that holds the link, so "../drive_c" leads from
  // dosdevices to pfx/drive_c. Both folders were made beforehand by Make.
  fs::create_symlink("../drive_c", Path(prefix + "dosdevices/c:"));

  const std::vector<std::string> expected = {
    "SamTSEPath ~/" + prefix + "drive_c/Games/Serious Sam/ found: Proton",
    "Q3APath ~/" + Steam + "steamapps/compatdata/2200/pfx/ unusable: Proton prefix: no system.reg",
  };
  EXPECT_EQ(Discover(), expected);
}

// One layout of files and the single path that has to be chosen from it. The variable and its
// folder go together: both are set or both are null.
struct HomeCase
{
  const char* name;
  // Written as for Make: a name ending with "/" becomes a folder, any other a file.
  std::vector<std::string> files;
  const char* variable; // an XDG variable set to a folder of the temporary folder
  const char* folder;
  GameLookup game;
  // Relative to the temporary folder, with the closing "/" that a game path has.
  std::string chosen;
  PathSource source;
};

// Where several folders could serve a game, one that holds its config goes before one that has
// only the game folder, and among equals a home goes before Steam. For example, a ~/.q3a with an
// empty baseq3 loses to a Steam folder with baseq3/q3config.cfg, but wins once it has that file
// too.
TEST(DiscoveryHomes, TheGameReadsTheHomeFolderFirst)
{
#ifdef _WIN32
  GTEST_SKIP() << "the games' home folders on Linux";
#endif
  const std::string steamQ3 = Steam + Common + "Quake 3 Arena/";
  // Several cases lay out a second candidate that must lose, such as ~/.config/Quake3 when
  // XDG_CONFIG_HOME points elsewhere, or an empty ~/.openarena beside a newer home with a config.
  const HomeCase cases[] = {
    {"ioquake3: current home before legacy",
     {"home/.config/Quake3/baseq3/q3config.cfg", "home/.q3a/baseq3/q3config.cfg"}, nullptr, nullptr,
     GameLookup::Quake3Arena, "home/.config/Quake3/", PathSource::HomeFolder},
    {"ioquake3: legacy home alone",
     {"home/.q3a/baseq3/q3config.cfg"}, nullptr, nullptr,
     GameLookup::Quake3Arena, "home/.q3a/", PathSource::HomeFolder},
    {"ioquake3: XDG_CONFIG_HOME",
     {"xdg/Quake3/baseq3/q3config.cfg", "home/.config/Quake3/baseq3/q3config.cfg"},
     "XDG_CONFIG_HOME", "xdg", GameLookup::Quake3Arena, "xdg/Quake3/", PathSource::HomeFolder},
    {"Team Arena below the same home",
     {"home/.q3a/missionpack/q3config.cfg"}, nullptr, nullptr,
     GameLookup::TeamArena, "home/.q3a/", PathSource::HomeFolder},
    {"home before Steam when both hold the config",
     {steamQ3 + "baseq3/q3config.cfg", "home/.q3a/baseq3/q3config.cfg"}, nullptr, nullptr,
     GameLookup::Quake3Arena, "home/.q3a/", PathSource::HomeFolder},
    {"Steam holding the config before a home without it",
     {steamQ3 + "baseq3/q3config.cfg", "home/.q3a/baseq3/"}, nullptr, nullptr,
     GameLookup::Quake3Arena, steamQ3, PathSource::Steam},
    {"native Serious Sam port",
     {"home/.local/share/Serious-Engine/serioussam/Players/Player0.plr"}, nullptr, nullptr,
     GameLookup::FirstEncounter, "home/.local/share/Serious-Engine/serioussam/",
     PathSource::HomeFolder},
    {"native Second Encounter below XDG_DATA_HOME",
     {"data/Serious-Engine/serioussamse/Players/"}, "XDG_DATA_HOME", "data",
     GameLookup::SecondEncounter, "data/Serious-Engine/serioussamse/", PathSource::HomeFolder},
    {"iortcw", {"home/.wolf/main/wolfconfig_mp.cfg"}, nullptr, nullptr,
     GameLookup::Wolfenstein, "home/.wolf/", PathSource::HomeFolder},
    {"iortcw, XDG build", {"home/.local/share/iortcw/main/wolfconfig_mp.cfg"}, nullptr, nullptr,
     GameLookup::Wolfenstein, "home/.local/share/iortcw/", PathSource::HomeFolder},
    {"OpenArena", {"home/.openarena/baseoa/q3config.cfg", "home/.local/share/OpenArena/baseoa/"},
     nullptr, nullptr, GameLookup::OpenArena, "home/.openarena/", PathSource::HomeFolder},
    {"OpenArena's newer engine", {"data/OpenArena/baseoa/q3config.cfg", "home/.openarena/"},
     "XDG_DATA_HOME", "data", GameLookup::OpenArena, "data/OpenArena/", PathSource::HomeFolder},
    {"Enemy Territory without a config yet", {"home/.etwolf/etmain/"}, nullptr, nullptr,
     GameLookup::EnemyTerritory, "home/.etwolf/", PathSource::HomeFolder},
    {"ET: Legacy", {"home/.etlegacy/legacy/etconfig.cfg"}, nullptr, nullptr,
     GameLookup::EtLegacy, "home/.etlegacy/", PathSource::HomeFolder},
    {"Urban Terror in Quake III's home", {"home/.q3a/q3ut4/q3config.cfg", "home/.q3a/baseq3/"},
     nullptr, nullptr, GameLookup::UrbanTerror, "home/.q3a/", PathSource::HomeFolder},
    {"Urban Terror's own home", {"home/.urbanterror/q3ut4/q3config.cfg", "home/.q3a/q3ut4/"},
     nullptr, nullptr, GameLookup::UrbanTerror, "home/.urbanterror/", PathSource::HomeFolder},
    {"World of Padman", {"home/.local/share/worldofpadman/wop/", "home/.padman/wop/"}, nullptr,
     nullptr, GameLookup::WorldOfPadman, "home/.local/share/worldofpadman/",
     PathSource::HomeFolder},
    {"World of Padman 1.6", {"home/.padman/wop/wopconfig.cfg"}, nullptr, nullptr,
     GameLookup::WorldOfPadman, "home/.padman/", PathSource::HomeFolder},
  };
  for (const HomeCase& c : cases)
  {
    // A new home for each case, or the files of one case would be candidates in the next.
    FakeHome fake;
    for (const std::string& file : c.files)
    {
      file.ends_with('/') ? static_cast<void>(fake.Folder(file))
                          : static_cast<void>(fake.dir().Write(file, "x"));
    }
    // The folder is turned into an absolute path first, because a relative XDG folder is ignored.
    if (c.variable != nullptr)
    {
      fake.Set(c.variable, (fake.dir().path() / c.folder).string());
    }
    const auto chosen = ChooseFoundPath(DiscoverGames(HomePlacesOfThisUser()), c.game);
    // An assertion rather than an expectation, since the lines below dereference the result. It
    // ends the whole test, so the cases after a failing one do not run.
    ASSERT_TRUE(chosen) << c.name;
    EXPECT_EQ(chosen->path, (fake.dir().path() / c.chosen).string()) << c.name;
    EXPECT_EQ(chosen->source, c.source) << c.name;
  }
}

// Every game has a home here, and each must be listed exactly once. The folder ~/.q3a holds
// missionpack and q3ut4 but no baseq3, so it counts for Team Arena and Urban Terror while Quake
// III Arena is found in ~/.config/Quake3 alone.
TEST_F(DiscoveryTest, EveryGameIsFoundInItsHomeAndOnlyThere)
{
  Make({"home/.local/share/Serious-Engine/serioussam/",
        "home/.local/share/Serious-Engine/serioussamse/", "home/.config/Quake3/baseq3/",
        "home/.q3a/missionpack/", "home/.q3a/q3ut4/", "home/.wolf/main/", "home/.openarena/baseoa/", "home/.etlegacy/legacy/",
        "home/.local/share/worldofpadman/wop/"});
  // Enemy Territory's config lies in the profile defaultprofile.dat names.
  fake.dir().Write("home/.etwolf/etmain/profiles/defaultprofile.dat", "\"Bob\"");
  // The only etconfig.cfg of Enemy Territory lies in Bob's profile; there is none directly in
  // etmain. The game counts as having its file only if the search follows defaultprofile.dat.
  fake.dir().Write("home/.etwolf/etmain/profiles/Bob/etconfig.cfg", "seta name \"Bob\"\n");

  const std::vector<std::string> expected = {
    "SamTSEPath ~/home/.local/share/Serious-Engine/serioussam/ found: home folder",
    "SamTFEPath ~/home/.local/share/Serious-Engine/serioussamse/ found: home folder",
    "Q3APath ~/home/.config/Quake3/ found: home folder",
    "Q3TAPath ~/home/.q3a/ found: home folder",
    "RtCWPath ~/home/.wolf/ found: home folder",
    "OAPath ~/home/.openarena/ found: home folder",
    "ETPath ~/home/.etwolf/ found: home folder",
    "ETLPath ~/home/.etlegacy/ found: home folder",
    "UrTPath ~/home/.q3a/ found: home folder",
    "WoPPath ~/home/.local/share/worldofpadman/ found: home folder",
  };
  // Keeps the result itself instead of calling Discover(), because the text lines do not show
  // holdsGameFile.
  const Discovery discovery = DiscoverGames(HomePlacesOfThisUser());
  EXPECT_EQ(Lines(discovery, fake), expected);
  // Guards the two indexes below, which would read past the end of a shorter list.
  ASSERT_EQ(discovery.found.size(), expected.size());
  // Index 6 is Enemy Territory and 7 is ET: Legacy, counted from 0 in the expected lines above.
  EXPECT_TRUE(discovery.found[6].holdsGameFile) << "the profile's config";
  EXPECT_FALSE(discovery.found[7].holdsGameFile) << "ET: Legacy has no config yet";
}

// Windows has no XDG folders; its homes lie below %APPDATA% and Documents.
TEST_F(DiscoveryTest, TheWindowsHomesLieBelowAppDataAndDocuments)
{
  // The last two folders would pass for homes by their content, but no line is expected for them:
  // those two games are not looked for below Documents and %APPDATA%.
  Make({"Roaming/Quake3/baseq3/q3config.cfg", "Roaming/RTCW/main/", "Roaming/OpenArena/baseoa/",
        "Roaming/worldofpadman/wop/", "Documents/ETLegacy/legacy/",
        // Enemy Territory and Urban Terror keep their files where they are installed.
        "Documents/ET/etmain/", "Roaming/Quake3/q3ut4/"});
  // Filled in by hand instead of from the environment, which lets the Windows homes be tested on
  // Linux. The fields left empty add no places, so only these two folders are searched.
  HomePlaces places;
  places.appData = Path("Roaming");
  places.documents = Path("Documents");

  EXPECT_EQ(Lines(DiscoverGames(places), fake),
            (std::vector<std::string>{"Q3APath ~/Roaming/Quake3/ found: home folder",
                                      "RtCWPath ~/Roaming/RTCW/ found: home folder",
                                      "OAPath ~/Roaming/OpenArena/ found: home folder",
                                      "ETLPath ~/Documents/ETLegacy/ found: home folder",
                                      "WoPPath ~/Roaming/worldofpadman/ found: home folder"}));
}

// Debian's openarena package installs the game below /usr/share/games; the
// game keeps the player's files in ~/.openarena, made when it first runs.
TEST_F(DiscoveryTest, ADistributionsInstallStandsForTheHomeTheGameWillMake)
{
  // No ~/.openarena exists yet, still it is the path expected; the folder below share/games only
  // proves that the game is installed. The source tells the two situations apart.
  Make({"share/games/openarena/baseoa/", "share/games/openarena/missionpack/"});
  EXPECT_EQ(Discover(),
            std::vector<std::string>{"OAPath ~/home/.openarena/ found: system install"});

  // Once the game has run, its home is found as a home.
  Make({"home/.openarena/baseoa/q3config.cfg"});
  // One line, not two: the home takes the place of the system install, which is still there.
  EXPECT_EQ(Discover(),
            std::vector<std::string>{"OAPath ~/home/.openarena/ found: home folder"});

  // Without its game folder a system folder holds no game; a broken one is reported.
  fs::remove_all(Path("share"));
  // The home has to go as well, or it would still be found and hide what the system folder gives.
  fs::remove_all(Path("home/.openarena"));
  Make({"share/games/"});
  // The link names itself as its target, so following it never ends and the system gives the error
  // quoted in the expected line.
  fs::create_symlink("openarena", Path("share/games/openarena"));
  EXPECT_EQ(Discover(), std::vector<std::string>{
                            "OAPath ~/share/games/openarena/ unusable: system folder: Too many "
                            "levels of symbolic links"});
}

// A folder that lacks the game folder is passed over in silence: it appears neither as found nor
// as unusable, because an empty home is nothing the user needs to mend.
TEST_F(DiscoveryTest, AFolderWithoutItsGameFolderIsNoCandidate)
{
  // Quake III Arena alone: no Team Arena; an empty legacy home holds no game.
  Make({Steam + Common + "Quake 3 Arena/baseq3/", "home/.q3a/", "home/.wolf/"});
  EXPECT_EQ(Discover(),
            std::vector<std::string>{"Q3APath ~/" + Steam + Common + "Quake 3 Arena/ found: Steam"});
}

// The one Steam folder is reached as ~/.local/share/Steam, through the link ~/.steam/steam, and by
// its own library list. The game must be listed once, under the path without the link.
TEST_F(DiscoveryTest, TheSameSteamUnderSeveralNamesIsLookedAtOnce)
{
  SteamWithList(Steam, {});
  Make({Steam + Common + "Return to Castle Wolfenstein/main/"});
  // The link's folder has to exist first. The relative target starts from there, so
  // "../.local/share/Steam" leads to home/.local/share/Steam.
  fake.Folder("home/.steam");
  fs::create_symlink("../.local/share/Steam", Path("home/.steam/steam"));
  EXPECT_EQ(Discover(), std::vector<std::string>{"RtCWPath ~/" + Steam + Common +
                                                 "Return to Castle Wolfenstein/ found: Steam"});
}

// A library list that is bad in one way, and the single line expected for it beside the good game.
struct BadCase
{
  const char* name;
  std::string list;       // the library list's text
  std::string unusable;   // the line that reports the place
};

// One bad place must not cost the user the rest: every case expects the good game first and then
// exactly one report. This holds even for a malformed list, since the Steam folder itself is
// searched whatever its list says.
TEST_F(DiscoveryTest, BadPlacesAreSkippedAndReported)
{
  // Every case keeps a good game in the Steam folder itself.
  const std::string good =
    "RtCWPath ~/" + Steam + Common + "Return to Castle Wolfenstein/ found: Steam";
  const std::string list = "~/" + Steam + "steamapps/libraryfolders.vdf";
  fake.Folder("loop");
  // Two links that point at each other. A link may be made before its target exists, so the order
  // of the two does not matter.
  fs::create_symlink(Path("loop/b"), Path("loop/a"));
  fs::create_symlink(Path("loop/a"), Path("loop/b"));
  fake.dir().Write("plain-file", "x");
  fake.Folder("bare/");
  // Cut in half, this text leaves its outer block open, which makes the whole list malformed
  // instead of giving the libraries read so far.
  const std::string valid = LibraryList({Path(Steam), Path("mnt/lib")});
  // An absolute library is reported with a closing "/" added. The relative one is reported just as
  // the list writes it, as it is never resolved against the current directory.
  const BadCase cases[] = {
    {"malformed list", "\"libraryfolders\" { \"0\" { \"path\" \"/x\" }",
     "- " + list + " unusable: Steam library list: malformed"},
    {"truncated list", valid.substr(0, valid.size() / 2),
     "- " + list + " unusable: Steam library list: malformed"},
    {"missing library", LibraryList({Path(Steam), Path("unplugged")}),
     "- ~/unplugged/ unusable: Steam library: missing"},
    {"library in a link loop", LibraryList({Path(Steam), Path("loop/a")}),
     "- ~/loop/a/ unusable: Steam library: Too many levels of symbolic links"},
    {"library is a file", LibraryList({Path(Steam), Path("plain-file")}),
     "- ~/plain-file/ unusable: Steam library: not a folder"},
    {"library without steamapps", LibraryList({Path(Steam), Path("bare")}),
     "- ~/bare/ unusable: Steam library: no steamapps folder"},
    {"relative library", LibraryList({"games/lib"}),
     "- games/lib unusable: Steam library: not an absolute path"},
  };
  Make({Steam + Common + "Return to Castle Wolfenstein/main/"});
  // All cases share one home, and only the list changes, so each round overwrites the list of the
  // round before.
  for (const BadCase& c : cases)
  {
    fake.dir().Write(Steam + "steamapps/libraryfolders.vdf", c.list);
    EXPECT_EQ(Discover(), (std::vector<std::string>{good, c.unusable})) << c.name;
  }
}

// Both lists must be refused before their content is read, and the game in the Steam folder itself
// must still be found.
TEST_F(DiscoveryTest, AHugeListOrOneThatIsNoFileIsNotRead)
{
  Make({Steam + Common + "Return to Castle Wolfenstein/main/"});
  const std::string good =
    "RtCWPath ~/" + Steam + Common + "Return to Castle Wolfenstein/ found: Steam";
  const std::string vdf = Path(Steam + "steamapps/libraryfolders.vdf");

  // Sparse, so that the test writes nothing of it.
  fake.dir().Write(Steam + "steamapps/libraryfolders.vdf", LibraryList({Path(Steam)}));
  // One byte above the limit: 1024 KiB are 1,048,576 bytes, so the file has 1,048,577. It begins
  // with a well-formed list, which leaves the size as the reason for the refusal.
  fs::resize_file(vdf, MaxLibraryListSize + 1);
  EXPECT_EQ(Discover(), (std::vector<std::string>{good, "- ~/" + Steam +
                                                          "steamapps/libraryfolders.vdf unusable: "
                                                          "Steam library list: larger than 1024 KiB"}));

#ifndef _WIN32
  // A FIFO would block a reader waiting for a writer (Windows has none in its file system).
  fs::remove(vdf);
  // mkfifo fails on a name that is taken, so the list had to be removed first. If the FIFO could
  // not be made, the check below would test nothing, hence the assertion.
  ASSERT_EQ(mkfifo(vdf.c_str(), 0600), 0);
  EXPECT_EQ(Discover(), (std::vector<std::string>{good, "- ~/" + Steam +
                                                          "steamapps/libraryfolders.vdf unusable: "
                                                          "Steam library list: not a regular file"}));
#endif
}

// Quake III Arena and Team Arena share one app folder, so the same broken link is reported twice,
// under each game's key. A library's own faults carry "-" instead.
TEST_F(DiscoveryTest, AGameFolderInALinkLoopIsReportedUnderItsGame)
{
  Make({Steam + Common});
  // The link's target is its own name in the same folder, the shortest possible loop.
  fs::create_symlink("Quake 3 Arena", Path(Steam + Common + "Quake 3 Arena"));
  const std::string folder = "~/" + Steam + Common + "Quake 3 Arena/";
  const std::string reason = " unusable: Steam app folder: Too many levels of symbolic links";
  EXPECT_EQ(Discover(), (std::vector<std::string>{"Q3APath " + folder + reason,
                                                  "Q3TAPath " + folder + reason}));
}

// With the Steam folder as the first entry the list names 71 libraries, while the limit is 64.
// Exceeding it gives one report for the list, and the game in the last library must not turn up.
TEST_F(DiscoveryTest, ALongLibraryListIsFollowedOnlySoFar)
{
  std::vector<std::string> libraries;
  for (int i = 0; i < 70; ++i)
  {
    libraries.push_back("lib/" + std::to_string(i) + "/");
    // Each library gets a steamapps folder, or it would be reported as missing and add lines of
    // its own.
    Make({libraries.back() + "steamapps/"});
  }
  // The last library holds a game; it is beyond the limit.
  Make({libraries.back() + Common + "Return to Castle Wolfenstein/main/"});
  SteamWithList(Steam, libraries);
  Make({Steam + "steamapps/"});
  EXPECT_EQ(Discover(), std::vector<std::string>{"- ~/" + Steam +
                                                 "steamapps/libraryfolders.vdf unusable: Steam "
                                                 "library list: more than 64 libraries; the rest "
                                                 "are not looked at"});
}

// A relative XDG folder counts as not set, so the default below the home takes its place. In a
// list of folders only the relative entry is dropped and the others keep their order.
TEST(HomePlacesOfThisUser, RelativeXdgFoldersAreIgnored)
{
#ifdef _WIN32
  GTEST_SKIP() << "XDG folders are Linux's";
#endif
  FakeHome fake;
  fake.Set("XDG_CONFIG_HOME", "relative/config");
  fake.Set("XDG_DATA_HOME", "/abs/data");
  // Three entries give two: the relative one is left out, and "/abs/share/" loses its closing "/".
  fake.Set("XDG_DATA_DIRS", "relative/share:/abs/share/:/usr/share");
  const HomePlaces places = HomePlacesOfThisUser();
  const std::string home = fake.home().string();
  EXPECT_EQ(places.home, home);
  EXPECT_EQ(places.configHome, home + "/.config");
  EXPECT_EQ(places.dataHome, "/abs/data");
  EXPECT_EQ(places.systemData, (std::vector<std::string>{"/abs/share", "/usr/share"}));
  // Steam is looked for below the data home first and then in its fixed places below the home; the
  // default data folder stays among them although XDG_DATA_HOME names another.
  EXPECT_EQ(places.steamFolders,
            (std::vector<std::string>{"/abs/data/Steam", home + "/.local/share/Steam",
                                      home + "/.steam/steam",
                                      home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam"}));

  // Without a home folder nothing is looked at, never the current directory.
  fake.Set("HOME", "");
  fake.Set("XDG_DATA_HOME", "");
  fake.Set("XDG_DATA_DIRS", "");
  const HomePlaces none = HomePlacesOfThisUser();
  // XDG_CONFIG_HOME still holds its relative value here. With no home there is no default to fall
  // back on either, so the folder stays empty.
  EXPECT_EQ(none.configHome, "");
  EXPECT_EQ(none.dataHome, "");
  EXPECT_TRUE(none.steamFolders.empty());
  // The system's folders do not depend on a home, so their defaults remain.
  EXPECT_EQ(none.systemData, (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
}

// A path with a line break, wherever it comes from, is skipped as a registry
// value with one is: the HOME and XDG variables (a system data folder among
// them), a Steam library list, the link of a Wine drive. Each of these leads to a game that would be found.
TEST_F(DiscoveryTest, PathsWithALineBreakAreSkipped)
{
  // Each layout below would lead to a game if its path were accepted, so an empty result shows
  // that every one of them was turned down.
  const std::string sam = Common + "Serious Sam Classic The First Encounter/Players/";
  const std::string prefix = Steam + "steamapps/compatdata/41050/pfx/";
  fake.dir().Write(prefix + "system.reg", SeriousSamRegistry);
  Make({"drive\nc/Games/Serious Sam/Players/", prefix + "dosdevices/", "lib\nrary/" + sam,
        "data\nhome/Steam/" + sam, "other\nhome/.q3a/baseq3/q3config.cfg",
        "sha\nre/games/openarena/baseoa/"});
  // The registry's own value has no line break; it comes in only when drive C: is followed to its
  // target. The check must therefore look at the translated path as well.
  fs::create_symlink(Path("drive\nc"), Path(prefix + "dosdevices/c:"));
  SteamWithList(Steam, {"lib\nrary/"});
  fake.Set("XDG_DATA_HOME", Path("data\nhome"));
  // Two entries, of which only the first holds a game, and that one has the line break.
  fake.Set("XDG_DATA_DIRS", Path("sha\nre") + ":" + Path("share"));
  // Nothing is reported as unusable either: such paths are dropped without a line.
  EXPECT_EQ(Discover(), std::vector<std::string>{});

  // This home holds a Quake III config and would be found if its name were accepted.
  fake.Set("HOME", Path("other\nhome"));
  EXPECT_EQ(HomePlacesOfThisUser().home, "");
  EXPECT_EQ(Discover(), std::vector<std::string>{});
}

// A text and the libraries it names. No value means the text is malformed, while an empty list
// means a well-formed text that names no library.
struct ListCase
{
  const char* name;
  std::string text;
  std::optional<std::vector<std::string>> paths;
};

// A numbered key directly below the root is a library, either as a block with a "path" or, in the
// older form, as the path itself. Other keys, such as "contentstatsid", are skipped, and so is
// whatever lies in a nested "apps" block. Malformed text gives no value at all, even when a path
// was read before the fault.
TEST(ParseLibraryFolders, ReadsBothFormsAndRefusesMalformedText)
{
  using Paths = std::vector<std::string>;
  // The text with zero bytes states its length, because a string built from the literal alone
  // would end at the first of them: 18 characters, two zero bytes and two more characters make 22.
  // In the last case the first path has its line break written as an escape and the second a raw
  // carriage return; both are left out and "/e" stays.
  const ListCase cases[] = {
    {"today's form",
     "\"libraryfolders\"\n{\n\t\"contentstatsid\"\t\"-1\"\n\t\"0\"\n\t{\n\t\t\"path\"\t\"/a\"\n"
     "\t\t\"apps\"\n\t\t{\n\t\t\t\"2200\"\t\"1\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"label\"\t\"\"\n"
     "\t\t\"path\"\t\"/b c\"\n\t}\n}\n",
     Paths{"/a", "/b c"}},
    {"older form",
     "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n\t\"1\"\t\"D:\\\\Steam Library\"\n}\n",
     Paths{"D:\\Steam Library"}},
    {"escapes and comments",
     "// written by Steam\n\"libraryfolders\" { \"1\" { \"path\" \"/a \\\"b\\\"\" } } // end\n",
     Paths{"/a \"b\""}},
    {"bare words and a condition", "libraryfolders { 1 /x [$LINUX] }", Paths{"/x"}},
    {"a block without a path", "\"libraryfolders\" { \"0\" { \"label\" \"x\" } }", Paths{}},
    {"empty text", "", std::nullopt},
    {"other root", "\"config\" { \"0\" \"/a\" }", std::nullopt},
    {"two roots", "\"libraryfolders\" { } \"libraryfolders\" { }", std::nullopt},
    {"root is a text", "\"libraryfolders\" \"/a\"", std::nullopt},
    {"unclosed quote", "\"libraryfolders\" { \"0\" \"/a }", std::nullopt},
    {"unclosed block", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" }", std::nullopt},
    {"stray brace", "\"libraryfolders\" { } }", std::nullopt},
    {"name without value", "\"libraryfolders\" { \"0\" }", std::nullopt},
    {"nested too deep",
     "\"libraryfolders\" { a { b { c { d { e { f { g { h { } } } } } } } } }", std::nullopt},
    {"zero bytes", std::string("\"libraryfolders\" {\0\0 }", 22), std::nullopt},
    {"paths with a line break left out",
     "\"libraryfolders\" { \"0\" { \"path\" \"/a\\nb\" } \"1\" \"/c\rd\" \"2\" \"/e\" }",
     Paths{"/e"}},
  };
  for (const ListCase& c : cases)
  {
    EXPECT_EQ(ParseLibraryFolders(c.text), c.paths) << c.name;
  }
}

} // namespace
} // namespace velnor

// velnor-cli's game-file commands, run as a program on files in a temporary folder.

#include "settings/GamePaths.h"
#include "settings/GameProfiles.h"
#include "settings/Settings.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velnor
{
namespace
{

using test::Result;

Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args)
{
  return test::RunProgram(VELNOR_CLI, args, dir);
}

TEST(VelnorCli, NameGetAndSetWorkOnProfilesAndConfigs)
{
  test::TempDir dir;
  const std::string profile = "PLC4" + test::Le32(3) + "Sam" + "tail";
  const std::string plr = dir.Write("Players/Player0.PLR", profile);
  const std::string cfg = dir.Write("q3config.cfg", "bind x y\nseta name \"^1Sarge\"\n");

  EXPECT_EQ(RunCli(dir, {"name", "get", plr}).out, "Sam\n");
  EXPECT_EQ(RunCli(dir, {"name", "get", cfg}).out, "^1Sarge\n");
  EXPECT_EQ(RunCli(dir, {"name", "set", plr, "^cff0000Serious", "--backup"}).status, 0);
  EXPECT_EQ(dir.Read("Players/Player0.PLR_Backup"), profile);
  EXPECT_EQ(dir.Read("Players/Player0.PLR"), "PLC4" + test::Le32(15) + "^cff0000Serious" + "tail");
  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "^2Doom"}).status, 0);
  EXPECT_EQ(dir.Read("q3config.cfg"), "bind x y\nseta name \"^2Doom\"\n");
}

TEST(VelnorCli, FailuresGiveAMessageAndAStatus)
{
  test::TempDir dir;
  const std::string rejected = dir.Write("short.plr", "PLC4" + test::Le32(0));
  const std::string cfg = dir.Write("a.cfg", "name \"x\"\n");
  struct Case
  {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
    {{"name", "get", rejected}, 1},
    {{"name", "set", cfg, "a\"b"}, 3}, // refused as check refuses it
    {{"name", "get", (dir.path() / "missing.cfg").string()}, 1},
    {{"name", "get", (dir.path() / "notes.txt").string()}, 2},
    {{"name", "set", cfg}, 2},
    {{"talk", "remove", cfg, "one"}, 2},
    {{"keys", "used", cfg}, 2},
  };
  for (const Case& c : cases)
  {
    const Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, c.status) << c.args[0] << " " << c.args[1];
    EXPECT_NE(result.err.find("velnor-cli: "), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(dir.Read("a.cfg"), "name \"x\"\n");
}

// Status 1 or 3 means nothing was written: every check runs before the
// backup copy replaces the older backup.
TEST(VelnorCli, ARefusedNameSetLeavesTheOlderBackup)
{
  struct Case
  {
    const char* name;
    const char* config;
    const char* newName;
    std::filesystem::perms mode;
    int status;
  } const cases[] = {
      {"a comment never closed swallows the added line", "bind x y\n/* left open\n", "Me",
       std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, 1},
      {"a name the game drops", "seta name \"a\"\n", "a\"b",
       std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, 3},
      {"a read-only config", "seta name \"a\"\n", "Me", std::filesystem::perms::owner_read, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string cfg = dir.Write("q3config.cfg", c.config);
    dir.Write("q3config.cfg_Backup", "older backup");
    std::filesystem::permissions(cfg, c.mode);
    // OpenArena's engine, ioquake3's, takes /* as the start of a comment.
    const Result result =
        RunCli(dir, {"name", "set", "--game", "oa", "--backup", "--force", cfg, c.newName});
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(dir.Read("q3config.cfg"), c.config);
    EXPECT_EQ(dir.Read("q3config.cfg_Backup"), "older backup");
  }
}

TEST(VelnorCli, ALaterStartFileThatSetsTheNameAgainGivesStatus4)
{
  test::TempDir dir;
  const std::string cfg = dir.Write("baseq3/q3config.cfg", "bind x y\nseta name \"Mine\" // me\n");
  const std::string autoexec = dir.Write("baseq3/autoexec.cfg", "exec gone\n\nseta name \"^1Other\"\n");

  // A setting is named by its file's path in normal form (on Windows with
  // backslashes only), as the start files are compared.
  const auto normal = [](const std::string& path)
  { return std::filesystem::path(path).lexically_normal().string(); };
  const Result get = RunCli(dir, {"name", "get", "--effective", cfg});
  EXPECT_EQ(get.status, 0);
  EXPECT_EQ(get.out, "^1Other\n" + normal(autoexec) + ":3\n");
  EXPECT_EQ(get.err, "velnor-cli: note: autoexec.cfg (line 1) runs gone.cfg, which does not exist\n");

  const Result set = RunCli(dir, {"name", "set", cfg, "--", "-Dash"});
  EXPECT_EQ(set.status, 4);
  EXPECT_EQ(set.out, "");
  EXPECT_NE(set.err.find("velnor-cli: autoexec.cfg (line 3) sets the name again at start: the "
                         "game will start as \"^1Other\"\n"),
            std::string::npos)
    << set.err;
  EXPECT_EQ(dir.Read("baseq3/q3config.cfg"), "bind x y\nseta name \"-Dash\" // me\n");

  dir.Write("baseq3/autoexec.cfg", "bind a b\n");
  EXPECT_EQ(RunCli(dir, {"name", "set", cfg, "Again"}).status, 0);
  EXPECT_EQ(RunCli(dir, {"name", "get", "--effective", cfg}).out, "Again\n" + normal(cfg) + ":2\n");
  dir.Write("baseq3/q3config.cfg", "bind x y\n");
  EXPECT_EQ(RunCli(dir, {"name", "get", "--effective", cfg}).out, "UnnamedPlayer\ndefault\n");
}

TEST(VelnorCli, GameKeysTellTheEngineOfARenamedConfig)
{
  test::TempDir dir;
  // id's Return to Castle Wolfenstein takes one value after seta, ET: Legacy joins them.
  const std::string cfg = dir.Write("OSPwolfconfig_mp.cfg", "seta name \"one\"\nseta name a b\n");
  EXPECT_EQ(RunCli(dir, {"name", "get", "--game", "rtcw", cfg}).out, "one\n");
  EXPECT_EQ(RunCli(dir, {"name", "get", "--game", "etl", cfg}).out, "a b\n");
  // Without --game the name tells: a file ending in wolfconfig_mp.cfg is RtCW's.
  const Result differ = RunCli(dir, {"name", "get", cfg});
  EXPECT_EQ(differ.out, "one\n");
  // A renamed config runs when a player execs it, not at start.
  EXPECT_EQ(differ.err, "velnor-cli: OSPwolfconfig_mp.cfg is not a file Return to Castle "
                        "Wolfenstein runs at start: it is read as a file run later by exec, when "
                        "a bare name line sets the name too\n"
                        "velnor-cli: Engines differ: id's Return to Castle Wolfenstein 1.41 engine "
                        "takes \"one\" from line 1, the iortcw engine takes \"a b\" from line 2\n");
  EXPECT_EQ(RunCli(dir, {"name", "set", "--game", "wop", cfg, "X"}).status, 0);
  EXPECT_EQ(dir.Read("OSPwolfconfig_mp.cfg"), "seta name \"one\"\nseta name \"X\"\n");

  struct Case
  {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
    {{"name", "set", "--game", "sam", cfg, "X"}, "a .cfg config belongs to a Quake III engine game"},
    {{"name", "get", "--game", "q4", cfg}, "--game takes q3a, q3ta, rtcw, oa, et, etl, urt, wop or sam"},
    {{"name", "set", cfg, "--bold", "X"}, "unknown option --bold"},
    {{"name", "set", cfg, "-X", "Y"}, "name set takes FILE and NAME"},
    {{"name", "get", "--effective", "a.plr"}, "--effective takes a .cfg config"},
  };
  for (const Case& c : cases)
  {
    const Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  EXPECT_EQ(dir.Read("OSPwolfconfig_mp.cfg"), "seta name \"one\"\nseta name \"X\"\n");
}

TEST(VelnorCli, TalkCommandsEditTheTalkActions)
{
  test::TempDir dir;
  const std::string ctl = dir.Write(
    "controls0.ctl", "Button\n Name: Fire\n Key1: Left Control\n Key2: None\n Pressed: f;\n"
                     " Released: g;\nGlobalSensitivity 25\n");
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "T", "^cff0000Hi \"all\""}).out, "0\n");
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "Y", "gg"}).out, "1\n");
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out,
            "T\tZARQ Talk Hi \"all\"\t^cff0000Hi \"all\"\nY\tZARQ Talk gg\tgg\n");
  EXPECT_EQ(RunCli(dir, {"talk", "set", ctl, "0", "F5", "^bwp"}).status, 0);
  EXPECT_EQ(RunCli(dir, {"talk", "remove", ctl, "1"}).status, 0);
  EXPECT_EQ(RunCli(dir, {"talk", "remove", ctl, "1"}).status, 1);
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out, "F5\tZARQ Talk wp\t^bwp\n");
  EXPECT_EQ(dir.Read("controls0.ctl"),
            "Button\n Name: ZARQ Talk wp\n Key1: F5\n Key2: None\r\n Pressed:  say(\"^bwp\");\r\n"
            " Released: ;\r\nButton\n Name: Fire\n Key1: Left Control\n Key2: None\r\n"
            " Pressed:  f;\r\n Released: g;\r\nGlobalSensitivity 25\r\n");
  const std::string free = RunCli(dir, {"keys", "free", ctl}).out;
  EXPECT_EQ(free.substr(0, 8), "None\nF1\n");
  EXPECT_EQ(free.find("Left Control\n"), std::string::npos);
  EXPECT_NE(free.find("\nF5\n"), std::string::npos);
}

// A talk action written by hand that does more than say a text is carried
// whole through every talk command, listed as read-only with why, and set
// refuses it; remove may take it out.
TEST(VelnorCli, TalkCommandsCarryHandWrittenActionsWhole)
{
  test::TempDir dir;
  const std::string handWritten = "Button\n Name: ZARQ Talk Hi\n Key1: K\n Key2: F5\r\n"
                                  " Pressed:  say(\"Hi\"); ctl_bFire=1;\r\n"
                                  " Released: ctl_bFire=0;\r\n";
  const std::string plain = "Button\n Name: ZARQ Talk yo\n Key1: Y\n Key2: \r\n"
                            " Pressed:  say(\"yo\");\r\n Released: \r\n";
  const std::string ctl = dir.Write("controls0.ctl", handWritten + plain);
  const std::string listed =
      "K\tZARQ Talk Hi\tsay(\"Hi\"); ctl_bFire=1;\tread-only: its Pressed line \"say(\"Hi\"); "
      "ctl_bFire=1;\" does more than say one text; it binds a second key, F5; its Released "
      "line runs \"ctl_bFire=0;\"\n"
      "Y\tZARQ Talk yo\tyo\n";
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out, listed);
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "N", "New"}).out, "2\n");
  EXPECT_EQ(dir.Read("controls0.ctl"),
            handWritten + plain +
                "Button\n Name: ZARQ Talk New\n Key1: N\n Key2: None\r\n Pressed:  say(\"New\");"
                "\r\n Released: ;\r\n");
  const Result refused = RunCli(dir, {"talk", "set", ctl, "0", "K", "Bye"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("talk action 0 of " + ctl +
                             " is kept as it was read and is not "
                             "changed: its Pressed line"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(RunCli(dir, {"talk", "remove", ctl, "2"}).status, 0);
  EXPECT_EQ(dir.Read("controls0.ctl"), handWritten + plain);
  const std::string free = RunCli(dir, {"keys", "free", ctl}).out;
  EXPECT_EQ(free.find("\nF5\n"), std::string::npos) << "the second key is bound";
  EXPECT_NE(free.find("\nY\n"), std::string::npos) << "a plain action's key stays free";
  EXPECT_EQ(RunCli(dir, {"talk", "remove", ctl, "0"}).status, 0);
  EXPECT_EQ(dir.Read("controls0.ctl"), plain);
}

const std::string OneTalk =
  "Button\n Name: ZARQ Talk hi\n Key1: H\n Key2: None\r\n Pressed:  say(\"hi\");\r\n"
  " Released: ;\r\n";

// One action a line and three fields: a tab or backslash inside a field is escaped.
TEST(VelnorCli, TalkListEscapesItsFields)
{
  test::TempDir dir;
  const std::string ctl = dir.Write(
    "controls0.ctl", "Button\n Name: ZARQ Talk a\tb\\c\n Key1: T\n Key2: None\r\n"
                     " Pressed:  say(\"a\tb\\\\c\");\r\n Released: ;\r\n");
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out,
            "T\tZARQ Talk a\\tb\\\\c\ta\\tb\\\\c\n");
}

// An action is written only in a form the next read lists again: a key of the
// key list, and a text that shows a character once its tags are off.
TEST(VelnorCli, TalkActionsTheNextReadWouldNotListAreRefused)
{
  test::TempDir dir;
  const std::string ctl = dir.Write("controls0.ctl", OneTalk);
  struct Case
  {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
    {{"talk", "add", ctl, "J", ""}, "TEXT must show at least one character"},
    {{"talk", "add", ctl, "J", "^cff0000^b"}, "TEXT must show at least one character"},
    {{"talk", "add", ctl, "J", "   "}, "TEXT must show at least one character"},
    {{"talk", "set", ctl, "0", "J", "^i"}, "TEXT must show at least one character"},
    {{"talk", "add", ctl, "Jay", "hi"}, "\"Jay\" is not a key name"},
    {{"talk", "set", ctl, "0", "", "hi"}, "\"\" is not a key name"},
  };
  for (const Case& c : cases)
  {
    const Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, 2) << c.args[4];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(dir.Read("controls0.ctl"), OneTalk);
  }
  // A key is found without regard to case and written as the key list spells it.
  EXPECT_EQ(RunCli(dir, {"talk", "add", ctl, "left control", "gg"}).out, "1\n");
  EXPECT_EQ(RunCli(dir, {"talk", "list", ctl}).out,
            "H\tZARQ Talk hi\thi\nLeft Control\tZARQ Talk gg\tgg\n");
}

// Names and talk texts are taken as the player typed them: in a UTF-8
// terminal (and on Windows) as characters, stored as the bytes the game shows
// as those characters; a character the game cannot show is refused by name.
// Scripts keep passing bytes: an argument that is not UTF-8, every argument in
// the C locale, and every one after --raw.
TEST(VelnorCli, TextIsTakenAsThePlayerTypedIt)
{
  struct Case
  {
    const char* name;
    const char* locale;
    std::vector<std::string> args; // FILE stands for the file
    int status;
    std::string stored;  // the file's name or talk text after; the file unchanged on a refusal
    std::string message; // in standard error
    bool linuxOnly;      // Windows has no C locale and no raw command line
  };
  const std::string utf8 = "C.UTF-8";
  const Case cases[] = {
    {"umlaut", utf8.c_str(), {"name", "set", "FILE", "J\xC3\xB6rg"}, 0, "J\xF6rg", "", false},
    {"euro sign and ellipsis", utf8.c_str(),
     {"name", "set", "FILE", "5\xE2\x82\xAC\xE2\x80\xA6"}, 0, "5\x80\x85", "", false},
    {"bytes that are not UTF-8", utf8.c_str(), {"name", "set", "FILE", "J\xF6rg"}, 0, "J\xF6rg", "",
     false},
    {"C locale", "C", {"name", "set", "FILE", "J\xC3\xB6rg"}, 0, "J\xC3\xB6rg", "", true},
    {"--raw", utf8.c_str(), {"name", "set", "FILE", "J\xC3\xB6rg", "--raw"}, 0, "J\xC3\xB6rg", "",
     true},
    {"a character outside the table", utf8.c_str(),
     {"name", "set", "FILE", "J\xC3\xB6rg \xE4\xB8\x96"}, 2, "Me",
     "\"\xE4\xB8\x96\" (U+4E16) is not among the characters the games store", false},
    {"an emoji", utf8.c_str(), {"name", "set", "FILE", "\xF0\x9F\x98\x80"}, 2, "Me",
     "\"\xF0\x9F\x98\x80\" (U+1F600)", false},
    {"talk text", utf8.c_str(), {"talk", "add", "FILE", "G", "Gr\xC3\xBC\xC3\x9F" "e"}, 0,
     "Gr\xFC\xDF" "e", "", false},
    {"talk text outside the table", utf8.c_str(),
     {"talk", "add", "FILE", "G", "\xE2\x84\xA2\xE2\x82\xAC\xCE\xA9"}, 2, "hi",
     "\"\xCE\xA9\" (U+03A9)", false},
  };
  for (const Case& c : cases)
  {
#ifdef _WIN32
    if (c.linuxOnly)
    {
      continue;
    }
#endif
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const bool talk = c.args[0] == "talk";
    const std::string file = talk ? dir.Write("controls0.ctl", OneTalk)
                                  : dir.Write("player.cfg", "seta name \"Me\"\r\n");
    std::vector<std::string> args = c.args;
    std::replace(args.begin(), args.end(), std::string("FILE"), file);
    const Result result = test::RunProgramInLocale(c.locale, VELNOR_CLI, args, dir);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    const std::string bytes = test::ReadBytes(file);
    if (talk)
    {
      EXPECT_NE(bytes.find(" Pressed:  say(\"" + c.stored + "\");\r\n"), std::string::npos)
        << bytes;
    }
    else
    {
      EXPECT_EQ(bytes, "seta name \"" + c.stored + "\"\r\n");
    }
  }
}

// A file may hold any byte: what the commands print of it never sends the
// terminal an escape, a bell or a line of its own. Every control byte comes
// out escaped, and in a UTF-8 terminal the rest as the characters the game
// shows; --raw prints the bytes as they stand.
TEST(VelnorCli, OutputEscapesEveryControlByte)
{
  test::TempDir dir;
  const std::string hostile = "a\x1B[2Jb\x07\x7F\\c\x9D\xE9";
  const std::string cfg = dir.Write("q3config.cfg", "seta name \"" + hostile + "\"\r\n");
  const std::string plr =
    dir.Write("Player0.plr", "PLC4" + test::Le32(9) + "\x1B]0;hi\x07" "ok" + "tail");
  const std::string ctl = dir.Write(
    "controls0.ctl", "Button\n Name: ZARQ Talk \x1B[31mred\n Key1: H\n Key2: None\r\n"
                     " Pressed:  say(\"\x1B[31mred\x07\\\\tab\");\r\n Released: ;\r\n");
  // Every path given, so that no other place is looked at.
  const std::string ini =
    dir.Write("Velnor.ini", "[Editor]\r\nSamTSEPath=/a/\r\nSamTFEPath=/b/\r\n"
                            "Q3APath=/games/\x1B[2Jq3/\r\nQ3TAPath=/c/\r\nRtCWPath=/d/\r\n"
                            "OAPath=/e/\r\nETPath=/f/\r\nETLPath=/g/\r\nUrTPath=/h/\r\n"
                            "WoPPath=/i/\r\n");
  // The favourites beside it, as their file escapes a name.
  dir.Write("Favourites.txt", "q3a\ta\\x1Bb\xE9\n");
  struct Case
  {
    std::vector<std::string> args;
    bool utf8; // under C.UTF-8, else the C locale
    std::string out;
    int status; // 3: the name is refused, and its findings say why
  };
  const std::string escaped = "a\\x1B[2Jb\\x07\\x7F\\\\c\\x9D";
  const Case cases[] = {
    {{"name", "get", cfg}, true, escaped + "\xC3\xA9\n", 0},
    {{"name", "get", cfg}, false, escaped + "\xE9\n", 0},
    {{"name", "get", "--raw", cfg}, true, hostile + "\n", 0},
    {{"name", "get", "--effective", cfg}, true, escaped + "\xC3\xA9\n" + cfg + ":1\n", 0},
    {{"name", "get", plr}, true, "\\x1B]0;hi\\x07ok\n", 0},
    {{"talk", "list", ctl}, true, "H\tZARQ Talk \\x1B[31mred\t\\x1B[31mred\\x07\\\\tab\n", 0},
    {{"talk", "list", "--raw", ctl}, true, "H\tZARQ Talk \x1B[31mred\t\x1B[31mred\x07\\\\tab\n", 0},
    {{"strip", "^1\x1B[1m\x07\xC3\xA9"}, true, "\\x1B[1m\\x07\xC3\xA9\n", 0},
    // Serious Sam: a Quake III engine game refuses a control byte in a name.
    {{"check", "--game", "sam", "a\x07" "b"}, true, "a\\x07b\n3 / 26 visible, 3 bytes\n", 0},
    {{"render", "\x1B"}, true, "\\x1B\t3\t0\t0\t0\nback\t20480\n", 0},
    {{"games", "--ini", ini}, true, "SamTSEPath=/a/\nSamTFEPath=/b/\nQ3APath=/games/\\x1B[2Jq3/\n"
                                    "Q3TAPath=/c/\nRtCWPath=/d/\nOAPath=/e/\nETPath=/f/\n"
                                    "ETLPath=/g/\nUrTPath=/h/\nWoPPath=/i/\n", 0},
    {{"favourites", "list", "--ini", ini}, true, "0\tq3a\ta\\x1Bb\xC3\xA9\n", 0},
    {{"favourites", "list", "--ini", ini, "--raw"}, true, "0\tq3a\ta\\x1Bb\xE9\n", 0},
    {{"gradient", "--colours", "ff0000,0000ff", "\xC3\xA9" "bc\x07"}, true,
     "^1\xC3\xA9" "b^4c\\x07\n", 3},
  };
  for (const Case& c : cases)
  {
#ifdef _WIN32
    // Windows prints the games' own bytes: its terminals read the ANSI code page.
    if (c.utf8 && c.out.find('\xC3') != std::string::npos)
    {
      continue;
    }
#endif
    const Result result =
      test::RunProgramInLocale(c.utf8 ? "C.UTF-8" : "C", VELNOR_CLI, c.args, dir);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, c.out) << c.args[0] << " " << c.args[1];
  }
}

// Past the process's file size limit the write fails with the system's own
// words instead of the signal ending the program half-way, for the game files
// and the preview image alike.
TEST(VelnorCli, AFileSizeLimitFailsTheWriteAndLeavesTheFile)
{
#ifdef _WIN32
  GTEST_SKIP() << "a file size limit of the process is Linux's";
#else
  struct Case
  {
    const char* file;
    std::string bytes;
    std::vector<std::string> args; // after the command's name, FILE among them
  };
  std::vector<Case> cases = {{"controls0.ctl", OneTalk, {"talk", "add", "FILE", "G", "gg"}}};
#ifdef VELNOR_CLI_PNG
  cases.push_back({"preview.png", "older image", {"render", "--png", "FILE", "^1Hi"}});
#endif
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file);
    test::TempDir dir;
    const std::string path = dir.Write(std::string("work/") + c.file, c.bytes);
    // Qt's runtime folder, which it would otherwise make below /tmp.
    const std::filesystem::path runtime = dir.path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::vector<std::string> command = {
      "-c", "ulimit -f 0; export XDG_RUNTIME_DIR=\"$1\"; shift; exec \"$0\" \"$@\" 2>&1",
      VELNOR_CLI, runtime.string()};
    for (const std::string& arg : c.args)
    {
      command.push_back(arg == "FILE" ? path : arg);
    }
    // Standard error goes to the pipe: under the limit no file could take it.
    const Result result = test::RunProgram("sh", command, dir);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "velnor-cli: Cannot write " + path + ": File too large\n");
    EXPECT_EQ(test::ReadBytes(path), c.bytes);
    EXPECT_EQ(test::Entries(dir.path() / "work"), (std::set<std::string>{c.file}));
  }
#endif
}

// The demo tree replaces files where they stand, so it goes only into a new
// or empty folder: a real game tree keeps its players.
TEST(VelnorCli, DemoWritesOnlyIntoANewOrEmptyFolder)
{
  test::TempDir dir;
  const std::string real = "PLC4" + test::Le32(4) + "Real" + "tail";
  dir.Write("game/Players/Player0.plr", real);
  dir.Write("file", "x");
  std::filesystem::create_directory(dir.path() / "empty");
  // Each with what the message says it is.
  std::vector<std::pair<std::string, std::string>> refused = {
    {"game", "is not empty"}, {"file", "is there and is not a folder"}};
#ifndef _WIN32
  std::filesystem::create_directory_symlink("game", dir.path() / "link");
  std::filesystem::create_directory_symlink("gone", dir.path() / "dangling");
  refused.emplace_back("link", "is not empty");
  refused.emplace_back("dangling", "is a dangling link (to gone)");
#endif
  for (const auto& [name, what] : refused)
  {
    const Result result = RunCli(dir, {"demo", (dir.path() / name).string()});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find((dir.path() / name).string() + " " + what), std::string::npos)
      << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone"));
  EXPECT_EQ(dir.Read("game/Players/Player0.plr"), real);
  EXPECT_EQ(test::Entries(dir.path() / "game"), (std::set<std::string>{"Players"}));

  for (const char* accepted : {"empty", "new"})
  {
    EXPECT_EQ(RunCli(dir, {"demo", (dir.path() / accepted).string()}).status, 0) << accepted;
    EXPECT_EQ(dir.Read(std::string(accepted) + "/SeriousSam/Players/Player0.plr").substr(0, 4),
              "PLC4");
  }
}

// "--" ends the options of every command: what follows is an operand, also
// when it reads like an option.
TEST(VelnorCli, DoubleDashEndsTheOptionsOfEveryCommand)
{
  test::TempDir dir;
  const std::string ctl = dir.Write("controls0.ctl", "");
  const std::string cfg = dir.Write("q3config.cfg", "seta name \"x\"\n");
  const std::string ini = (dir.path() / "Velnor.ini").string();
  struct Case
  {
    std::vector<std::string> args;
    std::string out;
  } const cases[] = {
      {{"strip", "--raw", "--", "--raw"}, "--raw\n"},
      {{"strip", "--", "--raw"}, "--raw\n"},
      {{"talk", "add", ctl, "K", "--", "--raw"}, "0\n"},
      {{"talk", "list", "--", ctl}, "K\tZARQ Talk --raw\t--raw\n"},
      {{"talk", "set", "--raw", ctl, "0", "K", "--", "--force"}, ""},
      {{"talk", "list", "--raw", ctl}, "K\tZARQ Talk --force\t--force\n"},
      {{"keys", "free", "--", ctl}, ""},
      {{"name", "set", "--force", cfg, "--", "--raw"}, ""},
      {{"name", "get", "--", cfg}, "--raw\n"},
      {{"check", "--", "--raw"}, ""},
      {{"favourites", "add", "--ini", ini, "--", "--raw"}, "0\n"},
      {{"favourites", "list", "--ini", ini, "--"}, "0\tq3a\t--raw\n"},
      {{"games", "--ini", ini, "--"}, ""},
  };
  for (const Case& c : cases)
  {
    std::string call;
    for (const std::string& arg : c.args)
    {
      call += arg + " ";
    }
    const Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, 0) << call << result.err;
    if (!c.out.empty() || c.args[0] == "talk")
    {
      EXPECT_EQ(result.out, c.out) << call;
    }
  }
  EXPECT_NE(RunCli(dir, {"keys", "free", "--", ctl}).out.find("F1\n"), std::string::npos);
}

// An empty or unusable DIR says what is wrong, never the library's raw error.
TEST(VelnorCli, DemoSaysWhatIsWrongWithItsFolder)
{
  test::TempDir dir;
  dir.Write("file", "x");
  const std::string below = (dir.path() / "file" / "demo").string();
  struct Case
  {
    std::vector<std::string> args;
    int status;
    std::string message;
  } const cases[] = {
      {{"demo", ""},
       2,
       "velnor-cli: DIR must not be empty: name the folder to write the demo tree into\n"},
      {{"demo", (dir.path() / "new").string(), "--ini", ""},
       2,
       "velnor-cli: FILE must not be empty: name the settings file to write\n"},
      {{"demo", below}, 1, "velnor-cli: Cannot write the demo tree into " + below + ": "},
  };
  for (const Case& c : cases)
  {
    const Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
    EXPECT_EQ(result.err.find("filesystem error"), std::string::npos) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "new"));
  // "--" ends the options: a folder may begin with "-".
  EXPECT_EQ(RunCli(dir, {"demo", "--", (dir.path() / "-demo").string()}).status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "-demo" / "SeriousSam"));
}

// The demo tree holds every game of the table, each where the game keeps its
// files, and its settings name every path.
TEST(VelnorCli, DemoWritesEveryGameAndSettingsThatPointAtThem)
{
  test::TempDir dir;
  const std::string ini = (dir.path() / "Velnor.ini").string();
  ASSERT_EQ(RunCli(dir, {"demo", (dir.path() / "demo").string(), "--ini", ini}).status, 0);

  const test::FakeRegistry registry;
  const Settings settings = ReadSettingsFile(ini, registry, HomePlaces());
  for (const GamePathInfo& path : AllGamePaths())
  {
    SCOPED_TRACE(path.settingsKey);
    const std::string& gamePath = GamePathOf(settings, path.lookup);
    ASSERT_EQ(settings.PathSources[static_cast<std::size_t>(path.lookup)], PathSource::Settings);
    const std::string file = InfoOf(path.game).configFile.empty()
                               ? ProfilePath(gamePath, 0)
                               : GameConfigPath(gamePath, path.game);
    const Result name = RunCli(dir, {"name", "get", file});
    EXPECT_EQ(name.status, 0) << name.err;
    EXPECT_NE(name.out, "\n");
  }
  // A game with profiles starts with the demo's profile, named as the game names it.
  int withProfiles = 0;
  for (const GamePathInfo& path : AllGamePaths())
  {
    if (!InfoOf(path.game).usesProfiles)
    {
      continue;
    }
    ++withProfiles;
    const std::vector<GameProfile> profiles =
      ListProfiles(GamePathOf(settings, path.lookup), path.game);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_TRUE(profiles[0].isDefault);
    EXPECT_EQ(RunCli(dir, {"name", "get", profiles[0].configPath}).out, profiles[0].name + "\n");
  }
  EXPECT_EQ(withProfiles, 2) << "Enemy Territory and ET: Legacy";
}

} // namespace
} // namespace velnor

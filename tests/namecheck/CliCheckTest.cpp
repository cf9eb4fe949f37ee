// velnor-cli check, and name set refusing what check refuses, run as a program.

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace velnor
{
namespace
{

// As a script runs it: names and output are the games' bytes.
test::Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args)
{
  // The test of ET: Legacy's UTF-8 names does not use this helper, because it needs another
  // locale.
  return test::RunProgramInLocale("C", VELNOR_CLI, args, dir);
}

// The lines of a text that begin with the prefix, each prefixed anew.
std::string LinesBeginningWith(const std::string& text, const std::string& prefix,
                               const std::string& newPrefix)
{
  // Used to turn check's findings into the messages name set should print. The old prefix stays
  // behind the new one, so "refused: x" becomes "velnor-cli: refused: x". Indented detail lines do
  // not match and drop out, and text without a match gives an empty string.
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);)
  {
    // With a start position of 0, rfind can match only at the beginning of the line, so a prefix
    // further along does not count.
    if (line.rfind(prefix, 0) == 0)
    {
      kept += newPrefix + line + "\n";
    }
  }
  return kept;
}

// The first line is what others see, the second the meter, then each finding
// with its detail indented below it.
TEST(VelnorCliCheck, PrintsWhatOthersSeeTheCountsAndTheFindings)
{
  const test::TempDir dir;
  // The status is 3 as soon as one finding is a refusal and 0 when there are only warnings or
  // none. The meter adds what others see when their version differs from the name given, even if
  // the counts agree: 100% arrives as 100., 4 and 4. The 13 seen in other rows is the length of
  // UnnamedPlayer. Sam's meter sets its limit of 26 against the visible characters, the other
  // games set 35 against bytes. Control characters are printed escaped, and after -- an argument
  // like --game is taken as the name.
  struct Case
  {
    std::vector<std::string> args;
    int status;
    std::string out;
  } const cases[] = {
      {{"check", "^1Sarge"}, 0, "^1Sarge\n5 visible, 7 / 35 bytes\n"},
      {{"check", "semi;colon"},
       3,
       "UnnamedPlayer\n10 visible, 10 / 35 bytes, others see 13\n"
       "refused: Others will see UnnamedPlayer: the game never sends a name with a ; in it\n"
       "  The engine leaves a userinfo value holding \\, ; or \" (0x3B) out of what it sends. "
       "The server calls a player without a name UnnamedPlayer.\n"},
      {{"check", "--game", "rtcw", "J\xF6rg"},
       0,
       "Jrg\n4 visible, 4 / 35 bytes, others see 3\n"
       "warning: The game takes \xF6 out of the name before sending it\n"
       "  id's Return to Castle Wolfenstein 1.41 engine removes every byte of 0x80 and above "
       "from the settings it sends (0xF6).\n"},
      {{"check", "--game", "q3a", "100%"},
       0,
       "100.\n4 visible, 4 / 35 bytes, others see 4\n"
       "warning: Others will see a dot for each %\n"
       "  id's Quake III Arena 1.32 engine's network code turns % and every byte of 0x80 and "
       "above into a dot (0x25).\n"},
      {{"check", "--game", "q3ta", "^0"},
       0,
       "UnnamedPlayer\n0 visible, 2 / 35 bytes, others see 13\n"
       "warning: The server removes the black colours ^0\n"
       "  A code's colour number is (byte - '0') & 7; the server drops a code of number 0, "
       "black, with its caret.\n"
       "warning: Others will see UnnamedPlayer: nothing visible is left\n"
       "  After the server's cleaning only colour codes, or nothing, were left. The server "
       "calls a player without a name UnnamedPlayer.\n"},
      {{"check", "--game", "oa", "^0Dark^8Side"}, 0, "^0Dark^8Side\n8 visible, 12 / 35 bytes\n"},
      {{"check", "--game", "etl", std::string(36, 'x')},
       3,
       "\n36 visible, 36 / 35 bytes, others see 0\n"
       "refused: ET: Legacy servers drop a player whose name has 36 bytes or more (this one "
       "has 36)\n"
       "  The server's game code drops the player with \"Name too long\".\n"},
      {{"check", "--game", "wop", "a\tb\r"},
       3,
       "a\\tb\\r\n4 visible, 4 / 35 bytes\n"
       "refused: A config line cannot hold a line break or a zero byte: the game would read "
       "the rest as another command\n"
       "  The engine ends a command at 0x0D and 0x0A and the file at 0x00 (here 0x0D).\n"
       "refused: Servers drop you for the control character \\x09 in the name\n"
       "  Bytes below 0x20 and 0x7F (0x09): servers running ioquake3's game code refuse a "
       "userinfo holding a byte outside 0x20 to 0x7E and drop the player.\n"},
      {{"check", "--game", "sam", "^^b;"},
       0,
       "^b;\n2 / 26 visible, 4 bytes, others see 3\nwarning: Menus and the server list show it as "
       "^b;\n"
       "  The menus take tags out by rules of their own: ^^ shows one caret, and a caret before "
       "a letter that is no tag stays, as does a caret at the end.\n"},
      {{"check", "--game", "sam", std::string(256, 'x')},
       3,
       std::string(256, 'x') +
           "\n256 / 26 visible, 256 bytes\n"
           "refused: A profile holds a name of at most 255 bytes; this one has 256\n"
           "  A profile keeps the name's length in front of it; one of 256 bytes or more is "
           "not read back.\n"
           "warning: The game's own name field takes 26 visible characters; this name shows 256\n"
           "  The field refuses a key once the name shows more than 25 characters, markup not "
           "counted.\n"},
      {{"check", "--", "--game"}, 0, "--game\n6 visible, 6 / 35 bytes\n"},
      {{"check", "--game", "urt", "--", "-^8x"}, 0, "-^8x\n2 visible, 4 / 35 bytes\n"},
  };
  for (const Case& c : cases)
  {
    const test::Result result = RunCli(dir, c.args);
    // The name is the last argument in each row, so it identifies the row in a failure message.
    EXPECT_EQ(result.status, c.status) << c.args.back();
    EXPECT_EQ(result.out, c.out) << c.args.back();
    // Findings belong to check's regular output, refusals included, so the error stream stays
    // empty. With name set they go to the error stream instead.
    EXPECT_EQ(result.err, "") << c.args.back();
  }
}

// A terminal's characters are ET: Legacy's UTF-8 bytes as they stand; other
// games take them through the code page.
TEST(VelnorCliCheck, EtLegacysNamesAreTheTerminalsUtf8)
{
  const test::TempDir dir;
  // The same bytes are given to two games under a UTF-8 locale, so any difference in the output
  // comes from the game.
  const auto run = [&dir](const std::string& game)
  {
    return test::RunProgramInLocale("C.UTF-8", VELNOR_CLI,
                                    {"check", "--game", game, "^1J\xC3\xB6rg\x7F"}, dir);
  };
  const test::Result etl = run("etl");
  EXPECT_EQ(etl.status, 0);
  // Only the first line and the meter are compared; the findings after them are cut off. The 8
  // bytes are ^1, J, the two of C3 B6, r, g and 7F, and the sequence counts as one of the 5
  // visible characters.
  EXPECT_EQ(etl.out.substr(0, etl.out.find("warning")),
            "^1J\xC3\xB6rg\\x7F\n5 visible, 8 / 35 bytes\n");
  const test::Result et = run("et");
  // For this game C3 B6 first becomes the single byte F6, which is why one dot appears and not
  // two.
  EXPECT_EQ(et.out.substr(0, et.out.find('\n')), "^1J.rg\\x7F")
      << "one byte 0xF6, a dot on the wire";
}

TEST(VelnorCliCheck, AWrongCommandLineGivesStatus2)
{
  const test::TempDir dir;
  // Keys are matched with their case, so Q3A is as unknown as doom. The row with et alone has a
  // game but no name, and "a", "b" is one name too many.
  const std::vector<std::string> wrong[] = {
      {"check"},
      {"check", "--game"},
      {"check", "--game", "doom", "x"},
      {"check", "--game", "Q3A", "x"},
      {"check", "--game", "et"},
      {"check", "a", "b"},
      {"check", "--fast", "x"},
  };
  for (const std::vector<std::string>& args : wrong)
  {
    const test::Result result = RunCli(dir, args);
    // Status 2 is kept apart from the 3 of a refused name, so a script can tell a wrong call from
    // a bad name. Nothing may reach the regular output.
    EXPECT_EQ(result.status, 2) << args.back();
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("velnor-cli: "), std::string::npos);
  }
  // The usage lists the keys of the table.
  EXPECT_NE(RunCli(dir, {"--help"})
                .out.find("refuses it. KEY is the game, one of\n"
                          "                                  "
                          "q3a|q3ta|rtcw|oa|et|etl|urt|wop|sam\n"),
            std::string::npos);
}

TEST(VelnorCliCheck, NameSetRefusesWhatCheckRefusesWithTheSameMessage)
{
  const test::TempDir dir;
  const std::string original = "bind x y\nseta name \"Me\"\n";
  // The file's folder and name must lead name set to the same game that check is told by its key,
  // or the two would apply different rules and their messages could not be compared. A new row
  // needs both to agree.
  struct Case
  {
    std::string file;
    std::string game;
    std::string name;
  } const cases[] = {
      {"baseq3/q3config.cfg", "q3a", "semi;colon"},
      {"baseq3/q3config.cfg", "q3a", "back\\slash"},
      {"baseq3/q3config.cfg", "q3a", "a\"b"},
      {"baseq3/q3config.cfg", "q3a", std::string(1013, 'x')},
      {"baseq3/q3config.cfg", "q3a", "tab\there"},
      {"main/wolfconfig_mp.cfg", "rtcw", std::string(255, 'x')},
      {"legacy/profiles/Me/etconfig.cfg", "etl", std::string(36, 'x')},
      {"missionpack/q3config.cfg", "q3ta", "x;" + std::string(300, 'x')},
      {"main/wolfconfig_mp.cfg", "rtcw", std::string(256, '\xF6')},
      {"Players/Player0.plr", "sam", std::string(256, 'x')},
  };
  for (const Case& c : cases)
  {
    const bool profile = c.game == "sam";
    // The length is passed because the literal holds zero bytes, at which the plain constructor
    // would stop. The 14 bytes are PLC4, four bytes for the name length of 2 with the low byte
    // first, Me, and tail, which follows the name.
    const std::string bytes = profile ? std::string("PLC4\2\0\0\0Metail", 14) : original;
    const std::string path = dir.Write(c.file, bytes);
    const test::Result check = RunCli(dir, {"check", "--game", c.game, c.name});
    // Without a refusal from check there is nothing to compare, so the test ends here.
    ASSERT_EQ(check.status, 3) << c.file;
    // The backup is requested so that its absence below proves the refusal comes before any file
    // is touched.
    const test::Result set = RunCli(dir, {"name", "set", path, c.name, "--backup"});
    EXPECT_EQ(set.status, 3) << c.file;
    EXPECT_EQ(set.out, "");
    // Only the refusals are expected, without details and without the warnings check may add. The
    // 256 characters for sam draw both a refusal and a warning from check, and name set prints
    // just the refusal.
    EXPECT_EQ(set.err, LinesBeginningWith(check.out, "refused: ", "velnor-cli: ")) << c.file;
    EXPECT_EQ(dir.Read(c.file), bytes) << "nothing written";
    EXPECT_FALSE(std::filesystem::exists(path + "_Backup")) << "no backup either";
  }
}

TEST(VelnorCliCheck, NameSetWritesANameWithWarningsAndPrintsThem)
{
  const test::TempDir dir;
  // Both files hold the same line; only the path makes one Wolfenstein's and the other Quake III
  // Arena's, which is what gives the same byte different warnings below.
  const std::string rtcw = dir.Write("main/wolfconfig_mp.cfg", "seta name \"Me\"\n");
  const std::string q3a = dir.Write("baseq3/q3config.cfg", "seta name \"Me\"\n");

  const test::Result foreign = RunCli(dir, {"name", "set", rtcw, "J\xF6rg^0"});
  EXPECT_EQ(foreign.status, 0);
  // One line for each warning, without the indented detail that check prints. Warnings do not
  // change the status or stop the write.
  EXPECT_EQ(foreign.err,
            "velnor-cli: warning: The game takes \xF6 out of the name before sending it\n"
            "velnor-cli: warning: The server removes the black colours ^0\n");
  // The file gets the name as typed. The byte F6 and the ^0 that others will not see are kept,
  // since the warnings describe what happens later, on sending and on the server.
  EXPECT_EQ(dir.Read("main/wolfconfig_mp.cfg"), "seta name \"J\xF6rg^0\"\n");

  const test::Result plain = RunCli(dir, {"name", "set", q3a, "J\xF6rg"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "velnor-cli: warning: Others will see a dot for each \xF6\n")
      << "Quake III Arena keeps the byte, the network makes it a dot";
  EXPECT_EQ(dir.Read("baseq3/q3config.cfg"), "seta name \"J\xF6rg\"\n");
}

} // namespace
} // namespace velnor

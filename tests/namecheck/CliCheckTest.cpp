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
  return test::RunProgramInLocale("C", VELNOR_CLI, args, dir);
}

// The lines of a text that begin with the prefix, each prefixed anew.
std::string LinesBeginningWith(const std::string& text, const std::string& prefix,
                               const std::string& newPrefix)
{
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);)
  {
    if (line.rfind(prefix, 0) == 0)
    {
      kept += newPrefix + line + "\n";
    }
  }
  return kept;
}

TEST(VelnorCliCheck, PrintsWhatOthersSeeTheCountsAndTheFindings)
{
  const test::TempDir dir;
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
       "refused: A ; in the name: the game never sends it, others see UnnamedPlayer\n"},
      {{"check", "--game", "rtcw", "J\xF6rg"},
       0,
       "Jrg\n4 visible, 4 / 35 bytes, others see 3\nwarning: Bytes of 0x80 and above (0xF6): RtCW removes "
       "them\n"},
      {{"check", "--game", "q3a", "J\xF6rg"}, 0, "J\xF6rg\n4 visible, 4 / 35 bytes\n"},
      {{"check", "--game", "q3ta", " ^0"},
       0,
       "UnnamedPlayer\n1 visible, 3 / 35 bytes, others see 13\nwarning: Leading spaces: the server drops them\n"
       "warning: Black colour codes (^0): the server removes them\n"
       "warning: Nothing visible is left: others see UnnamedPlayer\n"},
      {{"check", "--game", "sam", "^^b;"},
       0,
       "^b;\n2 / 26 visible, 4 bytes, others see 3\nwarning: Menus and the server list show it as ^b;\n"},
      {{"check", "--game", "sam", std::string(256, 'x')},
       3,
       std::string(256, 'x') +
           "\n256 / 26 visible, 256 bytes\n"
           "refused: 256 bytes: a profile holds a name of at most 255\n"
           "warning: 256 visible characters: the game's name field takes at most 26\n"},
      {{"check", "--", "--game"}, 0, "--game\n6 visible, 6 / 35 bytes\n"},
  };
  for (const Case& c : cases)
  {
    const test::Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, c.status) << c.args.back();
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_EQ(result.err, "") << c.args.back();
  }
}

TEST(VelnorCliCheck, AWrongCommandLineGivesStatus2)
{
  const test::TempDir dir;
  const std::vector<std::string> wrong[] = {
      {"check"},
      {"check", "--game"},
      {"check", "--game", "doom", "x"},
      {"check", "--game", "Q3A", "x"},
      {"check", "a", "b"},
      {"check", "--fast", "x"},
  };
  for (const std::vector<std::string>& args : wrong)
  {
    const test::Result result = RunCli(dir, args);
    EXPECT_EQ(result.status, 2) << args.back();
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("velnor-cli: "), std::string::npos);
  }
  EXPECT_NE(RunCli(dir, {"--help"})
                .out.find("check [--game q3a|q3ta|rtcw|sam] [--raw] NAME\n"
                          "                                  what the "
                          "game makes of the name (Quake III Arena\n"
                          "                                  unless told)"),
            std::string::npos);
}

TEST(VelnorCliCheck, NameSetRefusesWhatCheckRefusesWithTheSameMessage)
{
  const test::TempDir dir;
  const std::string original = "bind x y\nseta name \"Me\"\n";
  struct Case
  {
    std::string file;
    std::string game;
    std::string name;
  } const cases[] = {
      {"baseq3/q3config.cfg", "q3a", "semi;colon"},
      {"baseq3/q3config.cfg", "q3a", "back\\slash"},
      {"baseq3/q3config.cfg", "q3a", "a\"b"},
      {"baseq3/q3config.cfg", "q3a", std::string(256, 'x')},
      {"missionpack/q3config.cfg", "q3ta", "x;" + std::string(300, 'x')},
      {"main/wolfconfig_mp.cfg", "rtcw", std::string(256, '\xF6')},
      {"Players/Player0.plr", "sam", std::string(256, 'x')},
  };
  for (const Case& c : cases)
  {
    const bool profile = c.game == "sam";
    const std::string bytes = profile ? std::string("PLC4\2\0\0\0Metail", 14) : original;
    const std::string path = dir.Write(c.file, bytes);
    const test::Result check = RunCli(dir, {"check", "--game", c.game, c.name});
    ASSERT_EQ(check.status, 3) << c.file;
    const test::Result set = RunCli(dir, {"name", "set", path, c.name, "--backup"});
    EXPECT_EQ(set.status, 3) << c.file;
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(set.err, LinesBeginningWith(check.out, "refused: ", "velnor-cli: ")) << c.file;
    EXPECT_EQ(dir.Read(c.file), bytes) << "nothing written";
    EXPECT_FALSE(std::filesystem::exists(path + "_Backup")) << "no backup either";
  }
}

TEST(VelnorCliCheck, NameSetWritesANameWithWarningsAndPrintsThem)
{
  const test::TempDir dir;
  const std::string rtcw = dir.Write("main/wolfconfig_mp.cfg", "seta name \"Me\"\n");
  const std::string q3a = dir.Write("baseq3/q3config.cfg", "seta name \"Me\"\n");

  const test::Result foreign = RunCli(dir, {"name", "set", rtcw, "J\xF6rg^0"});
  EXPECT_EQ(foreign.status, 0);
  EXPECT_EQ(foreign.err, "velnor-cli: warning: Bytes of 0x80 and above (0xF6): RtCW removes them\n"
                         "velnor-cli: warning: Black colour codes (^0): the server removes them\n");
  EXPECT_EQ(dir.Read("main/wolfconfig_mp.cfg"), "seta name \"J\xF6rg^0\"\r\n");

  const test::Result plain = RunCli(dir, {"name", "set", q3a, "J\xF6rg"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "") << "Quake III Arena keeps those bytes";
  EXPECT_EQ(dir.Read("baseq3/q3config.cfg"), "seta name \"J\xF6rg\"\r\n");
}

} // namespace
} // namespace velnor

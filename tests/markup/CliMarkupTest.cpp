// velnor-cli strip and render, run as a program.

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velnor
{
namespace
{

test::Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args)
{
  return test::RunProgram(VELNOR_CLI, args, dir);
}

TEST(VelnorCliMarkup, StripPrintsTheVisibleCharacters)
{
  const test::TempDir dir;
  const test::Result result = RunCli(dir, {"strip", "^cff0000Red^CBlue^fxy"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "RedBluey\n"); // "^f" takes its digit, whatever it is
}

// As a script gives them (the C locale on Linux): bytes of the games' code
// page (on Windows typed as its characters "Jörg €"), and a line end that
// Windows must not widen to CR LF.
TEST(VelnorCliMarkup, ArgumentsAndOutputAreTheBytesGiven)
{
  const test::TempDir dir;
  const test::Result result =
    test::RunProgramInLocale("C", VELNOR_CLI, {"strip", "^bJ\xF6rg \x80"}, dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "J\xF6rg \x80\n");
}

TEST(VelnorCliMarkup, RenderPrintsEachDrawnCharacterAndTheBackground)
{
  const test::TempDir dir;
  struct Case
  {
    std::vector<std::string> args;
    std::string expected;
  } const cases[] = {
    {{"render", "^cff0000A^bB^r^1c"}, "A\t3\t255\t0\t0\nB\t10\t255\t1\t0\nc\t18\t0\t0\t0\nback\t20480\n"},
    {{"render", "--q3", "^1R^f5"}, "R\t3\t255\t0\t0\n5\t10\t255\t0\t0\nback\t20480\n"},
    // Item "0" after 32 ticks: phase 160, 4 * 160 / 256 = 2.5 rounds to 2.
    {{"render", "--back", "1", "--ticks", "32", "--fade1", "0", "--fade2", "4", ""}, "back\t2\n"},
    {{"render", "--back-color", "255", "--", "--x"}, "-\t3\t0\t0\t0\n-\t10\t0\t0\t0\nx\t17\t0\t0\t0\nback\t255\n"},
  };
  for (const Case& c : cases)
  {
    const test::Result result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.expected) << c.args.back();
  }
}

TEST(VelnorCliMarkup, RenderDrawsAPngOfThePreviewSize)
{
#ifndef VELNOR_CLI_PNG
  GTEST_SKIP() << "this velnor-cli is built without Qt, which draws the image";
#endif
  const test::TempDir dir;
  const std::string png = (dir.path() / "preview.png").string();
  const test::Result result = RunCli(dir, {"render", "--png", png, "^cff0000Red"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string bytes = test::ReadBytes(png);
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // Width and height of the IHDR chunk, big-endian.
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x02\x21\0\0\0\x19", 8));
}

TEST(VelnorCliMarkup, UsageErrorsExitWithStatusTwo)
{
  const test::TempDir dir;
  const std::vector<std::vector<std::string>> wrong = {
    {},
    {"nonsense"},
    {"strip"},
    {"strip", "a", "b"},
    {"render"},
    {"render", "--ticks", "x", "a"},
    {"render", "--ticks", "-1", "a"},
    {"render", "--ticks", "10000001", "a"},
    {"render", "--back", "11", "a"},
    {"render", "--fade1"},
    {"render", "--bogus", "a"},
    {"render", "a", "b"},
#ifndef VELNOR_CLI_PNG
    {"render", "--png", "out.png", "a"},
#endif
  };
  for (const auto& args : wrong)
  {
    const test::Result result = RunCli(dir, args);
    EXPECT_EQ(result.status, 2) << (args.empty() ? "(none)" : args[0]) << " " << args.size();
    EXPECT_NE(result.err.find("usage"), std::string::npos);
  }
}

} // namespace
} // namespace velnor

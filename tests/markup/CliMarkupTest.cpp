// velnor-cli strip and render, run as a program.

#include "tests/support/Environment.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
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
// Windows must not widen to CR LF. A terminal of 8-bit characters on Linux
// takes 80 to 9F hex for controls: those are escaped, unless --raw.
TEST(VelnorCliMarkup, ArgumentsAndOutputAreTheBytesGiven)
{
  const test::TempDir dir;
  const test::Result result =
    test::RunProgramInLocale("C", VELNOR_CLI, {"strip", "^bJ\xF6rg \x80"}, dir);
  EXPECT_EQ(result.status, 0) << result.err;
#ifdef _WIN32
  EXPECT_EQ(result.out, "J\xF6rg \x80\n");
#else
  EXPECT_EQ(result.out, "J\xF6rg \\x80\n");
  EXPECT_EQ(
      test::RunProgramInLocale("C", VELNOR_CLI, {"strip", "--raw", "^bJ\xF6rg \x80"}, dir).out,
      "J\xF6rg \x80\n");
#endif
}

// Nothing a terminal acts on reaches it, in a message or an output line:
// C1 controls are escaped, as UTF-8 characters and as bytes of none.
TEST(VelnorCliMarkup, NoC1ControlReachesTheTerminal)
{
  const test::TempDir dir;
  struct Case
  {
    const char* locale;
    std::vector<std::string> args;
    const char* out;
    const char* err; // a part of standard error
  } const cases[] = {
      {"C.UTF-8",
       {"strip", "\xC2\x9B"
                 "2J"},
       "",
       "\"\\xC2\\x9B\" (U+009B)"},
      {"C.UTF-8",
       {"strip", "a\xC2\x85"
                 "b"},
       "",
       "\"\\xC2\\x85\" (U+0085)"},
#ifndef _WIN32
      // Paths as Linux spells them: any bytes.
      {"C.UTF-8",
       {"name", "get",
        "/nowhere/\xC2\x9B"
        "2J.cfg"},
       "",
       "Cannot open /nowhere/\\xC2\\x9B2J.cfg"},
      {"C",
       {"name", "get",
        "/nowhere/\x9B"
        "2J\xE9.cfg"},
       "",
       "Cannot open /nowhere/\\x9B2J\xE9.cfg"},
      {"C.UTF-8",
       {"name", "get", "/nowhere/\xC3\xA9\xE2\x80\xBA.cfg"},
       "",
       "Cannot open /nowhere/\xC3\xA9\xE2\x80\xBA.cfg"},
      {"C",
       {"strip", "a\x9B"
                 "2J"},
       "a\\x9B2J\n",
       ""},
#endif
  };
  for (const Case& c : cases)
  {
    const test::Result result = test::RunProgramInLocale(c.locale, VELNOR_CLI, c.args, dir);
    EXPECT_EQ(result.out, c.out) << c.args.back();
    EXPECT_NE(result.err.find(c.err), std::string::npos) << c.args.back() << ": " << result.err;
  }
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
    // Quake III Arena's ^f is magenta; Urban Terror's ^8 orange.
    {{"render", "--q3", "^1R^f5"}, "R\t3\t255\t0\t0\n5\t10\t16711935\t0\t0\nback\t20480\n"},
    {{"render", "--game", "urt", "^8R"}, "R\t3\t2183136\t0\t0\nback\t20480\n"},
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

// Without a session's runtime folder, Qt would warn and make one of its own
// in the temporary folder, which stays: the image is drawn without either.
TEST(VelnorCliMarkup, RenderPngLeavesNothingBehindWithoutARuntimeFolder)
{
#ifndef VELNOR_CLI_PNG
  GTEST_SKIP() << "this velnor-cli is built without Qt, which draws the image";
#elif defined(_WIN32)
  GTEST_SKIP() << "Windows has no runtime folder of the session";
#else
  const test::TempDir dir;
  const std::filesystem::path temporary = dir.path() / "tmp";
  std::filesystem::create_directory(temporary);
  const std::optional<std::string> runtime = std::getenv("XDG_RUNTIME_DIR") != nullptr
                                                 ? std::optional(std::getenv("XDG_RUNTIME_DIR"))
                                                 : std::nullopt;
  const std::optional<std::string> tmpdir =
      std::getenv("TMPDIR") != nullptr ? std::optional(std::getenv("TMPDIR")) : std::nullopt;
  test::ChangeEnvironment("XDG_RUNTIME_DIR", std::nullopt);
  test::ChangeEnvironment("TMPDIR", temporary.string());
  const std::string png = (dir.path() / "preview.png").string();
  const test::Result result = RunCli(dir, {"render", "--png", png, "abc"});
  test::ChangeEnvironment("XDG_RUNTIME_DIR", runtime);
  test::ChangeEnvironment("TMPDIR", tmpdir);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
  EXPECT_TRUE(std::filesystem::exists(png));
#endif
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

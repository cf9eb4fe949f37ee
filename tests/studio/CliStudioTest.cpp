// velnor-cli gradient and favourites, run as a program.

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

// In the C locale, as a script runs it: game text goes in and out as its bytes.
test::Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args)
{
  // The fixed locale keeps the expected bytes, such as the lone \xE9 in the favourites rows,
  // independent of the locale set on the machine that runs the tests.
  return test::RunProgramInLocale("C", VELNOR_CLI, args, dir);
}

// One call and what it has to give. Standard output is compared whole. Standard error is compared
// only as far as err goes, so a row may stop in the middle of a long message, but an empty err
// demands that nothing at all is printed there.
struct Case
{
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err; // the start of standard error
};

// Runs one row and checks status, output and error text with EXPECT rather than ASSERT, so that
// one run reports every mismatch of the row and the rows after it still run.
void Expect(const test::TempDir& dir, const Case& c)
{
  const test::Result result = RunCli(dir, c.args);
  std::string call;
  // The joined arguments only label a failure. They are not quoted, so an argument with spaces
  // reads there like several.
  for (const std::string& arg : c.args)
  {
    call += arg + " ";
  }
  EXPECT_EQ(result.status, c.status) << call << result.err;
  EXPECT_EQ(result.out, c.out) << call;
  // substr stops at the end of the text, so a message shorter than expected fails the comparison
  // instead of throwing.
  EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << call;
  // The prefix check above passes for any text when err is empty. Without this branch an
  // unexpected warning would go unnoticed.
  if (c.err.empty())
  {
    EXPECT_EQ(result.err, "") << call;
  }
}

// Covers calls that succeed with status 0, among them one that also warns on standard error, and
// then a result that is printed although it is refused.
TEST(VelnorCliGradient, PrintsTheMarkupAndWithCheckWhatTheGameMakesOfIt)
{
  const test::TempDir dir;
  // A palette code such as ^1 takes 2 bytes, so ^1ab^4cd has 4 letters and 2 codes, the 8 bytes
  // that --check counts. A budget of 6 leaves 6 - 4 = 2 bytes, room for one code: a^4bcd. Serious
  // Sam's ^cRRGGBB takes 8 bytes for each code. The "--" ends the options, without which -abcd
  // would look like one.
  const Case cases[] = {
      {{"gradient", "--colours", "ff0000,0000ff", "abcd"}, 0, "^1ab^4cd\n", ""},
      {{"gradient", "--colours", "red,blue", "--budget", "6", "abcd"},
       0,
       "a^4bcd\n",
       "velnor-cli: The budget of 6 bytes takes 1 colour code: some letters show a neighbour's "
       "colour\n"},
      {{"gradient", "--game", "sam", "--colours", "FF0000,00ff00,0000ff", "Sam"},
       0,
       "^cFF0000S^c00FF00a^c0000FFm\n",
       ""},
      {{"gradient", "--colours", "ff0000,0000ff", "--check", "abcd"},
       0,
       "^1ab^4cd\n^1ab^4cd\n4 visible, 8 / 35 bytes\n",
       ""},
      {{"gradient", "--game", "et", "--colours", "red,blue", "--", "-abcd"},
       0,
       "^1-^Ja^Cb^Ec^4d\n",
       ""},
      {{"gradient", "--preset", "palette", "--budget", "field", "Velnor"},
       0,
       "^1V^2e^5ln^6o^7r\n",
       ""},
      {{"gradient", "--preset", "palette", "--black", "Velnor"}, 0, "^0V^1e^3l^4n^6o^7r\n", ""},
  };
  for (const Case& c : cases)
  {
    Expect(dir, c);
  }
  // A result the game would refuse: status 3, as check, and why, also without --check.
  const test::Result refused =
      RunCli(dir, {"gradient", "--colours", "red,blue", "--budget", "field", "a;b"});
  EXPECT_EQ(refused.status, 3);
  // Only the end is compared, so the check does not depend on where the colour codes fall before
  // the last letter. An output of fewer than two bytes would make substr throw, which fails the
  // test as well.
  EXPECT_EQ(refused.out.substr(refused.out.size() - 2), "b\n");
  EXPECT_NE(refused.err.find("velnor-cli: refused: "), std::string::npos) << refused.err;
}

// Status 2 stands for a command line that is wrong in itself, status 1 for a well-formed request
// that this name or budget cannot meet. Neither prints anything to standard output.
TEST(VelnorCliGradient, RefusesWhatItCannotDo)
{
  const test::TempDir dir;
  // The limits are tried from just outside. "abc" with one 2-byte code needs 5 bytes, one more
  // than the budget of 4; the 21-byte text misses its budget of 20 before any code is added; and
  // 256 is one more than the 255 bytes of Serious Sam, once as a budget and once as the length of
  // a name.
  const Case cases[] = {
      {{"gradient", "--colours", "red,blue", "--budget", "4", "abc"},
       1,
       "",
       "velnor-cli: No room for a colour code: the name has 3 bytes without them; the budget is "
       "4\n"},
      {{"gradient", "--colours", "red,blue", "--budget", "20", "Twenty-one bytes long"},
       1,
       "",
       "velnor-cli: No room for a colour code"},
      {{"gradient", "abc"}, 2, "", "velnor-cli: gradient needs --colours or --preset, one of them"},
      {{"gradient", "--colours", "red,blue", "--preset", "fire", "abc"},
       2,
       "",
       "velnor-cli: gradient needs --colours or --preset, one of them"},
      {{"gradient", "--colours", "red", "abc"},
       2,
       "",
       "velnor-cli: --colours takes two or three colours, separated by commas"},
      {{"gradient", "--colours", "red,green,blue,white", "abc"},
       2,
       "",
       "velnor-cli: --colours takes two or three colours"},
      {{"gradient", "--colours", "red,orange", "abc"},
       2,
       "",
       "velnor-cli: \"orange\" is no colour: rrggbb or a colour of the game's palette"},
      {{"gradient", "--game", "sam", "--colours", "red,ff0000", "abc"},
       2,
       "",
       "velnor-cli: \"red\" is no colour: rrggbb\n"},
      {{"gradient", "--game", "sam", "--preset", "palette", "abc"},
       2,
       "",
       "velnor-cli: Serious Sam has no palette of its own: choose --colours or another preset"},
      {{"gradient", "--preset", "sunset", "abc"},
       2,
       "",
       "velnor-cli: --preset takes rainbow, fire, ice or palette, not \"sunset\""},
      {{"gradient", "--game", "oa", "--preset", "fire", "--budget", "field", "abc"},
       2,
       "",
       "velnor-cli: the size of OpenArena's name field in bytes is not known: give --budget N"},
      {{"gradient", "--preset", "fire", "--budget", "-1", "abc"},
       2,
       "",
       "velnor-cli: --budget cannot be negative"},
      {{"gradient", "--game", "q4", "--preset", "fire", "abc"},
       2,
       "",
       "velnor-cli: --game takes q3a, q3ta, rtcw, oa, et, etl, urt, wop or sam, not \"q4\""},
      {{"gradient", "--preset", "fire"}, 2, "", "velnor-cli: gradient needs a TEXT"},
      {{"gradient", "--preset", "fire", "a", "b"}, 2, "", "velnor-cli: gradient takes one TEXT"},
      {{"gradient", "--preset"}, 2, "", "velnor-cli: --preset needs a value"},
      // More than any name of the game holds, refused before any work.
      {{"gradient", "--game", "et", "--preset", "fire", "--budget", "1000000", "abc"},
       2,
       "",
       "velnor-cli: A budget of 1000000 bytes is more than a name of Wolfenstein: Enemy "
       "Territory holds, 35\n"},
      {{"gradient", "--game", "sam", "--colours", "ff0000,0000ff", "--budget", "256", "abc"},
       2,
       "",
       "velnor-cli: A budget of 256 bytes is more than a name of Serious Sam holds, 255\n"},
      // Windows takes command lines of up to 32767 characters.
      {{"gradient", "--game", "et", "--preset", "fire", std::string(30000, 'x')},
       1,
       "",
       "velnor-cli: The name has 30000 bytes; a name of Wolfenstein: Enemy Territory holds at "
       "most 35\n"},
      {{"gradient", "--game", "sam", "--colours", "ff0000,0000ff", std::string(256, 'x')},
       1,
       "",
       "velnor-cli: The name has 256 bytes; a name of Serious Sam holds at most 255\n"},
  };
  for (const Case& c : cases)
  {
    Expect(dir, c);
  }
}

// The rows form one session on the same list, each starting from what the rows before it left. A
// row that is added, removed or moved changes the numbers expected further down.
TEST(VelnorCliFavourites, AddListAndRemoveBesideTheSettingsFile)
{
  const test::TempDir dir;
  // The test never creates this file. Its path only decides the folder in which Favourites.txt is
  // kept, and the first row shows that listing works before either exists.
  const std::string ini = (dir.path() / "Velnor.ini").string();
  // add prints the number of the entry, and adding ^1Sarge again prints its old number 0 instead
  // of storing it twice. After "remove 0" the others move up, sam from 1 to 0 and et from 2 to 1,
  // which is why the message for 5 speaks of 2 favourites. A tab in a name is listed as \t, so
  // that the two real tabs of a line still separate number, game and name.
  const Case cases[] = {
      {{"favourites", "list", "--ini", ini}, 0, "", ""},
      {{"favourites", "add", "--ini", ini, "^1Sarge"}, 0, "0\n", ""},
      {{"favourites", "add", "--ini", ini, "--game", "sam", "^cff0000\"Red\"\t\xE9"}, 0, "1\n", ""},
      {{"favourites", "add", "--ini", ini, "^1Sarge"}, 0, "0\n", ""},
      {{"favourites", "add", "--ini", ini, "--game", "et", "--", "--dash"}, 0, "2\n", ""},
      {{"favourites", "list", "--ini", ini},
       0,
       "0\tq3a\t^1Sarge\n1\tsam\t^cff0000\"Red\"\\t\xE9\n2\tet\t--dash\n",
       ""},
      {{"favourites", "remove", "--ini", ini, "0"}, 0, "", ""},
      {{"favourites", "remove", "--ini", ini, "5"},
       1,
       "",
       "velnor-cli: There is no favourite 5 (there are 2, counted from 0)\n"},
      {{"favourites", "list", "--ini", ini},
       0,
       "0\tsam\t^cff0000\"Red\"\\t\xE9\n1\tet\t--dash\n",
       ""},
      {{"favourites", "remove", "--ini", ini, "x"}, 2, "", "velnor-cli: N must be a whole number"},
      {{"favourites", "remove", "--ini", ini, "-1"}, 2, "", "velnor-cli: N counts from 0"},
      {{"favourites", "add", "--ini", ini}, 2, "", "velnor-cli: favourites add needs a NAME"},
      {{"favourites", "list", "--ini", ini, "extra"},
       2,
       "",
       "velnor-cli: favourites list takes no argument \"extra\""},
      {{"favourites", "rename"}, 2, "", "velnor-cli: favourites needs list, add or remove"},
      {{"favourites", "add", "--ini", ini, "--game", "xx", "a"},
       2,
       "",
       "velnor-cli: --game takes q3a"},
  };
  for (const Case& c : cases)
  {
    Expect(dir, c);
  }
  // The file holds no numbers, as they follow from the order of the lines. The comparison also
  // shows that the failed calls at the end of the table changed nothing.
  EXPECT_EQ(dir.Read("Favourites.txt"), "sam\t^cff0000\"Red\"\\t\xE9\net\t--dash\n");
}

// A line that cannot be read is reported with its number, counted from 1, but does not make the
// command fail.
TEST(VelnorCliFavourites, SaysWhichLinesItSkips)
{
  const test::TempDir dir;
  dir.Write("Favourites.txt", "q3a\tA\nno tab\n");
  const std::string ini = (dir.path() / "Velnor.ini").string();
  const test::Result result = RunCli(dir, {"favourites", "list", "--ini", ini});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "0\tq3a\tA\n");
  EXPECT_EQ(result.err, "velnor-cli: " + (dir.path() / "Favourites.txt").string() +
                            " line 2 skipped: no tab between the game and the name\n");
  // The line stays in the file when the list is written.
  EXPECT_EQ(RunCli(dir, {"favourites", "add", "--ini", ini, "B"}).status, 0);
  // Without --game the new name is stored under q3a. It goes to the end, after the unread line and
  // not straight after the last readable one.
  EXPECT_EQ(dir.Read("Favourites.txt"), "q3a\tA\nno tab\nq3a\tB\n");
}

} // namespace
} // namespace velnor

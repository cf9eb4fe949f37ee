/*
 * Checks a file read that is bounded in size and refuses anything but regular files, using real
 * files, links and a FIFO in a temporary folder.
 */
#include "settings/LimitedRead.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;
using test::TempDir;

struct ReadCase
{
  const char* name;
  const char* file;
  std::size_t limit;
  std::string bytes;
  bool complete;
  std::string problem;
};

TEST(ReadLimited, ReadsSmallRegularFilesOnlyAndNeverWaits)
{
  const TempDir dir;
  dir.Write("small", "12345");
  dir.Write("folder/inside", "x");
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  fs::create_symlink("small", dir.path() / "link");
  fs::create_symlink("loop", dir.path() / "loop");
  // The limit is inclusive: five bytes pass with 5 and fail with 4. A file that is too large gives
  // no bytes, not a cut-off part, and is told from a real error by complete being false while
  // problem stays empty.
  const ReadCase cases[] = {
    {"within the limit",   "small",   5, "12345", true,  ""},
    {"through a link",     "link",    9, "12345", true,  ""},
    {"larger than it",     "small",   4, "",      false, ""},
    {"empty limit",        "small",   0, "",      false, ""},
    {"missing",            "none",    9, "",      false, "No such file or directory"},
    {"link loop",          "loop",    9, "",      false, "Too many levels of symbolic links"},
    {"FIFO",               "fifo",    9, "",      false, "not a regular file"},
    {"folder",             "folder",  9, "",      false, "not a regular file"},
  };
  for (const ReadCase& c : cases)
  {
    const LimitedRead read = ReadLimited(dir.path() / c.file, c.limit);
    EXPECT_EQ(read.bytes, c.bytes) << c.name;
    EXPECT_EQ(read.complete, c.complete) << c.name;
    EXPECT_EQ(read.problem, c.problem) << c.name;
  }
}

} // namespace
} // namespace velnor

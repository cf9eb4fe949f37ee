// The system boundary: UTF-8 paths and the program's own directory.

#include "platform/Paths.h"
#include "platform/Program.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;

// "Spieler é€日": letters of three different ANSI code pages, so no single one holds them all.
const std::string WideName = "Spieler \xC3\xA9\xE2\x82\xAC\xE6\x97\xA5";

TEST(Paths, UnicodeNamesSurviveTheWayThroughTheFileSystem)
{
  const test::TempDir dir;
  const fs::path file = dir.path() / PathFromUtf8(WideName + ".plr");
  test::WriteBytes(file, "x");
  const fs::directory_entry entry = *fs::directory_iterator(dir.path());
  EXPECT_EQ(Utf8FromPath(entry.path().filename()), WideName + ".plr");
  EXPECT_EQ(Utf8FromPath(file), Utf8FromPath(dir.path()) + PathSeparator + WideName + ".plr");
  EXPECT_EQ(PathFromUtf8(Utf8FromPath(file)), file);
}

TEST(Program, ItsDirectoryHoldsTheRunningProgram)
{
  const std::string directory = ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), PathSeparator);
  EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(directory + VELNOR_TEST_PROGRAM)));
}

} // namespace
} // namespace velnor

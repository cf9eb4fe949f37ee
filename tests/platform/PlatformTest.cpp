// The system boundary: UTF-8 paths, C streams on them, the program's own directory.

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Program.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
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

TEST(Files, OpenFileTakesUnicodeNamesAndKeepsLineEndsAsTheyAre)
{
  const test::TempDir dir;
  const std::string path = Utf8FromPath(dir.path() / PathFromUtf8(WideName));
  const std::string bytes = "a\nb\r\nc\x1a" "d";
  std::FILE* out = OpenFile(path, "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
  EXPECT_EQ(std::fclose(out), 0);
  EXPECT_EQ(test::ReadBytes(PathFromUtf8(path)), bytes);

  std::FILE* in = OpenFile(path, "rb");
  ASSERT_NE(in, nullptr);
  std::string read(64, '\0');
  read.resize(std::fread(read.data(), 1, read.size(), in));
  std::fclose(in);
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(OpenFile(path + ".missing", "rb"), nullptr);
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

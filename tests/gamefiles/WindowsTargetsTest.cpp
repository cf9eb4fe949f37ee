// What Windows has of hostile targets: the read-only attribute, a folder where
// the file should be, a name outside every ANSI code page, and the replace of
// an existing file, which a plain rename cannot do there.

#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "gamefiles/SafeFile.h"
#include "platform/Paths.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velnor
{
namespace
{

const std::string Config = "bind x y\r\nseta name \"old\"\r\n";

TEST(WindowsTargets, TheReadOnlyAttributeIsRefusedAndLeavesTheFile)
{
  const test::TempDir dir;
  const std::string cfg = dir.Write("q3config.cfg", Config);
  ASSERT_TRUE(SetFileAttributesW(PathFromUtf8(cfg).c_str(), FILE_ATTRIBUTE_READONLY));

  GameFiles files;
  std::string name;
  ASSERT_TRUE(files.ReadConfigName(cfg, name));
  const IoError error = test::CatchIoError([&] { files.WriteConfigName(cfg, "new"); });
  EXPECT_EQ(error.kind(), IoError::Kind::ReadOnly);
  EXPECT_EQ(std::string(error.what()), "Cannot write " + cfg + ": the file is read-only");

  const test::Result cli = test::RunProgram(VELNOR_CLI, {"name", "set", cfg, "new"}, dir);
  EXPECT_EQ(cli.status, 1);
  EXPECT_EQ(cli.err, "velnor-cli: Cannot write " + cfg + ": the file is read-only\n");
  EXPECT_EQ(dir.Read("q3config.cfg"), Config);
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"q3config.cfg", "stderr.txt"}));
  SetFileAttributesW(PathFromUtf8(cfg).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsTargets, AFolderIsNoFileToReadOrReplace)
{
  const test::TempDir dir;
  dir.Write("q3config.cfg/inside", "x");
  const std::string folder = Utf8FromPath(dir.path() / "q3config.cfg");
  GameFiles files;
  std::string name;
  EXPECT_EQ(test::CatchIoError([&] { files.ReadConfigName(folder, name); }).kind(),
            IoError::Kind::NotRegularFile);
  EXPECT_EQ(test::CatchIoError([&] { ReplaceFileAtomically(folder, "x"); }).kind(),
            IoError::Kind::NotRegularFile);
  EXPECT_EQ(dir.Read("q3config.cfg/inside"), "x");
}

TEST(WindowsTargets, AnExistingFileIsReplacedUnderAnyName)
{
  const test::TempDir dir;
  // "Spieler é€日": no single ANSI code page holds all of it.
  const std::string cfg = dir.Write("Spieler \xC3\xA9\xE2\x82\xAC\xE6\x97\xA5/q3config.cfg", Config);
  const test::Result set = test::RunProgram(VELNOR_CLI, {"name", "set", cfg, "new", "--backup"}, dir);
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(test::RunProgram(VELNOR_CLI, {"name", "get", cfg}, dir).out, "new\n");
  EXPECT_EQ(test::ReadBytes(PathFromUtf8(cfg + "_Backup")), Config);
  EXPECT_EQ(test::ReadBytes(PathFromUtf8(cfg)), "bind x y\r\nseta name \"new\"\r\n");
}

} // namespace
} // namespace velnor

/*
 * Checks how GameFiles reads a player profile, what it remembers of it and how it writes the file
 * back under another name. Profile() builds the expected bytes, and the tests compare them with
 * the head, tail and size that GameFiles holds after a call or with the file on disk. A read can
 * accept, return false or throw, and each outcome leaves a different mix of old and new state. The
 * writing tests therefore read the same path first, with the same GameFiles object.
 */
#include "gamefiles/GameFiles.h"
#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace velnor
{
namespace
{

using test::Le32;

// A profile as the game writes it: "PLC4", the name, an empty team, a GUID
// and the appearance block.
const std::string Tail = Le32(0) + std::string(16, '\x5A') + std::string(32, '\x07');

// The length field counts the name's bytes without a terminator. Profile("Prior") is 4 + 4 + 5 +
// 52 = 65 bytes with the default tail.
std::string Profile(const std::string& name, const std::string& tail = Tail)
{
  return "PLC4" + Le32(static_cast<std::uint32_t>(name.size())) + name + tail;
}

std::string HeadOf(const GameFiles& files)
{
  // The explicit count of 8 is needed because the length field holds zero bytes, which would end a
  // C string early.
  return {reinterpret_cast<const char*>(files.PlayerHeader().data()), 8};
}

class ProfileTest : public ::testing::Test
{
protected:
  // Reads a first, accepted profile, so a test can see what a later read keeps.
  void ReadPrior()
  {
    std::string name;
    // A failed ASSERT here leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(files.ReadPlayerFile(dir.Write("prior.plr", Profile("Prior")), name));
  }

  test::TempDir dir;
  GameFiles files;
};

TEST_F(ProfileTest, ReadKeepsHeadAndTailByOutcome)
{
  enum Outcome
  {
    Accepted,
    Rejected,
    ShortRead
  };
  struct Case
  {
    const char* name;
    std::string bytes;
    Outcome outcome;
    // What the name argument must hold after the call; it is empty for refused and short files
    // too, so the old "left over" text never survives.
    const char* playerName;
    bool headOfThisFile; // else the prior profile's head stays
  };
  // Declared ahead of the table because two rows keep pointers into it through c_str().
  const std::string name255(255, 'n');
  // Nine bytes is the smallest accepted file, even with an empty name. A length of 256 is refused
  // when the bytes are there, but a length beyond the end of the file throws ShortRead even if it
  // is also above 255. The last two lengths have the top bit set, so they would turn negative in a
  // signed 32-bit integer.
  const Case cases[] = {
    {"real profile", Profile("^cff0000Sam"), Accepted, "^cff0000Sam", true},
    {"9 bytes, length 0", "PLC4" + Le32(0) + "T", Accepted, "", true},
    {"length 255", Profile(name255, "tail"), Accepted, name255.c_str(), true},
    {"length 255, no tail", Profile(name255, ""), Accepted, name255.c_str(), true},
    {"empty file", "", Rejected, "", false},
    {"8 bytes", "PLC4" + Le32(0), Rejected, "", false},
    {"length 256", "PLC4" + Le32(256) + std::string(300, 'x'), Rejected, "", true},
    {"length 20, 10 bytes", "PLC4" + Le32(20) + std::string(10, 'x'), ShortRead, "", true},
    {"length FFFFFFFF", "PLC4" + Le32(0xFFFFFFFF) + "abc", ShortRead, "", true},
    {"length 80000000", "PLC4" + Le32(0x80000000) + "abc", ShortRead, "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Runs for each row, so the state left by one case cannot pass for the prior profile in the
    // next.
    ReadPrior();
    const std::string path = dir.Write("case.plr", c.bytes);
    std::string name = "left over";
    if (c.outcome == ShortRead)
    {
      const IoError error = test::CatchIoError([&] { files.ReadPlayerFile(path, name); });
      EXPECT_EQ(error.kind(), IoError::Kind::ShortRead);
      EXPECT_EQ(error.code(), 100);
      EXPECT_EQ(error.path(), path);
    }
    else
    {
      EXPECT_EQ(files.ReadPlayerFile(path, name), c.outcome == Accepted);
    }
    EXPECT_EQ(name, c.playerName);
    // The size follows the new file even when it is refused or short, unlike the tail, which
    // changes only on acceptance.
    EXPECT_EQ(files.PlayerFileSize(), static_cast<std::int64_t>(c.bytes.size()));
    EXPECT_EQ(HeadOf(files), c.headOfThisFile ? c.bytes.substr(0, 8) : "PLC4" + Le32(5));
    // An accepted tail starts after the 8-byte head and the name. For the row with 255 bytes and
    // no tail the offset is 263, exactly the file size, where substr still gives an empty string.
    const std::string tail =
      c.outcome == Accepted ? c.bytes.substr(8 + std::string(c.playerName).size()) : Tail;
    EXPECT_EQ(files.PlayerTail(), tail);
    EXPECT_EQ(files.PlayerTailSize(), static_cast<std::int64_t>(tail.size()));
  }
}

TEST_F(ProfileTest, EmptyPathReturnsFalseAndChangesNothing)
{
  ReadPrior();
  std::string name = "left over";
  EXPECT_FALSE(files.ReadPlayerFile("", name));
  // The name is cleared even though nothing else changes.
  EXPECT_EQ(name, "");
  EXPECT_EQ(files.PlayerFileSize(), static_cast<std::int64_t>(Profile("Prior").size()));
  EXPECT_EQ(HeadOf(files), "PLC4" + Le32(5));
  EXPECT_EQ(files.PlayerTail(), Tail);
  // The profile group still belongs to the prior file.
  EXPECT_NO_THROW(files.CheckPlayerWritable((dir.path() / "prior.plr").string(), "x"));
}

TEST_F(ProfileTest, MissingFileRaisesTheSystemErrorAndKeepsTheState)
{
  ReadPrior();
  const std::string path = (dir.path() / "missing.plr").string();
  std::string name = "left over";
  const IoError error = test::CatchIoError([&] { files.ReadPlayerFile(path, name); });
  EXPECT_EQ(error.kind(), IoError::Kind::System);
  EXPECT_EQ(error.code(), ENOENT);
  EXPECT_EQ(std::string(error.what()), "Cannot open " + path + ": No such file or directory");
  EXPECT_EQ(name, "");
  EXPECT_EQ(HeadOf(files), "PLC4" + Le32(5));
  EXPECT_EQ(files.PlayerTail(), Tail);
}

TEST_F(ProfileTest, WriteChangesOnlyTheNameAndItsLength)
{
  const std::string name255(255, 'z');
  // The last name is built with a count of 3 so that its zero byte is kept; names are raw bytes
  // and must reach the file unaltered.
  for (const std::string& name : {std::string("Sam"), std::string("Sam++"), std::string(""),
                                  name255, std::string("\r\n\0", 3)})
  {
    SCOPED_TRACE(name);
    // Each round starts again from the same file, so a result cannot depend on the previous name.
    const std::string path = dir.Write("Player0.plr", Profile("Sam"));
    std::string read;
    ASSERT_TRUE(files.ReadPlayerFile(path, read));
    files.WritePlayerFile(path, name);
    EXPECT_EQ(dir.Read("Player0.plr"), Profile(name));
    // The head in memory must follow the write, not stay at the length that was read.
    EXPECT_EQ(HeadOf(files), "PLC4" + Le32(static_cast<std::uint32_t>(name.size())));
  }
}

TEST_F(ProfileTest, WritingTwiceAfterOneReadGivesTheSecondName)
{
  const std::string path = dir.Write("Player2.plr", Profile("first", "odd tail"));
  std::string name;
  ASSERT_TRUE(files.ReadPlayerFile(path, name));
  // The longer name comes first on purpose: the file grows to 27 bytes and must shrink back to 21,
  // with no leftover bytes at its end.
  files.WritePlayerFile(path, "second name");
  files.WritePlayerFile(path, "third");
  EXPECT_EQ(dir.Read("Player2.plr"), Profile("third", "odd tail"));
}

TEST_F(ProfileTest, NameOf256BytesIsRefusedBeforeTouchingTheDisk)
{
  const std::string path = dir.Write("Player0.plr", Profile("Sam"));
  std::string name;
  ASSERT_TRUE(files.ReadPlayerFile(path, name));
  const std::string tooLong(256, 'x');
  for (const auto& call : {std::function<void()>([&] { files.CheckPlayerWritable(path, tooLong); }),
                           std::function<void()>([&] { files.WritePlayerFile(path, tooLong); })})
  {
    const IoError error = test::CatchIoError(call);
    EXPECT_EQ(error.kind(), IoError::Kind::NameTooLong);
    EXPECT_EQ(error.code(), IoError::NameTooLongCode);
  }
  EXPECT_EQ(dir.Read("Player0.plr"), Profile("Sam"));
  // The directory listing shows that the refused write left no extra file behind.
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"Player0.plr"}));
  EXPECT_EQ(HeadOf(files), "PLC4" + Le32(3));
}

// Only writing needs write access. Root passes permission bits, so the first
// part proves the point only for other users; a running program's own file
// cannot be opened for writing by anyone (ETXTBSY), so the second proves it
// for root as well: the open succeeds, and the file is then refused for its
// size, or, small enough, its ELF head reads as a name length far above 255.
TEST_F(ProfileTest, ReadOnlyFilesCanBeRead)
{
  const std::string path = dir.Write("Player0.plr", Profile("Sam"));
  // Without further options this call replaces the whole mode, so the owner's write bit goes too.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                       std::filesystem::perms::group_read |
                                       std::filesystem::perms::others_read);
  std::string name;
  EXPECT_TRUE(files.ReadPlayerFile(path, name));
  EXPECT_EQ(name, "Sam");

  const std::string self = "/proc/self/exe";
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(self));
  if (size > ProfileSizeLimit.bytes)
  {
    EXPECT_EQ(test::CatchIoError([&] { files.ReadPlayerFile(self, name); }).kind(),
              IoError::Kind::TooLarge);
    // A refusal for size ends the test here, since the checks below apply only to a file small
    // enough to be read.
    return;
  }
  EXPECT_FALSE(files.ReadPlayerFile(self, name));
  EXPECT_EQ(files.PlayerFileSize(), size);
  // The literal is split because E is a hex digit and would otherwise be taken into the \x7F
  // escape.
  EXPECT_EQ(HeadOf(files).substr(0, 4), "\x7F" "ELF");
}

} // namespace
} // namespace velnor

// Every writer replaces its file atomically: a failure at any point leaves the
// old file byte for byte and no temporary file behind.

#include "gamefiles/SafeFile.h"

#include "gamefiles/CopyFileBlocks.h"
#include "gamefiles/FileLock.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace velnor
{
namespace
{

namespace fs = std::filesystem;
using test::Le32;

#ifndef _WIN32
mode_t ModeOf(const fs::path& path)
{
  struct stat status = {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status.st_mode & 07777;
}

// The value of the user's extended attribute, or "(none)".
std::string Attribute(const std::string& path, const char* name)
{
  char value[64];
  const ssize_t got = ::getxattr(path.c_str(), name, value, sizeof value);
  return got < 0 ? "(none)" : std::string(value, static_cast<std::size_t>(got));
}
#endif

TEST(ReplaceFileAtomically, WritesTheBytesAndLeavesNothingElse)
{
  test::TempDir dir;
  const std::string path = (dir.path() / "new.txt").string();
  const std::string big(300000, '\xA5');
  ReplaceFileAtomically(path, "first");
  EXPECT_EQ(dir.Read("new.txt"), "first");
  ReplaceFileAtomically(path, big);
  EXPECT_EQ(dir.Read("new.txt"), big);
  ReplaceFileAtomically(path, "");
  EXPECT_EQ(dir.Read("new.txt"), "");
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"new.txt"}));
}

TEST(ReplaceFileAtomically, NewFilesGetTheUsualModeAndOldFilesKeepTheirs)
{
#ifdef _WIN32
  GTEST_SKIP() << "permission bits as Linux has them";
#else
  test::TempDir dir;
  const mode_t mask = ::umask(022);
  ReplaceFileAtomically((dir.path() / "fresh").string(), "x");
  EXPECT_EQ(ModeOf(dir.path() / "fresh"), 0644u);
  for (const mode_t mode : {0600u, 0640u, 0755u, 0604u})
  {
    const std::string path = dir.Write("kept", "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ReplaceFileAtomically(path, "new");
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(dir.Read("kept"), "new");
  }
  ::umask(mask);
#endif
}

// Root may write a file of another owner; the replacement then keeps that
// owner, group and mode, as if the file had been written in place. (A file
// read-only to its owner root leaves alone: HostileTargetsTest.)
TEST(ReplaceFileAtomically, AProcessThatMayWriteAnotherOwnersFileKeepsItsOwner)
{
#ifdef _WIN32
  GTEST_SKIP() << "owners and permission bits as Linux has them";
#else
  if (::geteuid() != 0)
  {
    GTEST_SKIP() << "only root may write a read-only file of another owner";
  }
  test::TempDir dir;
  const std::string path = dir.Write("q3config.cfg", "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ReplaceFileAtomically(path, "new");
  struct stat status = {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Read("q3config.cfg"), "new");
#endif
}

// What a desktop or a backup tool keeps in a file's extended attributes (a
// tag, where it came from) stays with the file; a backup takes those of the
// file it copies, as it takes its mode.
TEST(ReplaceFileAtomically, ExtendedAttributesAreCarriedOver)
{
#ifdef _WIN32
  GTEST_SKIP() << "extended attributes as Linux has them";
#else
  test::TempDir dir;
  const std::string path = dir.Write("q3config.cfg", "old");
  const std::string backup = dir.Write("q3config.cfg_Backup", "older");
  if (::setxattr(path.c_str(), "user.velnor.tag", "mine", 4, 0) != 0)
  {
    GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
  }
  ASSERT_EQ(::setxattr(backup.c_str(), "user.velnor.old", "x", 1, 0), 0);
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(Attribute(path, "user.velnor.tag"), "mine");
  CopyFileBlocks(path, backup);
  EXPECT_EQ(Attribute(backup, "user.velnor.tag"), "mine");
  EXPECT_EQ(Attribute(backup, "user.velnor.old"), "(none)");
#endif
}

TEST(ReplaceFileAtomically, FollowsSymbolicLinksToTheirTarget)
{
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links are Linux's; Windows refuses a link at the target";
#else
  test::TempDir dir;
  dir.Write("real/Player0.plr", "old");
  fs::create_directory_symlink("real", dir.path() / "linkdir");
  fs::create_symlink("../real/Player0.plr", dir.path() / "real" / "hop");
  fs::create_symlink("real/hop", dir.path() / "Player0.plr");
  ReplaceFileAtomically((dir.path() / "Player0.plr").string(), "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "Player0.plr"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "real" / "hop"));
  EXPECT_EQ(dir.Read("real/Player0.plr"), "new");
  EXPECT_EQ(test::Entries(dir.path() / "real"), (std::set<std::string>{"Player0.plr", "hop"}));
#endif
}

TEST(ReplaceFileAtomically, SplitsHardLinks)
{
#ifdef _WIN32
  GTEST_SKIP() << "hard links as Linux has them";
#else
  test::TempDir dir;
  const std::string path = dir.Write("a", "old");
  fs::create_hard_link(path, dir.path() / "b");
  ReplaceFileAtomically(path, "new");
  EXPECT_EQ(dir.Read("a"), "new");
  EXPECT_EQ(dir.Read("b"), "old");
#endif
}

TEST(ReplaceFileAtomically, AMissingFolderRaisesTheSystemError)
{
  test::TempDir dir;
  const std::string path = (dir.path() / "no" / "file").string();
  const IoError error = test::CatchIoError([&] { ReplaceFileAtomically(path, "x"); });
  EXPECT_EQ(error.kind(), IoError::Kind::System);
  EXPECT_EQ(error.code(), ENOENT);
  EXPECT_EQ(std::string(error.what()), "Cannot write " + path + ": No such file or directory");
}

TEST(ReplaceFileAtomically, AWriterDroppedBeforeCommitLeavesTheTarget)
{
  test::TempDir dir;
  const std::string path = dir.Write("keep", "original");
  {
    AtomicFileWriter writer(path);
    writer.Write(std::string(200000, 'x'));
  }
  EXPECT_EQ(dir.Read("keep"), "original");
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"keep"}));
}

// Each writer, failing part-way: the new content is larger than the file
// size limit. A limit inside one write cuts it short (101, with the reason
// the write of the rest gives); a limit of 0 makes the first write fail with
// the system's EFBIG.
TEST(FailedWrite, LeavesTheOriginalByteForByte)
{
#ifdef _WIN32
  GTEST_SKIP() << "a file size limit of the process is Linux's";
#else
  const std::string filler(150000, 'f');
  struct Writer
  {
    const char* name;
    const char* file;
    std::string original;
    std::function<void(GameFiles&, const std::string&)> read;
    std::function<void(GameFiles&, const std::string&)> write;
  };
  const Writer writers[] = {
    {"profile", "Player0.plr", "PLC4" + Le32(3) + "Sam" + filler,
     [](GameFiles& f, const std::string& p) {
       std::string name;
       ASSERT_TRUE(f.ReadPlayerFile(p, name));
     },
     [](GameFiles& f, const std::string& p) { f.WritePlayerFile(p, "Serious Sam"); }},
    // A config the engine runs takes at most its command buffer, 128 KiB in OpenArena's.
    {"config", "q3config.cfg", "seta name \"a\"\n" + filler.substr(0, 120000) + "\n",
     [](GameFiles& f, const std::string& p) {
       std::string name;
       ASSERT_TRUE(f.ReadConfigName(p, name, Game::OpenArena));
     },
     [](GameFiles& f, const std::string& p) { f.WriteConfigName(p, "b"); }},
    {"controls", "controls0.ctl", "Button\n Name: ZARQ Talk x\n" + filler + "\n",
     [](GameFiles& f, const std::string& p) { ASSERT_TRUE(f.ReadControlsFile(p)); },
     [](GameFiles& f, const std::string& p) { f.WriteControlsFile(p); }},
    {"backup copy", "Player0.plr_Backup", "old backup",
     [](GameFiles&, const std::string&) {},
     [&](GameFiles&, const std::string& p) { CopyFileBlocks(p + ".source", p); }},
  };
  struct Limit
  {
    rlim_t bytes;
    IoError::Kind kind;
    int code;
  };
  for (const Limit limit : {Limit{100000, IoError::Kind::ShortWrite, 101},
                            Limit{0, IoError::Kind::System, EFBIG}})
  {
    for (const Writer& w : writers)
    {
      SCOPED_TRACE(std::string(w.name) + " with limit " + std::to_string(limit.bytes));
      test::TempDir dir;
      const std::string path = dir.Write(w.file, w.original);
      dir.Write(std::string(w.file) + ".source", filler + filler);
      GameFiles files;
      w.read(files, path);
      IoError error = test::CatchIoError([&] {
        test::FileSizeLimit limited(limit.bytes);
        w.write(files, path);
      });
      EXPECT_EQ(error.kind(), limit.kind);
      EXPECT_EQ(error.code(), limit.code);
      EXPECT_EQ(error.path(), path);
      // The message names the real cause, never a full disk.
      EXPECT_NE(std::string(error.what()).find("File too large"), std::string::npos)
        << error.what();
      EXPECT_EQ(dir.Read(w.file), w.original);
      EXPECT_EQ(test::Entries(dir.path()),
                (std::set<std::string>{w.file, std::string(w.file) + ".source"}));
      // The kept state survives the failure: the same write now succeeds.
      w.write(files, path);
      EXPECT_NE(dir.Read(w.file), w.original);
    }
  }
#endif
}

TEST(FailedWrite, MessagesNameTheFileAndTheCode)
{
  EXPECT_EQ(std::string(IoError::ShortWrite("/x/y.cfg").what()),
            "Cannot write /x/y.cfg: the file system took fewer bytes than given (error 101)");
  EXPECT_EQ(std::string(IoError::ShortWrite("/x/y.cfg", "File too large").what()),
            "Cannot write /x/y.cfg: the file system took fewer bytes than given: File too large "
            "(error 101)");
  EXPECT_EQ(std::string(IoError::ShortRead("/x/y.plr").what()),
            "Cannot read /x/y.plr: the file ends before the expected data (error 100)");
}

// A second change of a file waits while the first holds its lock; the first
// replaces the file, and the second then locks and reads what it wrote.
TEST(FileLock, ASecondChangeWaitsForTheFirstAndFindsWhatItWrote)
{
  test::TempDir dir;
  const std::string path = dir.Write("controls0.ctl", "first");
  std::optional<FileLock> first(std::in_place, path);
  std::atomic<bool> secondHolds = false;
  std::string secondRead;
  std::thread second([&] {
    const FileLock lock(path);
    secondHolds = true;
    secondRead = test::ReadBytes(path);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(secondHolds) << "the second change went ahead while the first held the lock";
  ReplaceFileAtomically(path, "second");
  first.reset();
  second.join();
  EXPECT_TRUE(secondHolds);
  EXPECT_EQ(secondRead, "second");
}

// A wait for the lock ends: after wait.idle without a new file at the path,
// however often the holder touches it, and after wait.total however often it
// is replaced meanwhile; a lock let go is taken.
TEST(FileLock, AWaitEndsWithoutProgressOrAfterItsTotal)
{
  enum class Holder
  {
    Touches,  // changes the file's time, never its content
    Replaces, // writes a new file again and again, holding the lock beside it
    LetsGo,   // releases the lock soon
  };
  struct Case
  {
    const char* name;
    LockOn on;
    Holder holder;
    const char* busy; // what the message says; nothing: the lock is taken
  } const cases[] = {
      {"the file touched", LockOn::TheFile, Holder::Touches, "without writing it"},
      {"the file beside touched", LockOn::LockFileBeside, Holder::Touches, "without writing it"},
      {"the file replaced again and again", LockOn::LockFileBeside, Holder::Replaces, "in all"},
      {"the lock let go", LockOn::TheFile, Holder::LetsGo, nullptr},
  };
  const LockWait shortWait{std::chrono::milliseconds(300), std::chrono::milliseconds(1500)};
  // The lock let go is waited for as long as a busy machine may take to let it go.
  const LockWait longWait{std::chrono::seconds(4), std::chrono::seconds(4)};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.Write("controls0.ctl", "held");
    std::atomic<bool> stop = false;
    std::atomic<bool> holderDone = false;
    std::atomic<bool> holding = false;
    std::thread holder(
        [&]
        {
          std::optional<FileLock> lock(std::in_place, path, c.on);
          holding = true;
          const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          for (int i = 0; !stop && std::chrono::steady_clock::now() < end; ++i)
          {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (c.holder == Holder::Touches)
            {
              fs::last_write_time(path, fs::file_time_type::clock::now());
            }
            else if (c.holder == Holder::Replaces)
            {
              ReplaceFileAtomically(path, "held " + std::to_string(i));
            }
            else if (i == 2)
            {
              lock.reset();
            }
          }
          holderDone = true;
        });
    while (!holding)
    {
      std::this_thread::yield();
    }
    std::optional<IoError> error;
    try
    {
      const FileLock waiting(path, c.on, c.busy == nullptr ? longWait : shortWait);
    }
    catch (const IoError& caught)
    {
      error = caught;
    }
    const bool holderWasDone = holderDone;
    stop = true;
    holder.join();
    if (c.busy == nullptr)
    {
      EXPECT_FALSE(error.has_value()) << error->what();
      continue;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(holderWasDone) << "the wait lasted as long as the holder";
    EXPECT_EQ(error->kind(), IoError::Kind::Busy);
    EXPECT_NE(std::string(error->what()).find(c.busy), std::string::npos) << error->what();
  }
}

TEST(CopyFileBlocks, CopiesEveryByteAcrossBlockEdges)
{
  test::TempDir dir;
  constexpr std::size_t block = CopyBlockSize;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, block - 1, block, block + 1,
                                 3 * block + 5000})
  {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
    {
      bytes[i] = static_cast<char>(i * 7 + 3);
    }
    const std::string source = dir.Write("Player0.plr", bytes);
    dir.Write("Player0.plr_Backup", "older backup that is longer than some copies");
    CopyFileBlocks(source, source + "_Backup");
    EXPECT_EQ(dir.Read("Player0.plr_Backup"), bytes) << size;
  }
}

TEST(CopyFileBlocks, AMissingSourceLeavesTheTarget)
{
  test::TempDir dir;
  const std::string target = dir.Write("x_Backup", "backup");
  const std::string source = (dir.path() / "x").string();
  const IoError error = test::CatchIoError([&] { CopyFileBlocks(source, target); });
  EXPECT_EQ(error.code(), ENOENT);
  EXPECT_EQ(error.path(), source);
  EXPECT_EQ(dir.Read("x_Backup"), "backup");
  EXPECT_EQ(test::Entries(dir.path()), (std::set<std::string>{"x_Backup"}));
}

} // namespace
} // namespace velnor

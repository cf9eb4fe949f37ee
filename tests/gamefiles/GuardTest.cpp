// A writer rebuilds its file from what the last read of its kind kept, so it
// must refuse to write anything but that file, read in full; the Holds
// questions answer as the writers would.

#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace velnor
{
namespace
{

using test::Le32;

// Runs reads and writes against one GameFiles object whose memory of the last read is under test,
// so the order of calls within a test matters. There are two good files of each kind, so that one
// can be read and the other written, plus targets that cannot be read in full.
class GuardTest : public ::testing::Test
{
protected:
  GuardTest()
  {
    // A profile is PLC4, a length, that many name bytes and a rest. short.plr and long.plr promise
    // 9 and 300 name bytes but only one follows, so their read cannot be complete.
    plrA = dir.Write("a.plr", "PLC4" + Le32(1) + "A" + "tail");
    plrB = dir.Write("b.plr", "PLC4" + Le32(1) + "B" + "tail");
    plrShort = dir.Write("short.plr", "PLC4" + Le32(9) + "x");
    plrLong = dir.Write("long.plr", "PLC4" + Le32(300) + "x");
    cfgA = dir.Write("a.cfg", "seta name \"A\"\n");
    cfgB = dir.Write("b.cfg", "name \"B\"\n");
    ctlA = dir.Write("a.ctl", "Button\n Name: ZARQ Talk a\n");
    ctlB = dir.Write("b.ctl", "Button\n Name: ZARQ Talk b\n");
    missing = (dir.path() / "missing").string();
    std::filesystem::create_directory(dir.path() / "folder");
    folder = (dir.path() / "folder").string();
  }

  // Swallows the IoError of a bad file so that the test can go on to see what state the failed
  // read left; an exception of another type still fails the test.
  void ReadPlr(const std::string& path)
  {
    std::string name;
    try
    {
      files.ReadPlayerFile(path, name);
    }
    catch (const IoError&)
    {
    }
  }
  void ReadCfg(const std::string& path)
  {
    std::string name;
    try
    {
      files.ReadConfigName(path, name);
    }
    catch (const IoError&)
    {
    }
  }
  void ReadCtl(const std::string& path)
  {
    try
    {
      files.ReadControlsFile(path);
    }
    catch (const IoError&)
    {
    }
  }

  // Checks the writer both ways: the check alone, then the write.
  void ExpectRefused(const std::function<void()>& check, const std::function<void()>& write,
                     const std::string& target)
  {
    const bool existed = std::filesystem::exists(target);
    const bool file = existed && !std::filesystem::is_directory(target);
    const std::string name = std::filesystem::path(target).filename().string();
    // Only a file has bytes to compare; the target may also be a folder, missing or an empty path.
    // The bare name is looked up in the temporary folder, so a file target must lie directly in
    // it.
    const std::string before = file ? dir.Read(name) : "";
    for (const auto& call : {check, write})
    {
      const IoError error = test::CatchIoError(call);
      EXPECT_EQ(error.kind(), IoError::Kind::NotLoaded);
      EXPECT_EQ(error.code(), IoError::NotLoadedCode);
      EXPECT_EQ(error.path(), target);
    }
    // A refused write must not create a missing target either.
    EXPECT_EQ(std::filesystem::exists(target), existed);
    if (file)
    {
      EXPECT_EQ(dir.Read(name), before);
    }
  }
  void ExpectPlrRefused(const std::string& target)
  {
    EXPECT_FALSE(files.HoldsProfile(target));
    ExpectRefused([&] { files.CheckPlayerWritable(target, "new"); },
                  [&] { files.WritePlayerFile(target, "new"); }, target);
  }
  void ExpectCfgRefused(const std::string& target)
  {
    EXPECT_FALSE(files.HoldsConfig(target));
    ExpectRefused([&] { files.CheckConfigWritable(target, "new"); },
                  [&] { files.WriteConfigName(target, "new"); }, target);
  }
  void ExpectCtlRefused(const std::string& target)
  {
    EXPECT_FALSE(files.HoldsControls(target));
    ExpectRefused([&] { files.CheckControlsWritable(target); },
                  [&] { files.WriteControlsFile(target); }, target);
  }

  test::TempDir dir;
  GameFiles files;
  std::string plrA, plrB, plrShort, plrLong, cfgA, cfgB, ctlA, ctlB, missing, folder;
};

TEST_F(GuardTest, ProfileWritesFollowOnlyACompleteReadOfTheSameFile)
{
  ExpectPlrRefused(plrA); // nothing read yet
  ExpectPlrRefused(missing);

  ReadPlr(plrA);
  ReadPlr(plrB);
  ExpectPlrRefused(plrA); // another profile in between

  // A failed read also ends the hold on b.plr, the last profile read in full, so neither the
  // failed file nor the earlier one may be written.
  for (const std::string& failed : {plrShort, plrLong, missing, folder})
  {
    SCOPED_TRACE(failed);
    ReadPlr(failed);
    ExpectPlrRefused(failed);
    ExpectPlrRefused(plrB);
  }

  ReadPlr(plrA);
  ExpectPlrRefused("");
  ReadPlr(""); // reads nothing and keeps the state
  // A write leaves the profile held, so one read serves several writes.
  files.WritePlayerFile(plrA, "first");
  files.WritePlayerFile(plrA, "second");
  // Two spellings of one path count as one.
  const std::string spelled = (dir.path() / "." / "folder" / ".." / "a.plr").string();
  EXPECT_TRUE(files.HoldsProfile(spelled));
  files.WritePlayerFile(spelled, "third");
  // The length follows the name, from 1 for "A" to 5 for "third", and the tail kept by the read is
  // still there after three writes.
  EXPECT_EQ(dir.Read("a.plr"), "PLC4" + Le32(5) + "third" + "tail");
}

// Config and controls share the kept lines, so reading one kind ends the hold on the other. The
// path alone is not enough: the kind of read has to match too.
TEST_F(GuardTest, LineWritesFollowOnlyACompleteReadOfTheSameFileAndKind)
{
  ExpectCfgRefused(cfgA);
  ExpectCtlRefused(ctlA);

  ReadCfg(cfgA);
  ExpectCtlRefused(cfgA); // read as config, not controls
  ReadCtl(ctlA);
  ExpectCfgRefused(cfgA); // the controls read replaced the kept lines
  ReadCfg(cfgB);
  ExpectCfgRefused(cfgA);
  ExpectCtlRefused(ctlA);

  // An empty path ends the hold here, whereas for a profile it leaves the hold in place.
  ReadCfg(cfgA);
  ReadCfg(""); // empties the kept lines
  ExpectCfgRefused(cfgA);
  ReadCtl(ctlA);
  ReadCtl("");
  ExpectCtlRefused(ctlA);

  for (const std::string& failed : {missing, folder})
  {
    ReadCfg(failed);
    ExpectCfgRefused(failed);
    ReadCtl(failed);
    ExpectCtlRefused(failed);
  }

  ReadCfg(cfgA);
  EXPECT_TRUE(files.HoldsConfig(cfgA));
  EXPECT_FALSE(files.HoldsControls(cfgA));
  files.WriteConfigName(cfgA, "one");
  files.WriteConfigName(cfgA, "two");
  // Only the quoted name changes; the seta before it and the bare line feed stay as they were
  // read.
  EXPECT_EQ(dir.Read("a.cfg"), "seta name \"two\"\n");
  ReadCtl(ctlA);
  EXPECT_TRUE(files.HoldsControls(ctlA));
  EXPECT_FALSE(files.HoldsConfig(ctlA));
  files.WriteControlsFile(ctlA);
  // The talk list stays usable after a write: one action was read and one is added, and both are
  // still listed after the second write.
  files.Talks().AddTalk("ZARQ Talk New", "None", "New");
  files.WriteControlsFile(ctlA);
  EXPECT_EQ(files.Talks().Count(), 2);
}

TEST_F(GuardTest, TheMessageSaysWhichFileWasReadLast)
{
  ReadPlr(plrA);
  // b.plr was not read here, so the message has to name both the refused target and the profile
  // that is held instead.
  const IoError error = test::CatchIoError([&] { files.WritePlayerFile(plrB, "x"); });
  EXPECT_EQ(std::string(error.what()),
            "Cannot write " + plrB + ": the profile read last is " + plrA +
              "; read this file before writing it");
}

} // namespace
} // namespace velnor

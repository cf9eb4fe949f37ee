// The files a game runs at start after its config, and the name they leave.

#include "gamefiles/StartFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velnor
{
namespace
{

using Notes = std::vector<std::string>;

// Each test gets a fresh fixture, and with it a temporary folder of its own. The member config
// ties the helpers together: Start sets it, or the test does so by hand for another game folder,
// and Later reads it. So Later is meaningful only once config names the file the StartName came
// from.
class StartFilesTest : public ::testing::Test
{
protected:
  // Writes the files below the game folder baseq3 and returns the name the
  // game starts with from q3config.cfg.
  StartName Start(const std::vector<std::pair<std::string, std::string>>& files,
                  Game game = Game::Quake3Arena)
  {
    for (const auto& [name, bytes] : files)
    {
      dir.Write("baseq3/" + name, bytes);
    }
    // This is set even when the list of files is empty, so a test may put its files in place
    // itself and call Start with none.
    config = (dir.path() / "baseq3" / "q3config.cfg").string();
    return EffectiveName(game, config);
  }

  // An empty string stands for "no finding", which lets a test compare both outcomes as plain
  // text.
  std::string Later(const StartName& start) const
  {
    const auto later = LaterSettingOf(start, config);
    return later ? later->text : "";
  }

  test::TempDir dir;
  std::string config;
};

// The config's own seta runs first and autoexec.cfg's second, so the last one stands. Lines count
// from 1 in the file that holds the setting, here 2 because cl_run comes before it.
TEST_F(StartFilesTest, AutoexecRunsAfterTheConfigAndWins)
{
  const StartName start = Start({{"q3config.cfg", "bind x y\nseta name \"Mine\"\n"},
                                 {"autoexec.cfg", "set cl_run 1\nseta name \"^1Other\"\n"}});
  EXPECT_EQ(start.name, "^1Other");
  EXPECT_EQ(Later(start),
            "autoexec.cfg (line 2) sets the name again at start: the game will start as \"^1Other\"");
  // The text names the file relative to the game folder, while path holds its full path.
  EXPECT_EQ(LaterSettingOf(start, config)->path, (dir.path() / "baseq3" / "autoexec.cfg").string());
  EXPECT_TRUE(start.run.notes.empty());
}

// A finding is due only when the setting that wins lies outside the config. In the third case
// autoexec.cfg runs q3config.cfg a second time, but the winning line is still the config's own.
TEST_F(StartFilesTest, TheConfigsOwnSettingNeedsNoFinding)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* startsAs;
  };
  const Case cases[] = {
    {"no autoexec.cfg", {{"q3config.cfg", "seta name \"Mine\"\n"}}, "Mine"},
    {"autoexec.cfg without a name", {{"q3config.cfg", "seta name \"Mine\"\n"}, {"autoexec.cfg", "bind a b\n"}},
     "Mine"},
    {"autoexec.cfg runs the config again",
     {{"q3config.cfg", "seta name \"Mine\"\n"}, {"autoexec.cfg", "exec q3config\n"}}, "Mine"},
    {"nothing sets it: the default", {{"q3config.cfg", "bind a b\n"}}, "UnnamedPlayer"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so an autoexec.cfg of an earlier case would still run in a case
    // that writes none.
    std::filesystem::remove_all(dir.path() / "baseq3");
    const StartName start = Start(c.files);
    EXPECT_EQ(start.name, c.startsAs);
    EXPECT_EQ(Later(start), "");
  }
}

TEST_F(StartFilesTest, ExecRunsAFileAtItsPlaceRelativeToTheGameFolder)
{
  const StartName start =
    Start({{"q3config.cfg", "seta name \"Mine\"\n"},
           {"autoexec.cfg", "exec sub/names\nseta name \"After\"\nexec /sub\\last.txt\n"},
           {"sub/names.cfg", "seta name \"Nested\"\n"},
           {"sub/last.txt", "\n\n  name \"^2Bare\"\n"}});
  // The bare name works: the config's seta made the setting.
  EXPECT_EQ(start.name, "^2Bare");
  EXPECT_EQ(Later(start),
            "sub/last.txt (line 3) sets the name again at start: the game will start as \"^2Bare\"");
}

TEST_F(StartFilesTest, LoopsMissingFilesRefusedNamesAndDepthAreNotedNotFatal)
{
  std::vector<std::pair<std::string, std::string>> files = {
    {"q3config.cfg", "seta name \"Mine\"\n"},
    {"autoexec.cfg", "exec a\nexec missing\nexec ../up\nexec d1\n"},
    {"a.cfg", "exec b\n"},
    {"b.cfg", "seta name \"B\"\nexec a\n"},
  };
  // The chain d1 to d9 has one file more than may run. d9.cfg exists, so the depth alone stops it,
  // and the name stays "8" from d8.cfg.
  for (int depth = 1; depth <= 9; ++depth)
  {
    files.push_back({"d" + std::to_string(depth) + ".cfg",
                     "seta name \"" + std::to_string(depth) + "\"\nexec d" +
                       std::to_string(depth + 1) + "\n"});
  }
  const StartName start = Start(files);
  EXPECT_EQ(start.name, "8");
  EXPECT_EQ(start.run.notes,
            (Notes{"b.cfg (line 2) runs a.cfg, which is running already: a loop, not followed",
                   "autoexec.cfg (line 2) runs missing.cfg, which does not exist",
                   "autoexec.cfg (line 3) runs ../up, which the game refuses: its name holds "
                   "\"..\" or \"::\"",
                   "d8.cfg (line 2) runs d9.cfg, more than 8 files deep: not followed"}));
}

TEST_F(StartFilesTest, TheEnginesExtensionRule)
{
  // id's engines look for the dot past the first byte only.
  const std::vector<std::pair<std::string, std::string>> files = {
    {"q3config.cfg", "exec .x\n"}, {".x", "seta name \"dot\"\n"}, {".x.cfg", "seta name \"cfg\"\n"}};
  // In ".x" the dot is the first byte, so Quake3Arena sees no extension and runs .x.cfg, while
  // OpenArena takes the name as complete and runs .x.
  EXPECT_EQ(Start(files, Game::Quake3Arena).name, "cfg");
  EXPECT_EQ(Start(files, Game::OpenArena).name, "dot");
}

TEST_F(StartFilesTest, AnOpenCommentHidesAutoexecOnlyWhereTheStartFilesShareARun)
{
  const std::vector<std::pair<std::string, std::string>> files = {
    {"q3config.cfg", "seta name \"Mine\"\n/* open\n"}, {"autoexec.cfg", "seta name \"Other\"\n"}};
  // With OpenArena the open comment ends with the config, so autoexec.cfg still sets Other. With
  // EtLegacy it runs on into autoexec.cfg and hides that line, which leaves Mine.
  EXPECT_EQ(Start(files, Game::OpenArena).name, "Other");
  EXPECT_EQ(Start(files, Game::EtLegacy).name, "Mine");
}

TEST_F(StartFilesTest, AProfilesConfigRunsTheAutoexecOfItsGameFolder)
{
  dir.Write("etmain/autoexec.cfg", "seta name \"^3Auto\"\n");
  const std::string profile =
    dir.Write("etmain/profiles/Player/etconfig.cfg", "seta name \"Mine\"\n");
  // Only the game decides here: the same path gives etmain for EnemyTerritory, which drops
  // profiles/Player, but the config's own folder for Quake3Arena. Looked for beside the config,
  // autoexec.cfg would not be found.
  EXPECT_EQ(GameFolderOf(Game::EnemyTerritory, profile), (dir.path() / "etmain").string());
  EXPECT_EQ(GameFolderOf(Game::Quake3Arena, profile),
            (dir.path() / "etmain" / "profiles" / "Player").string());
  const StartName start = EffectiveName(Game::EnemyTerritory, profile);
  EXPECT_EQ(start.name, "^3Auto");
  EXPECT_EQ(LaterSettingOf(start, profile)->text,
            "autoexec.cfg (line 1) sets the name again at start: the game will start as \"^3Auto\"");
}

TEST_F(StartFilesTest, UnsetAndResetInALaterFileAreFindingsToo)
{
  EXPECT_EQ(Later(Start({{"q3config.cfg", "seta name \"Mine\"\n"}, {"autoexec.cfg", "unset name\n"}},
                        Game::OpenArena)),
            "autoexec.cfg (line 1) unsets the name at start: the game will start as \"UnnamedPlayer\"");
  // A reset goes back to the value of the first seta, not to the last one or to UnnamedPlayer.
  // Both files are written anew, so the unset of the call above is gone.
  EXPECT_EQ(Later(Start({{"q3config.cfg", "seta name \"First\"\nseta name \"Mine\"\n"},
                         {"autoexec.cfg", "reset name\n"}})),
            "autoexec.cfg (line 1) resets the name at start: the game will start as \"First\"");
}

TEST_F(StartFilesTest, ACommentLeftOpenInAnExecdFileSwallowsTheLaterSetting)
{
  // World of Padman's config runs f0.cfg, whose comment is never closed: the
  // engine's buffer runs on inside it, over the config's own name line.
  for (const auto& [name, setting] :
       {std::pair<const char*, const char*>{"PadPlayer", "exec f0\nseta name \"Old\"\n"},
        {"Old", "seta name \"Old\"\nexec f0\n"}})
  {
    // The order of the two lines decides. With exec first, the comment swallows the seta and the
    // game's default PadPlayer is left; with seta first, Old is already set when the comment
    // opens.
    dir.Write("wop/wopconfig.cfg", setting);
    dir.Write("wop/f0.cfg", "/*\n");
    config = (dir.path() / "wop" / "wopconfig.cfg").string();
    const StartName start = EffectiveName(Game::WorldOfPadman, config);
    EXPECT_EQ(start.name, name);
    ASSERT_TRUE(start.run.openComment);
    EXPECT_EQ(start.run.openComment->file, "f0.cfg");
    EXPECT_EQ(start.run.openComment->line, 1u);
    EXPECT_EQ(start.run.notes, (Notes{"f0.cfg (line 1) opens a comment /* that is never closed: "
                                      "the engine skips everything it runs after it"}));
  }
}

TEST_F(StartFilesTest, AFileLargerThanTheCommandBufferIsSkippedWhole)
{
  // id's engine holds 16384 bytes; the file is read only that far and one byte more.
  const std::string big = "seta name \"Big\"\n" + std::string(20000, '\n');
  // big.cfg has 20016 bytes and is dropped whole, its name line included. small.cfg is longer
  // still, but its zero byte follows the 18 bytes of its first line, so only those count and they
  // fit. The length 19 must be given, or the string would end before the zero byte.
  const StartName start = Start({{"q3config.cfg", "seta name \"Mine\"\nexec big\nexec small\n"},
                                 {"big.cfg", big},
                                 {"small.cfg", std::string("seta name \"Small\"\n\0", 19) + big}});
  EXPECT_EQ(start.name, "Small") << "a zero byte ends a file before the buffer does";
  EXPECT_EQ(start.run.notes,
            (Notes{"big.cfg is larger than the engine's command buffer (16384 bytes, less what is "
                   "queued): the engine skips it whole",
                   "small.cfg holds a zero byte on line 2: the engine reads nothing of the file "
                   "from there on"}));
}

#ifndef _WIN32
// Opening a FIFO to read normally blocks until a writer comes, and none does here, so a plain open
// would hang the test instead of failing it.
TEST_F(StartFilesTest, AFifoIsNotedWithoutWaitingOnIt)
{
  dir.Write("baseq3/q3config.cfg", "seta name \"Mine\"\n");
  ASSERT_EQ(mkfifo((dir.path() / "baseq3" / "autoexec.cfg").c_str(), 0600), 0);
  const StartName start = Start({});
  EXPECT_EQ(start.name, "Mine");
  // This has to be an ASSERT, because the next check indexes the first note.
  ASSERT_EQ(start.run.notes.size(), 1u);
  EXPECT_NE(start.run.notes[0].find("At start the game runs autoexec.cfg, which cannot be read"),
            std::string::npos)
    << start.run.notes[0];
}
#endif

} // namespace
} // namespace velnor

// Save while another program has the file: the game of the file running (a
// copy of a harmless program renamed like the game, started by the test and
// ended by its process id), or another change of the file, made since the
// window read it or holding the file's lock. These tests run alone (SERIAL):
// another test's guard would see the game's program too.

#include <QPushButton>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "gamefiles/DemoTree.h"
#include "tests/app/window/WindowFixture.h"
#include "tests/support/FakeGameProcess.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

const std::string ControlsBytes =
    "Button\n Name: ZARQ Talk Hi\n Key1: H\n Key2: None\r\n Pressed:  say(\"Hi\");\r\n"
    " Released: ;\r\n";

std::string Config(const std::string& name)
{
  return "bind w \"+forward\"\r\nseta name \"" + name + "\"\r\n";
}

// How the test reaches the file it edits.
enum class Target
{
  SamPlayer,     // the Serious Sam page, player 1
  Q3Game,        // the Q3 Engine page, Quake III Arena
  FilesPageFile, // the Files page, the file by its name
};

struct SaveCase
{
  const char* name;
  std::string file; // below games/
  std::string bytes;
  Target target;
  std::string program; // the game's program the test runs, below games/: a
                       // game guards the files of its own install
  const char* title;   // the game the question names
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
  *out << c.name;
}

class GameGuardTest : public WindowTest, public ::testing::WithParamInterface<SaveCase>
{
protected:
  std::string Games(const std::string& relative) const
  {
    return (dir.path() / "games" / relative).string();
  }

  // Starts on the page of the target with its file loaded.
  void StartWithTargetLoaded(const SaveCase& c)
  {
    dir.Write("games/" + c.file, c.bytes);
    const int page = c.target == Target::SamPlayer ? 0 : c.target == Target::Q3Game ? 1 : 2;
    const std::string openPath = Games(fs::path(c.file).parent_path().string());
    WriteSettings("SamTSEPath=" + Games("sam/") + "\r\nQ3APath=" + Games("q3/") +
                  "\r\nLastOpenPath=" + openPath + "\r\nLastPage=" + std::to_string(page) +
                  "\r\n");
    FormVelnor& form = Start();
    switch (c.target)
    {
    case Target::SamPlayer:
      QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0),
                        Qt::LeftButton);
      break;
    case Target::Q3Game:
      QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0),
                        Qt::LeftButton);
      break;
    case Target::FilesPageFile:
    {
      const auto found =
          Find<FileList>(form, "ComboFiles")
              ->findItems(QString::fromStdString(fs::path(c.file).filename().string()),
                          Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      QTest::mouseClick(Find<FileList>(form, "ComboFiles")->viewport(), Qt::LeftButton, {},
                        Find<FileList>(form, "ComboFiles")->visualItemRect(found[0]).center());
      break;
    }
    }
    ASSERT_TRUE(prompts.errors.empty());
  }

  bool EditWaits() const
  {
    return window->Session().NameModified() || window->Session().ControlsModified();
  }

  void Save() { QTest::mouseClick(Find<QPushButton>(*window, "ButtonSave"), Qt::LeftButton); }
};

TEST_P(GameGuardTest, SaveAsksWhileTheGameRunsNoWritesNothingYesWrites)
{
  const SaveCase& c = GetParam();
  StartWithTargetLoaded(c);
  const std::string path = Games(c.file);
  const QString question = QString(c.title) +
                           " is running. It rewrites this file when it exits, so this change would "
                           "be lost. Save anyway?";
  fs::create_directories(fs::path(Games(c.program)).parent_path());
  FakeGameProcess game(dir, "games/" + c.program);
  gameProcesses.push_back(game.id());

  Type("X");
  const QString edited = Find<NameEdit>(*window, "EditName")->text();
  ASSERT_TRUE(EditWaits());
  prompts.ExpectQuestion(question, false);
  Save();
  EXPECT_EQ(prompts.questionsNoByDefault, std::vector<bool>{true});
  EXPECT_EQ(dir.Read("games/" + c.file), c.bytes);
  EXPECT_FALSE(fs::exists(path + "_Backup"));
  EXPECT_TRUE(EditWaits()) << "the edit still waits to be saved";
  EXPECT_EQ(Find<NameEdit>(*window, "EditName")->text(), edited);

  prompts.ExpectQuestion(question, true);
  Save();
  EXPECT_FALSE(EditWaits());
  EXPECT_EQ(dir.Read("games/" + c.file + "_Backup"), c.bytes);
  const std::string saved = dir.Read("games/" + c.file);
  EXPECT_NE(saved, c.bytes);

  // Once the game has ended, Save writes without asking.
  game.Stop();
  Type("Y");
  Save();
  EXPECT_EQ(prompts.questions.size(), 2u);
  EXPECT_FALSE(EditWaits());
  EXPECT_NE(dir.Read("games/" + c.file), saved);
  EXPECT_TRUE(prompts.errors.empty());
}

// Another program wrote the file after the window read it: a save would undo
// that change, so it is refused, the edit still waiting.
TEST_P(GameGuardTest, ASaveNeverUndoesAChangeMadeSinceTheRead)
{
  const SaveCase& c = GetParam();
  StartWithTargetLoaded(c);
  Type("X");
  const std::string changed = c.bytes + "\r\n";
  dir.Write("games/" + c.file, changed);
  Save();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("it changed since it was read"))
      << prompts.errors[0].toStdString();
  prompts.errors.clear();
  EXPECT_EQ(dir.Read("games/" + c.file), changed);
  EXPECT_FALSE(fs::exists(Games(c.file) + "_Backup"));
  EXPECT_TRUE(EditWaits());
}

// Another change holds the file's lock (here the test's): the save waits for
// it, writing nothing meanwhile, then checks, backs up and writes.
TEST_P(GameGuardTest, ASaveWaitsWhileAnotherChangeHoldsTheFile)
{
  const SaveCase& c = GetParam();
  StartWithTargetLoaded(c);
  Type("X");
  const int held = ::open(Games(c.file).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::string whileHeld;
  std::thread other(
      [&]
      {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        whileHeld = ReadBytes(Games(c.file));
        ::close(held);
      });
  Save();
  other.join();
  EXPECT_EQ(whileHeld, c.bytes);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_FALSE(EditWaits());
  EXPECT_EQ(dir.Read("games/" + c.file + "_Backup"), c.bytes);
  EXPECT_NE(dir.Read("games/" + c.file), c.bytes);
}

// The window's guard, like velnor-cli's, decides by the file a save lands in
// and counts a game only while it runs: a link on the Files page to the game's
// config is asked about, and no more once the game has exited, though its
// parent has not reaped it yet.
TEST_F(WindowTest, SaveThroughALinkAsksAboutTheGameUntilItHasExited)
{
  dir.Write("games/files/baseq3/q3config.cfg", Config("Ranger"));
  fs::create_symlink("baseq3/q3config.cfg", dir.path() / "games" / "files" / "my.cfg");
  WriteSettings("LastOpenPath=" + (dir.path() / "games" / "files").string() + "\r\nLastPage=2\r\n");
  FormVelnor& form = Start();
  const auto found = Find<FileList>(form, "ComboFiles")->findItems("my.cfg", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  QTest::mouseClick(Find<FileList>(form, "ComboFiles")->viewport(), Qt::LeftButton, {},
                    Find<FileList>(form, "ComboFiles")->visualItemRect(found[0]).center());
  FakeGameProcess game(dir, "games/files/ioquake3.x86_64");
  gameProcesses.push_back(game.id());

  Type("X");
  prompts.ExpectQuestion("Quake III Arena is running. It rewrites this file when it exits, so "
                         "this change would be lost. Save anyway?",
                         false);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(dir.Read("games/files/baseq3/q3config.cfg"), Config("Ranger"));

  game.EndWithoutReaping();
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_EQ(prompts.questions.size(), 1u) << "no question once the game has exited";
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(dir.Read("games/files/baseq3/q3config.cfg"), Config("RangerX"));
}

INSTANTIATE_TEST_SUITE_P(
    EverySavePath, GameGuardTest,
    ::testing::Values(SaveCase{"SamPage", "sam/Players/Player0.plr", DemoProfileBytes("Sam", 7),
                               Target::SamPlayer, "sam/Bin/SeriousSam.exe", "Serious Sam"},
                      SaveCase{"Q3EnginePage", "q3/baseq3/q3config.cfg", Config("Ranger"),
                               Target::Q3Game, "q3/quake3.exe", "Quake III Arena"},
                      SaveCase{"FilesPageProfile", "files/Players/Player3.plr",
                               DemoProfileBytes("Sam", 7), Target::FilesPageFile,
                               "files/Bin/SeriousSam.exe", "Serious Sam"},
                      SaveCase{"FilesPageControls", "files/Controls/Controls3.ctl", ControlsBytes,
                               Target::FilesPageFile, "files/Bin/SeriousSam.exe", "Serious Sam"},
                      SaveCase{"FilesPageConfig", "files/main/wolfconfig_mp.cfg", Config("BJ"),
                               Target::FilesPageFile, "files/WolfMP.exe",
                               "Return to Castle Wolfenstein"}),
    [](const ::testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace velnor::test

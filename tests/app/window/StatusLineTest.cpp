// What the line at the foot of the window says without a click: what a save
// wrote and where the backup went, why a picked file loads nothing, where the
// game folders are set when no game is found, and the address to copy when no
// mail program takes the link.

#include "app/widgets/StatusLine.h"

#include <QPushButton>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/NameEdit.h"
#include "gamefiles/DemoTree.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>
#include <string>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

// Drives the real window with clicks and keys and compares the whole text of its status line after
// each action. A test writes settings, and game or plain files where it needs them, then calls
// Start, acts through the helpers below and reads Status. Where a case table is run with a new
// window per row, the row ends with Close so that the next row's settings are written while no
// window is open. Questions the window would ask are answered through prompts, which has to be
// told the answer before the click that raises the question.
class StatusLineTest : public WindowTest
{
protected:
  QString Status() const { return Find<StatusLine>(*window, "LabelStatus")->Message(); }

  void ClickPlayer(int index)
  {
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioSamPlayer")->ItemButton(index),
                      Qt::LeftButton);
  }

  void Save() { QTest::mouseClick(Find<QPushButton>(*window, "ButtonSave"), Qt::LeftButton); }

  // Matches with regard to case, since the names tested differ from loadable ones in the case of
  // their extension.
  void ClickFile(const QString& name)
  {
    FileList* files = Find<FileList>(*window, "ComboFiles");
    const QList<QListWidgetItem*> found =
        files->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Guards found[0] below. A failure here leaves this helper, not the test that called it.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // Item rectangles are in the coordinates of the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
  }
};

TEST_F(StatusLineTest, ASaveSaysWhatItWroteAndWhereTheBackupWent)
{
  struct Case
  {
    const char* makeBackup;
    QString end;
    bool backupMade;
  } const cases[] = {
      {"1", " (backup: Player0.plr_Backup).", true},
      {"0", "; no backup (\"Make backup\" is off).", false},
  };
  for (const Case& entry : cases)
  {
    const DemoGamePaths games =
        WriteDemoSettings(0, std::string("MakeBackup=") + entry.makeBackup + "\r\n");
    const std::string players = games[GameLookup::FirstEncounter] + "Players";
    // A backup left from the row before would make the exists check below pass or fail for the
    // wrong save; removing a file that is not there is no error.
    fs::remove(players + "/Player0.plr_Backup");
    Start();
    ClickPlayer(0);
    // Without an edit the save would write nothing and report that instead.
    Type("X");
    Save();
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(Status(), "Saved Player0.plr in " + QString::fromStdString(players) + entry.end);
    EXPECT_EQ(fs::exists(players + "/Player0.plr_Backup"), entry.backupMade) << entry.makeBackup;
    Close();
  }
}

TEST_F(StatusLineTest, ASaveOfNameAndTalkNamesBothFiles)
{
  const DemoGamePaths games = WriteDemoSettings(0);
  Start();
  ClickPlayer(0);
  Type("X");
  // From here typing goes to the new talk action, so the name and the controls are both modified
  // when Save is clicked. The text is needed too: an action without one is refused on saving.
  QTest::mouseClick(Control<QAbstractButton>("ButtonTalkAdd"), Qt::LeftButton);
  Type("Hi");
  Save();
  EXPECT_TRUE(prompts.errors.empty());
  const QString folder = QString::fromStdString(games[GameLookup::FirstEncounter]);
  EXPECT_EQ(Status(), "Saved Player0.plr in " + folder +
                          "Players (backup: Player0.plr_Backup) and controls0.ctl in " + folder +
                          "Controls (backup: controls0.ctl_Backup).");
}

// The game will still change a name with warnings: the save says so.
TEST_F(StatusLineTest, ASaveOfANameWithWarningsSaysSo)
{
  const DemoGamePaths games = WriteDemoSettings(1);
  Start();
  QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioQ3Engine")->ItemButton(0),
                    Qt::LeftButton);
  const QString folder = QString::fromStdString(games[GameLookup::Quake3Arena]) + "baseq3";
  // The text added to "Me", and what the message says after the backup. Four spaces exceed the
  // limit of 3, so "^0    x" gives two warnings, and the one quoted is about the spaces although
  // ^0 stands before them. The last row, a name without warnings, shows that nothing of the
  // earlier ones is left in the line.
  struct Case
  {
    QString typed;
    QString said;
  } const cases[] = {
      {"^0", " With a warning: The server removes the black colours ^0"},
      {"^0    x", " With 2 warnings, the first: The server keeps at most 3 spaces in a row"},
      {"", ""},
  };
  for (const Case& c : cases)
  {
    Find<NameEdit>(*window, "EditName")->setFocus();
    // The typed name has to replace the one of the row before, not extend it.
    Find<NameEdit>(*window, "EditName")->selectAll();
    Type("Me" + c.typed);
    Save();
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(Status(),
              "Saved q3config.cfg in " + folder + " (backup: q3config.cfg_Backup)." + c.said);
  }
}

TEST_F(StatusLineTest, ASaveWithNothingToWriteSaysWhy)
{
  // Page 4 loads neither a player nor a game, which gives the first of the two reasons.
  WriteDemoSettings(4);
  Start();
  // Save is off while nothing is loaded; its key says why.
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Status(), "Nothing to save: pick a player, a game or a file first.");
  ChooseMenuPage(0);
  ClickPlayer(1);
  Save();
  EXPECT_EQ(Status(), "Nothing to save: nothing was changed since it was read.");
  Type("X");
  EXPECT_EQ(Status(), "Nothing to save: nothing was changed since it was read.")
      << "typing is no new action";
  // The X typed above is still unsaved, so choosing another player asks about Player1.plr first.
  prompts.ExpectSaveChanges("Player1.plr", SaveAnswer::Discard);
  ClickPlayer(0);
  EXPECT_EQ(Status(), "") << "another action clears the line";
}

TEST_F(StatusLineTest, AFileWhoseExtensionDiffersInCaseSaysWhyItLoadsNothing)
{
  const std::string files = (dir.path() / "files").string();
  // A real profile, so that its extension is what keeps it from loading and not its content.
  dir.Write("files/PLAYER9.PLR", DemoProfileBytes("Upper", 9));
  dir.Write("files/talk.Ctl", "");
  WriteSettings("LastOpenPath=" + files + "\r\nLastPage=2\r\n");
  Start();
  for (const QString name : {"PLAYER9.PLR", "talk.Ctl"})
  {
    ClickFile(name);
    EXPECT_EQ(Status(), name + " was not loaded: only the lower-case extensions .plr, .ctl and "
                               ".cfg are read.");
    // The click is explained but leaves the session empty; the check after the loop adds that no
    // error box was raised.
    EXPECT_EQ(window->Session().Kind(), NothingLoaded);
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(StatusLineTest, WithoutAGameItSaysWhereTheGameFoldersAreSet)
{
  // A folder that exists but holds no game. The slash at the end is part of the path the message
  // repeats.
  const std::string empty = (dir.path() / "empty").string() + "/";
  fs::create_directories(empty);
  // The message depends on the page and on which folders are set. On page 0 a Quake III path alone
  // counts as no Serious Sam, while a Serious Sam path without players is named in the message. On
  // page 1 both an unrelated path and an empty Quake III folder give the same text.
  struct Case
  {
    std::string settings;
    QString said;
  } const cases[] = {
      {"", "No game found: set the game folders on the Config page."},
      {"LastPage=0\r\nQ3APath=" + empty + "\r\n",
       "No Serious Sam found: set its folder on the Config page."},
      {"LastPage=0\r\nSamTFEPath=" + empty + "\r\n",
       "No player found in " + QString::fromStdString(empty) +
           ": check the Serious Sam folders on the Config page."},
      {"LastPage=1\r\nSamTFEPath=" + empty + "\r\n",
       "No Quake III engine game found: set the game folders on the Config page."},
      {"LastPage=1\r\nQ3APath=" + empty + "\r\n",
       "No Quake III engine game found: set the game folders on the Config page."},
  };
  for (const Case& entry : cases)
  {
    WriteSettings(entry.settings);
    Start();
    EXPECT_EQ(Status(), entry.said) << entry.settings;
    // The window writes its settings by the time it is closed, so the next row's must be written
    // after this.
    Close();
  }

  // A page picked by the user says it too; a page that needs no game says nothing.
  WriteSettings("");
  Start();
  ChooseMenuPage(0);
  EXPECT_EQ(Status(), "No Serious Sam found: set its folder on the Config page.");
  ChooseMenuPage(3);
  EXPECT_EQ(Status(), "");
  ChooseMenuPage(1);
  EXPECT_EQ(Status(), "No Quake III engine game found: set the game folders on the Config page.");
}

TEST_F(StatusLineTest, WithoutAMailProgramTheAddressIsShownToCopy)
{
  Start();
  ChooseMenuPage(4);
  // Takes the place of the call that opens the link and reports that it failed, so the test does
  // not depend on the mail program of the machine.
  Find<MailLabel>(*window, "EmailInfo")->Opener = [](const QUrl&) { return false; };
  QTest::mouseClick(Find<MailLabel>(*window, "EmailInfo"), Qt::LeftButton);
  EXPECT_EQ(Status(), "No mail program took the link: copy the address " +
                          Find<MailLabel>(*window, "EmailInfo")->Address());
  // The address is also left selected in the label, ready to be copied.
  EXPECT_EQ(Find<MailLabel>(*window, "EmailInfo")->selectedText(),
            Find<MailLabel>(*window, "EmailInfo")->Address());
}

} // namespace
} // namespace velnor::test

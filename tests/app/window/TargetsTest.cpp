// Listing, loading and saving the targets over game trees written by the test:
// the player and game lists, the typical edit read back by velnor-cli, the
// order of a save and what a save leaves alone when it cannot or need not write.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/CodePage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/ColourValue.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "gamefiles/DemoTree.h"
#include "markup/RecordingSurface.h"
#include "tests/app/window/WindowFixture.h"

#include <csignal>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

// A controls file with one ordinary button and one talk action.
const std::string ControlsBytes =
    "Button\n Name: TTRS Fire\n Key1: Left Control\n Key2: None\r\n Pressed:  ctl_bFire=1;\r\n"
    " Released: ctl_bFire=0;\r\n"
    "Button\n Name: ZARQ Talk Hi\n Key1: H\n Key2: None\r\n Pressed:  say(\"Hi\");\r\n"
    " Released: ;\r\n"
    "GlobalSensitivity 25\r\n";

// The name line must bring its own line end, and an empty one gives a config without a name. The
// lines around it let a comparison of the whole file show that a save changed the name and nothing
// else.
std::string ConfigBytes(const std::string& nameLine)
{
  return "bind w \"+forward\"\r\n" + nameLine + "seta cg_fov \"90\"\r\n";
}

// The second argument is the same for each profile, so two profiles differ by their name alone.
// That is what lets a test compare a saved file with Profile("SamX") byte for byte.
std::string Profile(const std::string& name)
{
  return DemoProfileBytes(name, 7);
}

// Every file below a folder with its inode and bytes: an atomic rewrite changes
// the inode even when it writes the same bytes.
using Files = std::map<std::string, std::pair<std::uintmax_t, std::string>>;

// Each test writes its game trees with Put, starts the window with StartOn, works the widgets, and
// compares bytes or whole Tree snapshots. The files must be there before StartOn, since the pages
// list what they find when the window starts.
class TargetsTest : public WindowTest
{
protected:
  /// A path below the folder of the game trees.
  std::string Games(const std::string& relative = "") const
  {
    // Without an argument the result still ends in a slash, ".../games/". The path is built as
    // text, so nothing has to exist there yet.
    return (dir.path() / "games").string() + "/" + relative;
  }

  std::string Put(const std::string& relative, const std::string& bytes)
  {
    return dir.Write("games/" + relative, bytes);
  }

  static std::string Bytes(const std::string& path) { return ReadBytes(path); }

  // Folders, FIFOs and devices are left out, so a snapshot never opens one of them. A link to a
  // regular file is followed and recorded with the inode and bytes of its target. A new empty
  // folder would not show up in a comparison.
  Files Tree() const
  {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "games"))
    {
      if (entry.is_regular_file())
      {
        struct stat status = {};
        ::stat(entry.path().c_str(), &status);
        files[entry.path().string()] = {status.st_ino, ReadBytes(entry.path())};
      }
    }
    return files;
  }

  /// Starts on the page with every game below games/ and the Files page in games/files.
  FormVelnor& StartOn(int page)
  {
    // Only the files folder is made here. The settings name a folder for each game whether or not
    // the test wrote one, and a game without its files is listed as missing.
    fs::create_directories(dir.path() / "games" / "files");
    WriteSettings("SamTSEPath=" + Games("first/") + "\r\nSamTFEPath=" + Games("second/") +
                  "\r\nQ3APath=" + Games("q3/") + "\r\nQ3TAPath=" + Games("ta/") + "\r\nRtCWPath=" +
                  Games("rtcw/") + "\r\nOAPath=" + Games("oa/") + "\r\nETPath=" + Games("et/") +
                  "\r\nETLPath=" + Games("etl/") + "\r\nUrTPath=" + Games("urt/") +
                  "\r\nWoPPath=" + Games("wop/") + "\r\nLastOpenPath=" + Games("files") +
                  "\r\nLastPage=" + std::to_string(page) + "\r\n");
    return Start();
  }

  // The index counts from 0 like the file names: ClickPlayer(2) picks Player2.plr, which the list
  // shows as "&3".
  void ClickPlayer(int index)
  {
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioSamPlayer")->ItemButton(index),
                      Qt::LeftButton);
  }

  // The index is the game's place in the list: 0 is Quake III Arena, 4 is Enemy Territory and 5 is
  // ET: Legacy.
  void ClickGame(int index)
  {
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioQ3Engine")->ItemButton(index),
                      Qt::LeftButton);
  }

  /// Picks the entry after the selected one of a drop-down with the keyboard.
  static void PickNext(QComboBox* list)
  {
    list->setFocus();
    // On a closed drop-down the Down key moves the choice by one without opening the list, and
    // does nothing on the last entry.
    QTest::keyClick(list, Qt::Key_Down);
  }

  /// Clicks the file of that name in the Files page's file list.
  void ClickFile(const QString& name)
  {
    // Letter case counts in this search, because the tests also use names such as PLAYER0.PLR that
    // must be found exactly as they are written on disk.
    FileList* files = Find<FileList>(*window, "ComboFiles");
    const QList<QListWidgetItem*> found =
        files->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // The click goes to a point in the viewport, so an entry scrolled out of view would be missed
    // without this.
    files->scrollToItem(found[0]);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
  }

  /// Opens a directory shown in the Files page's directory list by a double click.
  void OpenDirectory(const std::string& path)
  {
    DirectoryList* list = Find<DirectoryList>(*window, "ComboDirectory");
    for (int i = 0; i < list->count(); ++i)
    {
      // The comparison is on the full path as the list gives it, so callers pass it without a
      // trailing slash, as in Games("files/sub").
      if (list->EntryPath(i) == QString::fromStdString(path))
      {
        list->scrollToItem(list->item(i));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(i)).center());
        // The double click opens the folder and refills the list, so the loop must end here: its
        // index and count belong to the old entries.
        return;
      }
    }
    FAIL() << "no entry " << path;
  }

  // A disabled button ignores the click. Tests that want a save run while the button is off press
  // Ctrl+S instead.
  void Save() { QTest::mouseClick(Find<QPushButton>(*window, "ButtonSave"), Qt::LeftButton); }

  /// On the Serious Sam page with a player loaded: types after the name, then
  /// picks the first talk action and types after its text.
  void EditNameAndTalk(const QString& nameEnd, const QString& talkEnd)
  {
    // The name has to come first, since picking a talk action turns the box over to that action's
    // text. With "X" and "!" on the files used here, "Sam" becomes "SamX" and "Hi" becomes "Hi!".
    Type(nameEnd);
    PickNext(Find<PickList>(*window, "ComboTalkAction"));
    Type(talkEnd);
  }
};

TEST_F(TargetsTest, ThePlayerListShowsEachPositionByWhatItsProfileHolds)
{
  Put("first/Players/Player0.plr", Profile("^cff0000Red^r"));
  Put("first/Players/Player1.plr", Profile("Plain"));
  // A name of 256 bytes is one more than a profile may hold. The file exists but is rejected,
  // which the list marks with an exclamation mark, "&4 not found!", unlike the plain "&3 not
  // found" of a missing file.
  Put("first/Players/Player3.plr", Profile(std::string(256, 'x'))); // rejected by the reader
  // In a Serious Sam name ^a takes two characters and ^c takes six, so "80" and "00ff00" go with
  // their tags and "Six" and "th" join to "Sixth".
  Put("first/Players/Player5.plr", Profile("^a80Six^c00ff00th"));
  FormVelnor& form = StartOn(0);
  struct Item
  {
    QString text;
    bool active;
  } const expected[] = {
      {"&1 : Red", true},       {"&2 : Plain", true},    {"&3 not found", false},
      {"&4 not found!", false}, {"&5 not found", false}, {"&6 : Sixth", true},
      {"&7 not found", false},  {"&8 not found", false},
  };
  ASSERT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemCount(), 8);
  for (int i = 0; i < 8; ++i)
  {
    const Item& item = expected[i];
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(i), item.text) << i;
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemActive(i), item.active) << i;
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(i)->isEnabled(),
              item.active)
        << i;
  }
  // Missing and rejected profiles are told by the list alone. Filling it raises no error box.
  EXPECT_TRUE(prompts.errors.empty());

  ClickPlayer(3);
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), -1)
      << "a disabled item cannot be picked";
  ClickPlayer(0);
  // The box holds the name with its tags, while the list entry shows the same name stripped to
  // "Red".
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^cff0000Red^r");
}

// Every Quake III engine game of the table has its entry, by the table's title,
// with the name its config holds; a game whose config is not there cannot be
// picked. Enemy Territory's config lies in the profile the game starts with.
TEST_F(TargetsTest, TheGameListShowsEachGameByItsConfigStrippedAsQ3Codes)
{
  // A Quake III code is the caret and one character, so "^c" and "^7" go and "oolGuy" is left.
  // Read by the Serious Sam rules, ^c would have asked for six more characters.
  Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"^cool^7Guy\"\r\n"));
  // A config without a name still makes the game available: its entry is enabled and ends after
  // the dash.
  Put("rtcw/main/wolfconfig_mp.cfg", ConfigBytes("")); // no name line
  Put("oa/baseoa/q3config.cfg", ConfigBytes("seta name \"^1Open\"\r\n"));
  Put("et/etmain/profiles/defaultprofile.dat", "\"Me\"");
  Put("et/etmain/profiles/Me/etconfig.cfg", ConfigBytes("seta name \"^3Axis\"\r\n"));
  Put("wop/wop/wopconfig.cfg", ConfigBytes("seta name \"Padman\"\r\n"));
  FormVelnor& form = StartOn(1);
  struct Item
  {
    QString text;
    bool active;
  } const expected[] = {
      {"Quake III Arena - oolGuy", true},
      {"Quake III Team Arena", false},
      {"Return to Castle Wolfenstein - ", true},
      {"OpenArena - Open", true},
      {"Wolfenstein: Enemy Territory - Axis", true},
      {"ET: Legacy", false},
      {"Urban Terror", false},
      {"World of Padman - Padman", true},
  };
  // An assertion, since the loop below runs over the list's own count and would read past
  // expected[] if the list were longer.
  ASSERT_EQ(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemCount(),
            static_cast<int>(std::size(expected)));
  for (int g = 0; g < Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemCount(); ++g)
  {
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemText(g), expected[g].text) << g;
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(g)->isEnabled(),
              expected[g].active)
        << g;
  }
  ClickGame(0);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^cool^7Guy");
  ClickGame(4);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^3Axis");
  // Ties the position in the list to the game the session works with: entry 4 must load Enemy
  // Territory, not merely show its title.
  EXPECT_EQ(form.Session().TargetGame(), Game::EnemyTerritory);
  EXPECT_TRUE(prompts.errors.empty());
}

// A game with several profiles offers them, the one it starts with chosen and
// marked; another profile loads its config, the game's line shows its name,
// the label and the title name it, and Save writes there and keeps it chosen.
// A game with one profile shows no choice.
TEST_F(TargetsTest, SeveralProfilesAreOfferedAndTheChosenOneIsEditedAndStays)
{
  // The game starts with Second although First is listed before it, so a window that simply took
  // the first entry would fail the checks below.
  Put("et/etmain/profiles/defaultprofile.dat", "\"Second\"");
  const std::string first =
      Put("et/etmain/profiles/First/etconfig.cfg", ConfigBytes("seta name \"^1One\"\r\n"));
  // Without its two colour codes this reads "First", the same as the folder's name, so the list,
  // the label and the title can be expected with one spelling.
  Put("et/etmain/profiles/First/profile.dat", "\"^1Fir^7st\"");
  Put("et/etmain/profiles/Second/etconfig.cfg", ConfigBytes("seta name \"^2Two\"\r\n"));
  Put("etl/legacy/profiles/defaultprofile.dat", "\"Only\"");
  Put("etl/legacy/profiles/Only/etconfig.cfg", ConfigBytes("seta name \"Alone\"\r\n"));
  FormVelnor& form = StartOn(1);
  // Qt reports a focus widget only for the active window, and the Tab check further down depends
  // on it.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  PickList* profiles = Find<PickList>(form, "ComboQ3Profile");
  ActiveRadioGroup* games = Find<ActiveRadioGroup>(form, "RadioQ3Engine");
  const QString dash = QString::fromUtf8(" \u2014 ");

  ClickGame(4);
  ASSERT_TRUE(profiles->isVisible());
  EXPECT_EQ(Items(profiles), (QStringList{"First", "Second (the game starts with it)"}));
  EXPECT_EQ(profiles->Text(), "Second (the game starts with it)");
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^2Two");
  EXPECT_EQ(games->ItemText(4), "Wolfenstein: Enemy Territory - Two");
  // Tab goes from the games to the profiles.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), profiles);

  QTest::keyClick(profiles, Qt::Key_Up);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1One");
  // The game's line follows the profile being edited, not the one the game starts with: it changes
  // from Two to One.
  EXPECT_EQ(games->ItemText(4), "Wolfenstein: Enemy Territory - One") << "the profile chosen";
  EXPECT_EQ(Find<QLabel>(form, "LabelEditing")->text(),
            "Name in etconfig.cfg (Wolfenstein: Enemy Territory, profile First)");
  Find<NameEdit>(form, "EditName")->setFocus();
  // Selecting the text first makes the typed name replace "^1One" instead of being added to it.
  Find<NameEdit>(form, "EditName")->selectAll();
  Type("^3Three");
  // The mark for a waiting edit follows the file name directly, before the profile in brackets.
  EXPECT_EQ(form.windowTitle(), "etconfig.cfg* (profile First)" + dash + "Velnor v1.4");
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Bytes(first), ConfigBytes("seta name \"^3Three\"\r\n"));
  // The save reloads the page, and defaultprofile.dat still names Second. Falling back to it would
  // put the user on another file than the one just saved.
  EXPECT_EQ(profiles->Text(), "First") << "the profile just saved stays chosen";
  EXPECT_EQ(games->ItemText(4), "Wolfenstein: Enemy Territory - Three");
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^3Three");
  EXPECT_EQ(form.windowTitle(), "etconfig.cfg (profile First)" + dash + "Velnor v1.4");

  ClickGame(5);
  // ET: Legacy has a single profile here, so the drop-down shown for the previous game has to
  // disappear again.
  EXPECT_FALSE(profiles->isVisible());
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Alone");
}

// ET: Legacy's names are UTF-8: the box shows their characters, a typed one
// is saved as its UTF-8 bytes, and the preview and the strip count a sequence
// as one character.
TEST_F(TargetsTest, EtLegacysNamesAreUtf8FromTheFileToTheBoxAndBack)
{
  Put("etl/legacy/profiles/defaultprofile.dat", "\"Me\"");
  const std::string config =
      Put("etl/legacy/profiles/Me/etconfig.cfg", ConfigBytes("seta name \"^1J\xC3\xB6rg\"\r\n"));
  Put("et/etmain/profiles/defaultprofile.dat", "\"Me\"");
  // Both games get the same bytes, so any difference in what the box shows can only come from how
  // each game's names are decoded.
  Put("et/etmain/profiles/Me/etconfig.cfg", ConfigBytes("seta name \"^1J\xC3\xB6rg\"\r\n"));
  FormVelnor& form = StartOn(1);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  NameEdit* edit = Find<NameEdit>(form, "EditName");
  ClickGame(5);
  EXPECT_EQ(edit->text(), QString::fromUtf8("^1J\xC3\xB6rg"));
  // The bytes C3 B6 must arrive as one character, and ^1 must be gone: four letters in the strip
  // for a name of seven bytes in the file.
  EXPECT_EQ(Find<ColouredTextStrip>(form, "PanelShown")->Text(), QString::fromUtf8("J\xC3\xB6rg"));
  edit->setFocus();
  // Moves the cursor to the end without selecting, so the next character is added after "Jörg" and
  // replaces nothing.
  edit->end(false);
  // The character goes in as the text of a key event, because it lies outside the ASCII range that
  // QTest's key functions type. U+00E9 must reach the file as the two bytes C3 A9.
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(0xE9)),
                      Qt::NoModifier);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Bytes(config), ConfigBytes("seta name \"^1J\xC3\xB6rg\xC3\xA9\"\r\n"));

  // Enemy Territory's names are bytes of the code page.
  ClickGame(4);
  // The same file content must not be joined into "ö" here: decoded as UTF-8 it would look right
  // in the box and be wrong for this game.
  EXPECT_EQ(edit->text(), BytesToQString("^1J\xC3\xB6rg"));
}

// The palette offers as many colours as the chosen game has, each panel whole
// inside the grid.
TEST_F(TargetsTest, ThePaletteHasTheColoursOfTheChosenGame)
{
  Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"Q\"\r\n"));
  Put("oa/baseoa/q3config.cfg", ConfigBytes("seta name \"O\"\r\n"));
  // This config lies directly in etmain with no profiles folder beside it, and the game can still
  // be picked.
  Put("et/etmain/etconfig.cfg", ConfigBytes("seta name \"E\"\r\n"));
  FormVelnor& form = StartOn(1);
  struct Case
  {
    int game;
    int colours;
    // The tip of the last panel shows the highest code. Codes count up from the character 0, so 32
    // colours end at 48 + 31 = 79, the letter O, and 10 colours end at ^9.
    QString lastTip;
  } const cases[] = {
      {4, 32, "^O: "},
      {3, 9, "^8: "},
      {0, 10, "^9: "},
  };
  // The order makes the grid shrink from 32 panels to 9 and then grow to 10, so both taking panels
  // away and adding them are covered.
  for (const Case& c : cases)
  {
    ClickGame(c.game);
    // Lets Qt carry out the pending layout. Before that the panels may still have the geometry of
    // the previous game.
    QApplication::processEvents();
    // Stops the test when the count is wrong, because Panel(c.colours - 1) right after it relies
    // on that many panels being there.
    ASSERT_EQ(Find<PaletteGrid>(form, "GridQ3Color")->Count(), c.colours) << c.game;
    EXPECT_TRUE(Find<PaletteGrid>(form, "GridQ3Color")
                    ->Panel(c.colours - 1)
                    ->toolTip()
                    .startsWith(c.lastTip))
        << c.game;
    for (int i = 0; i < c.colours; ++i)
    {
      EXPECT_TRUE(Find<PaletteGrid>(form, "GridQ3Color")
                      ->rect()
                      .contains(Find<PaletteGrid>(form, "GridQ3Color")->Panel(i)->geometry()))
          << c.game << " " << i;
    }
  }
}

TEST_F(TargetsTest, TheTypicalEditBacksUpWritesAndListsTheNewName)
{
  const std::string old = Profile("Sam");
  // Both Encounters have a Player2.plr, with different names. Loading from the wrong one would
  // show "First" instead of "Sam".
  Put("first/Players/Player2.plr", Profile("First"));
  const std::string profile = Put("second/Players/Player2.plr", old);
  FormVelnor& form = StartOn(0);
  PickNext(Find<PickList>(form, "ComboSamGame"));
  ASSERT_EQ(Find<PickList>(form, "ComboSamGame")->Text(), "Second Encounter");
  ClickPlayer(2);
  ASSERT_EQ(Find<NameEdit>(form, "EditName")->text(), "Sam");
  Find<NameEdit>(form, "EditName")->setFocus();
  // The new text goes in front of the name, so the result, "^cff0000Red Sam", has its tag at the
  // start and the old name kept behind it.
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_Home);
  QTest::keyClicks(Find<NameEdit>(form, "EditName"), "^cff0000Red ");
  Save();

  EXPECT_TRUE(prompts.errors.empty());
  // The backup sits beside the file with "_Backup" added to the full name, extension included, and
  // holds the bytes from before the edit.
  EXPECT_EQ(Bytes(profile + "_Backup"), old);
  EXPECT_EQ(Bytes(profile), Profile("^cff0000Red Sam")) << "head and tail carried through";
  QProcess cli;
  // The file is read back by a separate program, so the check does not rest on what the window
  // remembers of the name it wrote.
  cli.start(VELNOR_CLI, {"name", "get", QString::fromStdString(profile)});
  ASSERT_TRUE(cli.waitForFinished());
  EXPECT_EQ(cli.exitCode(), 0);
  EXPECT_EQ(cli.readAllStandardOutput().toStdString(), "^cff0000Red Sam\n");

  // The list is filled again after the save, which shows the new name without its tag, while the
  // player stays picked and the box keeps the tagged name.
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(2), "&3 : Red Sam");
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), 2);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^cff0000Red Sam");
  EXPECT_FALSE(ShownModified(form));
  EXPECT_FALSE(form.Session().NameModified());
}

TEST_F(TargetsTest, SaveWritesEachFileAfterItsBackupTheProfileFirst)
{
  const std::string profile = Put("first/Players/Player2.plr", Profile("Sam"));
  const std::string controls = Put("first/Controls/controls2.ctl", ControlsBytes);
  FormVelnor& form = StartOn(0);
  ClickPlayer(2);
  EditNameAndTalk("X", "!");
  ASSERT_TRUE(form.Session().NameModified());
  ASSERT_TRUE(form.Session().ControlsModified());
  Save();

  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Bytes(profile + "_Backup"), Profile("Sam"));
  EXPECT_EQ(Bytes(profile), Profile("SamX"));
  EXPECT_EQ(Bytes(controls + "_Backup"), ControlsBytes);
  // A talk action's text stands in two places of the controls file, the block's name and the say
  // command, and the save has to change both.
  EXPECT_NE(Bytes(controls).find(" Name: ZARQ Talk Hi!\n"), std::string::npos) << Bytes(controls);
  EXPECT_NE(Bytes(controls).find("say(\"Hi!\");"), std::string::npos) << Bytes(controls);
  const std::string order[] = {profile + "_Backup", profile, controls + "_Backup", controls};
  for (std::size_t i = 1; i < std::size(order); ++i)
  {
    // Less or equal, because writes that follow each other closely can get the same time stamp.
    // Each pair is a file and the one that must be written after it.
    EXPECT_LE(fs::last_write_time(order[i - 1]), fs::last_write_time(order[i])) << order[i];
  }
  EXPECT_FALSE(form.Session().NameModified());
  EXPECT_FALSE(form.Session().ControlsModified());
}

TEST_F(TargetsTest, AFailingBackupStopsTheSaveBeforeItsTargetAndTheUserCanSaveAgain)
{
  // A folder where the backup copy should go is refused, and so is a link,
  // which a backup never writes through. Both files and both backups are
  // checked before either file is written, so nothing is written at all.
  for (const char* blocked :
       {"first/Players/Player2.plr_Backup", "first/Controls/controls2.ctl_Backup"})
  {
    SCOPED_TRACE(blocked);
    // Each round starts from a fresh tree, since the round before it ended with a successful save
    // and left backups behind.
    fs::remove_all(dir.path() / "games");
    prompts.errors.clear();
    const std::string profile = Put("first/Players/Player2.plr", Profile("Sam"));
    const std::string controls = Put("first/Controls/controls2.ctl", ControlsBytes);
    // Makes a folder at the very path the backup file would take, which is the first of the two
    // obstacles.
    fs::create_directories(Games(blocked));
    const std::string other = Put("other.txt", "not to be overwritten");
    FormVelnor& form = StartOn(0);
    ClickPlayer(2);
    EditNameAndTalk("X", "!");
    // Each entry names what sits at the backup path during that pass. The folder is there at
    // first, and the end of the pass swaps it for a link, so the order of the two words must
    // match.
    for (const char* kind : {"a directory", "a symbolic link"})
    {
      // Taken anew in each pass: the link put there after the first one counts as a file in the
      // snapshot, so an older snapshot would differ without any save.
      const Files before = Tree();
      Save();
      ASSERT_EQ(prompts.errors.size(), 1u);
      EXPECT_TRUE(prompts.errors[0].contains(QString::fromStdString(Games(blocked)) +
                                             ": not a regular file but " + kind))
          << prompts.errors[0].toStdString();
      EXPECT_EQ(Tree(), before) << "nothing written at all";
      // The refused save must keep both edits marked as waiting, otherwise the save after the
      // obstacle is gone would have nothing to write.
      EXPECT_TRUE(form.Session().NameModified());
      EXPECT_TRUE(form.Session().ControlsModified());
      prompts.errors.clear();
      fs::remove(Games(blocked));
      fs::create_symlink(other, Games(blocked));
    }
    // Had the backup been written through the link, this file would now hold a copy of the profile
    // or the controls.
    EXPECT_EQ(Bytes(other), "not to be overwritten");

    // The second pass put the link back, so it has to go before the save that is expected to work.
    fs::remove(Games(blocked));
    Save();
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(Bytes(profile + "_Backup"), Profile("Sam"));
    EXPECT_EQ(Bytes(profile), Profile("SamX"));
    EXPECT_EQ(Bytes(controls + "_Backup"), ControlsBytes);
    EXPECT_NE(Bytes(controls).find("say(\"Hi!\");"), std::string::npos);
    EXPECT_FALSE(form.Session().NameModified());
    EXPECT_FALSE(form.Session().ControlsModified());
    Close();
  }
}

// The backup takes the mode of the file it copies, not that of the backup it
// replaces; one that another user owns is refused before anything is written.
TEST_F(TargetsTest, ABackupIsNeverMoreOpenThanItsFile)
{
  const std::string profile = Put("first/Players/Player2.plr", Profile("Sam"));
  const std::string backup = Put("first/Players/Player2.plr_Backup", "older backup");
  // The modes are set explicitly because those of a new file depend on the umask. The old backup
  // is open to everyone and the profile to its owner only, so keeping the old backup's mode would
  // expose the profile's bytes.
  ASSERT_EQ(::chmod(profile.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(backup.c_str(), 0666), 0);
  FormVelnor& form = StartOn(0);
  ClickPlayer(2);
  Type("X");
  Save();
  EXPECT_TRUE(prompts.errors.empty());
  struct stat status = {};
  ASSERT_EQ(::stat(backup.c_str(), &status), 0);
  // The mask removes the file type from st_mode and leaves the permission bits together with the
  // set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(Bytes(backup), Profile("Sam"));

  if (::geteuid() != 0)
  {
    return; // only root can give the backup to another user
  }
  // The save above has just replaced the backup, so this gives away the new one. The edit that
  // follows is needed because a save with nothing changed would not touch the backup at all.
  ASSERT_EQ(::chown(backup.c_str(), 65534, 65534), 0);
  Type("Y");
  const Files before = Tree();
  Save();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(
      prompts.errors[0].contains(QString::fromStdString(backup) + ": it belongs to user 65534"))
      << prompts.errors[0].toStdString();
  EXPECT_EQ(Tree(), before) << "nothing written at all";
  EXPECT_TRUE(form.Session().NameModified());
}

TEST_F(TargetsTest, SaveWithNothingChangedWritesNothingYetClearsTheBoxFlagAndReloads)
{
  Put("first/Players/Player0.plr", Profile("Sam"));
  Put("first/Controls/controls0.ctl", ControlsBytes);
  FormVelnor& form = StartOn(0);
  // No player selected: nothing to save, so the box takes no typing and Save
  // is off; its key still runs it, to say so.
  EXPECT_TRUE(Find<NameEdit>(form, "EditName")->isReadOnly());
  EXPECT_FALSE(Find<QPushButton>(form, "ButtonSave")->isEnabled());
  Type("typed");
  ASSERT_FALSE(form.Session().NameModified());
  Put("first/Players/Player0.plr", Profile("Changed")); // behind the window's back
  // Taken after the file was changed from outside, so that change is not mistaken for a write by
  // the window.
  const Files before = Tree();
  // The key is used because the button is off. Nothing is written, yet the page is read again,
  // which is how the name "Changed" gets into the list.
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Tree(), before);
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(0), "&1 : Changed")
      << "the page was reloaded";

  ClickPlayer(0);
  ASSERT_EQ(Find<NameEdit>(form, "EditName")->text(), "Changed");
  Save();
  // The snapshot compares inodes too, so even a rewrite with the same bytes would be noticed.
  EXPECT_EQ(Tree(), before) << "a loaded player is not written unedited";
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(TargetsTest, TheOtherEncounterWithoutTheSelectedProfileReportsItAndLeavesNothingToSave)
{
  // The two Encounters share no position: the first has only Player2.plr and the second only
  // Player0.plr, so switching with position 2 picked must fail to load.
  Put("first/Players/Player2.plr", Profile("Third"));
  Put("second/Players/Player0.plr", Profile("Only"));
  FormVelnor& form = StartOn(0);
  ClickPlayer(2);
  Type("X");
  ASSERT_TRUE(form.Session().NameModified());
  // The other Encounter would drop the edit: Cancel keeps both.
  prompts.ExpectSaveChanges("Player2.plr", SaveAnswer::Cancel);
  // Cancel puts the drop-down back on First Encounter, which is why the same key press can be used
  // again below to reach the second one.
  PickNext(Find<PickList>(form, "ComboSamGame"));
  EXPECT_EQ(Find<PickList>(form, "ComboSamGame")->Text(), "First Encounter");
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "ThirdX");
  EXPECT_TRUE(form.Session().NameModified());
  prompts.ExpectSaveChanges("Player2.plr", SaveAnswer::Discard);
  PickNext(Find<PickList>(form, "ComboSamGame"));

  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("Player2.plr")) << prompts.errors[0].toStdString();
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), 2)
      << "the position is kept";
  // The position stays picked even though its entry is now inactive, so index and availability
  // have to be read separately.
  EXPECT_FALSE(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemActive(2));
  EXPECT_FALSE(form.Session().NameModified()) << "a failed load leaves nothing to save";

  EXPECT_FALSE(Find<QPushButton>(form, "ButtonSave")->isEnabled());
  const Files before = Tree();
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Tree(), before);
  // A session that had kept the dropped edit could have created the missing profile in the second
  // Encounter's folder.
  EXPECT_FALSE(fs::exists(Games("second/Players/Player2.plr")));
  // The reload after Save restores the selection and reports the same file.
  ASSERT_EQ(prompts.errors.size(), 2u);
  EXPECT_TRUE(prompts.errors[1].contains("Player2.plr")) << prompts.errors[1].toStdString();
}

// A file of another extension loads nothing: the file edited stays edited and
// picked, and Save writes it.
TEST_F(TargetsTest, AFileOfAnotherExtensionLoadsNothingAndKeepsTheEdit)
{
  const std::string config = Put("files/a.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  Put("files/notes.txt", "seta name \"Me\"\r\n");
  Put("files/PLAYER0.PLR", Profile("Upper")); // listed, as masks ignore case, but no ".plr"
  FormVelnor& form = StartOn(2);
  Find<FilterList>(form, "ComboFilter")->setFocus();
  // The End key picks the last filter, which lists files of every extension. Otherwise notes.txt
  // could not be clicked.
  QTest::keyClick(Find<FilterList>(form, "ComboFilter"), Qt::Key_End);
  ASSERT_EQ(Find<FilterList>(form, "ComboFilter")->Mask(), "*.*");
  struct Case
  {
    const char* other;
    // The name expected after typing one more X. The first round saves "MeX", so the second one
    // starts from that and reaches "MeXX".
    QString name;
  } const cases[] = {{"notes.txt", "MeX"}, {"PLAYER0.PLR", "MeXX"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.other);
    ClickFile("a.cfg");
    ASSERT_EQ(form.Session().Kind(), ConfigFile);
    Type("X");
    ASSERT_TRUE(form.Session().NameModified());

    ClickFile(c.other);
    EXPECT_EQ(form.Session().Kind(), ConfigFile);
    EXPECT_TRUE(form.Session().NameModified());
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), c.name);
    EXPECT_EQ(Find<FileList>(form, "ComboFiles")->FileName().toStdString(), config)
        << "the file edited stays picked";
    // The refusal is told in the status line. No error box appears, as the empty list at the end
    // of the test confirms.
    EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")->Message().contains("was not loaded"));
    Save();
    EXPECT_EQ(Bytes(config), ConfigBytes("seta name \"" + c.name.toStdString() + "\"\r\n"));
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(TargetsTest, ALoadOnTheFilesPageLeavesNothingToSave)
{
  Put("first/Players/Player0.plr", Profile("Sam"));
  Put("first/Controls/controls0.ctl", ControlsBytes);
  Put("files/controls1.ctl", ControlsBytes);
  Put("files/Player1.plr", Profile("One"));
  Put("files/b.cfg", ConfigBytes("name \"Bee\"\r\n"));
  FormVelnor& form = StartOn(0);
  struct Case
  {
    QString file;
    SessionKind target;
  } const cases[] = {
      {"controls1.ctl", ControlsFile},
      {"Player1.plr", ProfileFile},
      {"b.cfg", ConfigFile},
  };
  // Each round first makes an edit to both the profile and the controls file, then loads a file of
  // another kind over it, so a flag left from the old target would show for each kind.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file.toStdString());
    ChooseMenuPage(0);
    ClickPlayer(0);
    EditNameAndTalk("X", "!");
    ASSERT_TRUE(form.Session().NameModified());
    ASSERT_TRUE(form.Session().ControlsModified());

    ChooseMenuPage(2);
    // Two files wait here, so the question names both, joined by "and". The answer is set before
    // the click that makes the window ask.
    prompts.ExpectSaveChanges("Player0.plr and controls0.ctl", SaveAnswer::Discard);
    ClickFile(c.file);
    EXPECT_EQ(form.Session().Kind(), c.target);
    EXPECT_FALSE(form.Session().NameModified());
    EXPECT_FALSE(form.Session().ControlsModified());
    // Taken after the load. Save then has to leave each file alone, the discarded profile and
    // controls as well as the file just loaded.
    const Files before = Tree();
    Save();
    EXPECT_EQ(Tree(), before);
  }
  EXPECT_TRUE(prompts.errors.empty());
}

// Another folder opened on the Files page lists other files: the file edited
// stays edited, Save writes it, and back in its folder it is picked again.
TEST_F(TargetsTest, AnotherFolderKeepsTheFileEditedAndSaveWritesIt)
{
  const std::string config = Put("files/a.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  // An empty folder, so none of its entries can be picked in place of a.cfg and the file list ends
  // up with no name at all.
  fs::create_directories(Games("files/sub"));
  FormVelnor& form = StartOn(2);
  ClickFile("a.cfg");
  Type("X");
  ASSERT_TRUE(form.Session().NameModified());
  OpenDirectory(Games("files/sub"));
  ASSERT_EQ(Find<FileList>(form, "ComboFiles")->FileName(), "");
  EXPECT_EQ(form.Session().Kind(), ConfigFile);
  EXPECT_TRUE(form.Session().NameModified());
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "MeX");
  // The label follows the session and not the file list, which has nothing picked at this point.
  EXPECT_EQ(Find<QLabel>(form, "LabelEditing")->text(), "Name in a.cfg (Quake III Arena)");
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Bytes(config), ConfigBytes("seta name \"MeX\"\r\n"));
  // The directory list also has an entry for the folder above the open one, and that is the one
  // clicked to go back.
  OpenDirectory(Games("files"));
  EXPECT_EQ(Find<FileList>(form, "ComboFiles")->FileName().toStdString(), config);
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(TargetsTest, ANameTooLongIsRefusedBeforeTheBackupAndCanBeShortenedAndSaved)
{
  const std::string profile = Put("files/Player0.plr", Profile("Sam"));
  FormVelnor& form = StartOn(2);
  ClickFile("Player0.plr");
  ASSERT_EQ(form.Session().Kind(), ProfileFile);
  // Three bytes are there already, so 3 + 253 = 256, one over the limit of 255.
  Type(QString(253, 'x')); // 256 bytes with "Sam"
  const Files before = Tree();
  Save();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("this one has 256")) << prompts.errors[0].toStdString();
  EXPECT_EQ(Tree(), before) << "no backup, no write";
  EXPECT_TRUE(form.Session().NameModified());

  // One character less gives 255 bytes, "Sam" and 252 times x, the longest name that is accepted.
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_Backspace);
  Save();
  // Still the one error from the refused save: the second save added none.
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(Bytes(profile), Profile("Sam" + std::string(252, 'x')));
  EXPECT_EQ(Bytes(profile + "_Backup"), Profile("Sam"));
  EXPECT_FALSE(form.Session().NameModified());
}

TEST_F(TargetsTest, AFailingWriteLeavesTheFileAndTheFlagSoTheUserCanSaveAgain)
{
  const std::string old = Profile("Sam");
  const std::string profile = Put("first/Players/Player2.plr", old);
  FormVelnor& form = StartOn(0);
  ClickPlayer(2);
  Type("X");
  const Files before = Tree();
  {
    // Files may not grow beyond the old profile's size: the backup copy fits,
    // the profile with a longer name does not.
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit keeps its value, so an ordinary user can
    // raise the soft one again afterwards.
    limited.rlim_cur = old.size();
    // Writing past the limit sends SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and that is the case to be tested.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and signal handling belong to the whole process, so both are put back before anything
    // else is written.
    std::signal(SIGXFSZ, previous);
  }
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("Player2.plr")) << prompts.errors[0].toStdString();
  // Only the profile's entry is compared, because the backup was written before the failure and
  // the trees as a whole differ.
  EXPECT_EQ(Tree().at(profile), before.at(profile)) << "the profile is as it was";
  EXPECT_EQ(Bytes(profile + "_Backup"), old);
  EXPECT_TRUE(form.Session().NameModified());

  Save();
  EXPECT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(Bytes(profile), Profile("SamX"));
  EXPECT_FALSE(form.Session().NameModified());
}

// The next read takes a block for a talk action by its name alone, which holds
// the text without its tags: a fresh action, or one whose text is tags only,
// would come back as a plain button. Save refuses it, naming it, and writes
// nothing, the player's name included.
TEST_F(TargetsTest, SaveRefusesATalkActionThatShowsNoTextAndWritesNothing)
{
  Put("first/Players/Player0.plr", Profile("Sam"));
  const std::string samControls = Put("first/Controls/controls0.ctl", ControlsBytes);
  const std::string fileControls = Put("files/controls1.ctl", ControlsBytes);
  // Controls are edited in two ways: along with a player on the Serious Sam page, and on their own
  // when the .ctl file is opened on the Files page. The refusal has to work for both.
  for (const int page : {0, 2})
  {
    SCOPED_TRACE(page);
    FormVelnor& form = StartOn(page);
    if (page == 0)
    {
      ClickPlayer(0);
      Type("X");
    }
    else
    {
      ClickFile("controls1.ctl");
    }
    QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
    const Files before = Tree();
    struct Step
    {
      QString typed;
      // How the error names the action. With nothing typed it is the fresh action, "New". Once the
      // text is a tag alone, nothing is left after the prefix and the name is just "ZARQ Talk".
      QString named;
    } const steps[] = {{"", "\"New\""}, {"^cff0000", "\"ZARQ Talk\""}};
    for (const Step& step : steps)
    {
      Type(step.typed);
      Save();
      ASSERT_EQ(prompts.errors.size(), 1u);
      EXPECT_TRUE(prompts.errors[0].contains("the talk action " + step.named))
          << prompts.errors[0].toStdString();
      EXPECT_EQ(Tree(), before) << "nothing written, no backup made";
      EXPECT_TRUE(form.Session().ControlsModified());
      // On the Serious Sam page the player's name was edited too, and it must still be waiting,
      // since the refusal covers the whole save.
      EXPECT_EQ(form.Session().NameModified(), page == 0);
      prompts.errors.clear();
    }
    // Added after the tag typed before, so the text now shows "Go" and the block gets a name the
    // next read takes for a talk action.
    Type("Go");
    Save();
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_FALSE(form.Session().ControlsModified());
    EXPECT_NE(Bytes(page == 0 ? samControls : fileControls).find(" Name: ZARQ Talk Go\n"),
              std::string::npos);
    Close();
  }
}

// A FIFO never makes the window wait and a device is never read: below a game
// path they are listed as missing, and one that takes a listed file's place
// before it is clicked is refused with an error naming it.
TEST_F(TargetsTest, AFifoOrDeviceAsAGameFileNeverHangsTheWindow)
{
  const auto fifo = [&](const std::string& relative)
  {
    fs::create_directories(fs::path(Games(relative)).parent_path());
    ASSERT_EQ(::mkfifo(Games(relative).c_str(), 0666), 0) << relative;
  };
  fifo("first/Players/Player0.plr");
  // The link's target is relative to its own folder, so it leads to the FIFO next to it. Looking
  // at the link alone would not reveal that.
  fs::create_symlink("Player0.plr", Games("first/Players/Player1.plr"));
  // Creating a device needs root. Without it Player2.plr is simply absent, and the loop below
  // expects "&3 not found" either way.
  const bool root = ::geteuid() == 0;
  if (root)
  {
    // The numbers of the endless zeros, made inside the test's own folder.
    ASSERT_EQ(::mknod(Games("first/Players/Player2.plr").c_str(), S_IFCHR | 0666, makedev(1, 5)),
              0);
  }
  Put("first/Players/Player3.plr", Profile("Sam"));
  // The controls file of the one player that can be loaded is a FIFO, so the profile must load
  // while the session reports no controls.
  fifo("first/Controls/controls3.ctl");
  fifo("q3/baseq3/q3config.cfg");
  fifo("files/listed never.cfg");
  for (const char* name : {"a.cfg", "b.plr", "c.ctl"})
  {
    // Empty regular files, there so that the names get listed. Each is swapped for a FIFO later,
    // between the listing and the click.
    Put(std::string("files/") + name, "");
  }

  FormVelnor& form = StartOn(0);
  EXPECT_TRUE(prompts.errors.empty());
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(i),
              QString("&%1 not found").arg(i + 1))
        << i;
    EXPECT_FALSE(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemActive(i)) << i;
  }
  ClickPlayer(3);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Sam");
  EXPECT_FALSE(form.Session().HasControls());

  ChooseMenuPage(1);
  EXPECT_FALSE(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemActive(0));
  EXPECT_TRUE(prompts.errors.empty());

  ChooseMenuPage(2);
  EXPECT_TRUE(Find<FileList>(form, "ComboFiles")
                  ->findItems("listed never.cfg", Qt::MatchExactly)
                  .isEmpty());
  for (const char* name : {"a.cfg", "b.plr", "c.ctl"})
  {
    SCOPED_TRACE(name);
    const std::string path = Games(std::string("files/") + name);
    // The list was read while this was a regular file, so the name can still be clicked. Opening
    // the FIFO for reading would wait for a writer that never comes.
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    ClickFile(name);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(prompts.errors[0].contains(QString::fromStdString(path) +
                                           ": not a regular file but a FIFO"))
        << prompts.errors[0].toStdString();
    prompts.errors.clear();
    // Nothing was read, so a Save has nothing to write, or refuses.
    Type("X");
    Save();
    // A save that wrote a new file and moved it into place would have replaced the FIFO by a
    // regular file.
    EXPECT_TRUE(fs::is_fifo(path));
    // Depending on what the session makes of the failed load, the save may raise no error at all.
    // If it raises one, it has to be the refusal for a load that did not complete.
    for (const QString& error : prompts.errors)
    {
      EXPECT_TRUE(error.contains("did not complete")) << error.toStdString();
    }
    prompts.errors.clear();
  }
}

// The session holds the file it read: a game path changed afterwards changes
// what the Q3 Engine page loads next, never where the edit is saved.
TEST_F(TargetsTest, AGamePathChangedAfterLoadingLeavesTheFileTheEditIsSavedTo)
{
  const std::string read = Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  // A second tree with the same layout and another name, so a save or a load that goes to the
  // wrong place shows up in the bytes or in the box.
  const std::string other =
      Put("other/baseq3/q3config.cfg", ConfigBytes("seta name \"Other\"\r\n"));
  FormVelnor& form = StartOn(1);
  ClickGame(0);
  Type("X");
  ChooseMenuPage(3);
  Find<QLineEdit>(form, "EditConfigQ3APath")->setFocus();
  // Select all first, so that the typed path replaces the old one instead of being added to it.
  QTest::keyClick(Find<QLineEdit>(form, "EditConfigQ3APath"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Find<QLineEdit>(form, "EditConfigQ3APath"),
                   QString::fromStdString(Games("other/")));
  ASSERT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text().toStdString(), Games("other/"));
  // The save runs from the settings page while the path field already names the other tree. It
  // must still go to the file that was read.
  Save();
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Bytes(read), ConfigBytes("seta name \"MeX\"\r\n"));
  EXPECT_EQ(Bytes(other), ConfigBytes("seta name \"Other\"\r\n"));

  Type("Y");
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Cancel);
  // Going to the Q3 Engine page loads from the new path and would drop the waiting "Y", so the
  // window asks first.
  ChooseMenuPage(1);
  EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), 3) << "Cancel stays";
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Discard);
  ChooseMenuPage(1);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Other");
  EXPECT_EQ(Bytes(read), ConfigBytes("seta name \"MeX\"\r\n"));
}

#ifdef __linux__
TEST_F(TargetsTest, AGameTreeOfOtherLetterCaseIsListedAndSaved)
{
  // Folders and files differ in letter case from the names other tests use, "Players/Player0.plr"
  // and "Controls/controls0.ctl". This needs a file system that tells the cases apart, hence the
  // check for Linux.
  const std::string profile = Put("first/players/PLAYER0.PLR", Profile("Sam"));
  const std::string controls = Put("first/CONTROLS/Controls0.ctl", ControlsBytes);
  FormVelnor& form = StartOn(0);
  ASSERT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(0), "&1 : Sam");
  ClickPlayer(0);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Sam");
  EXPECT_TRUE(Find<QGroupBox>(form, "GroupTalk")->isEnabled()) << "the controls file was found";
  EditNameAndTalk("X", "!");
  Save();

  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Bytes(profile), Profile("SamX"));
  // The backup's name is built from the spelling found on disk, giving "PLAYER0.PLR_Backup".
  EXPECT_EQ(Bytes(profile + "_Backup"), Profile("Sam"));
  EXPECT_NE(Bytes(controls).find("say(\"Hi!\");"), std::string::npos);
  EXPECT_EQ(Bytes(controls + "_Backup"), ControlsBytes);
  // The save must write into the folders that exist. A second folder in the usual spelling would
  // split the tree in two.
  EXPECT_FALSE(fs::exists(Games("first/Players")));
  EXPECT_FALSE(fs::exists(Games("first/Controls")));
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemText(0), "&1 : SamX");
}
#endif

TEST_F(TargetsTest, SaveRefusesANameTheGameWouldDropOrCrashOnAndWritesNothing)
{
  Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  Put("rtcw/main/wolfconfig_mp.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  Put("files/autoexec.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  struct Case
  {
    int page;
    int game;         // on the Q3 Engine page
    const char* file; // on the Files page
    // Typed after the name "Me" that each config holds. For Return to Castle Wolfenstein that
    // makes 2 + 253 = 255 bytes, exactly the length at which the message says the game empties the
    // name.
    QString typed;
    QString finding;
  } const cases[] = {
      {1, 0, "", ";",
       "Quake III Arena would drop or crash on this name.\n"
       "Others will see UnnamedPlayer: the game never sends a name with a ; in it"},
      {1, 2, "", QString(253, 'x'),
       "Return to Castle Wolfenstein would drop or crash on this name.\n"
       "Others will see UnnamedPlayer: the game empties a name of 255 bytes or more (this one "
       "has 255)"},
      {2, -1, "autoexec.cfg", "\\",
       "Quake III Arena would drop or crash on this name.\n"
       "Others will see UnnamedPlayer: the game never sends a name with a \\ in it"},
  };
  for (const Case& c : cases)
  {
    prompts.errors.clear();
    FormVelnor& form = StartOn(c.page);
    // With backups on, an unchanged tree also shows that the name is checked before the backup is
    // made.
    ASSERT_TRUE(Find<QCheckBox>(form, "CheckConfigBackup")->isChecked());
    // The page decides which field of the case counts: the game for page 1, the file for page 2,
    // where the game is -1 and not used.
    c.page == 1 ? ClickGame(c.game) : ClickFile(c.file);
    Type(c.typed);
    const Files before = Tree();
    Save();
    ASSERT_EQ(prompts.errors.size(), 1u) << c.finding.toStdString();
    EXPECT_TRUE(prompts.errors[0].startsWith("Nothing was saved: " + c.finding))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(Tree(), before) << "nothing written, no backup either";
    EXPECT_TRUE(form.Session().NameModified());
    EXPECT_TRUE(ShownModified(form));

    // A name with warnings only is saved.
    Find<NameEdit>(form, "EditName")->selectAll();
    Type("Me^0");
    Save();
    // The count is still 1 from the refused save, so the name with a mere warning went through
    // without another error.
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_FALSE(form.Session().NameModified());
    Close();
  }
  EXPECT_EQ(Bytes(Games("q3/baseq3/q3config.cfg")), ConfigBytes("seta name \"Me^0\"\r\n"));
  EXPECT_EQ(Bytes(Games("rtcw/main/wolfconfig_mp.cfg")), ConfigBytes("seta name \"Me^0\"\r\n"));
  EXPECT_EQ(Bytes(Games("files/autoexec.cfg")), ConfigBytes("seta name \"Me^0\"\r\n"));
}

TEST_F(TargetsTest, TheFilesPageTellsTheGameOfAConfigByItsNameAndTheUserCanChangeIt)
{
  // The byte F6 is a single character above ASCII, and the two games treat it differently: one
  // drops it and shows "Jrg", the other puts a dot in its place and shows "J.rg".
  Put("files/wolfconfig_mp.cfg", ConfigBytes("seta name \"J\xF6rg\"\r\n"));
  Put("files/autoexec.cfg", ConfigBytes("seta name \"J\xF6rg\"\r\n"));
  Put("files/missionpack/q3config.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  Put("files/missionpack/Player0.plr", Profile("Sam"));
  FormVelnor& form = StartOn(2);
  EXPECT_FALSE(Find<PickList>(form, "ComboFileGame")->isEnabled()) << "no config loaded yet";

  ClickFile("wolfconfig_mp.cfg");
  EXPECT_TRUE(Find<PickList>(form, "ComboFileGame")->isEnabled());
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Return to Castle Wolfenstein");
  EXPECT_EQ(Find<ColouredTextStrip>(form, "PanelShown")->Text(), "Jrg");

  Find<PickList>(form, "ComboFileGame")->setFocus();
  // The Home key picks the first entry. The strip must change at once, with no new load of the
  // file.
  QTest::keyClick(Find<PickList>(form, "ComboFileGame"), Qt::Key_Home);
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Quake III Arena");
  EXPECT_EQ(Find<ColouredTextStrip>(form, "PanelShown")->Text(), "J.rg")
      << "the user's choice holds";

  ClickFile("autoexec.cfg");
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Quake III Arena");
  OpenDirectory(Games("files/missionpack"));
  // The name q3config.cfg alone would fit several games, so here the missionpack folder decides
  // for Team Arena.
  ClickFile("q3config.cfg");
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Quake III Team Arena");
  ClickFile("Player0.plr");
  // A player profile has no Quake III engine game to choose, so the drop-down that the config had
  // enabled is turned off again.
  EXPECT_FALSE(Find<PickList>(form, "ComboFileGame")->isEnabled());
  EXPECT_TRUE(prompts.errors.empty());
}

// The colours of the characters the preview draws.
std::vector<TColor> PreviewColours(FormVelnor& form)
{
  RecordingSurface surface;
  // The preview draws into the recorder just once. The canvas is set back to null afterwards
  // because the recorder is a local object and is gone when this function returns.
  Find<Editor>(form, "Editor")->SetPreviewCanvas(&surface);
  Find<Editor>(form, "Editor")->DrawPreview();
  Find<Editor>(form, "Editor")->SetPreviewCanvas(nullptr);
  std::vector<TColor> colours;
  for (const DrawnCharacter& character : surface.characters)
  {
    colours.push_back(character.fontColor);
  }
  return colours;
}

// The colours of the characters the strip of what others see shows.
std::vector<TColor> StripColours(const FormVelnor& form)
{
  std::vector<TColor> colours;
  for (const ColouredPiece& piece : Find<ColouredTextStrip>(form, "PanelShown")->Pieces())
  {
    // A piece covers several characters of one colour, so its colour is repeated for each of them:
    // "Org" in orange gives three entries. This makes the result comparable with the preview,
    // which records character by character.
    colours.insert(colours.end(), static_cast<std::size_t>(piece.text.size()),
                   widgets::TColorOf(piece.colour));
  }
  return colours;
}

TEST_F(TargetsTest, PreviewStripPalettesAndKillAllTagsFollowTheGameOfTheTarget)
{
  Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"^cYel^^x\"\r\n"));
  Put("files/etmain/profiles/Me/etconfig.cfg", ConfigBytes("seta name \"^xOrg^Dazu\"\r\n"));
  Put("files/q3ut4/q3config.cfg", ConfigBytes("seta name \"^8Org^9Oli\"\r\n"));
  FormVelnor& form = StartOn(1);
  // A TColor holds blue, green and red from the high byte down, so 0x0080FF is red FF with green
  // 80, an orange, and 0xFF8000 is blue FF with green 80.
  const TColor yellow = 0x00FFFF, orange = 0x0080FF, azure = 0xFF8000;

  // Quake III Arena: ^c is yellow, ^^ draws a caret and ^x is then a code.
  ClickGame(0);
  // Four characters are drawn, "Yel" and the caret from "^^". The x belongs to a code and is not
  // drawn.
  EXPECT_EQ(PreviewColours(form), (std::vector<TColor>{yellow, yellow, yellow, yellow}));
  EXPECT_EQ(StripColours(form), PreviewColours(form));
  EXPECT_EQ(Palette(form)[8]->Colour(), Q3Palette[8]);
  prompts.ExpectQuestion("Do you really want to delete all tags?", true);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonKillTags"), Qt::LeftButton);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Yel^") << "the drawn caret stays";

  // Enemy Territory, told by the profile's folder: its 32 colours.
  ChooseMenuPage(2);
  // The folders are opened one after another, since the list offers only the next level below the
  // folder shown.
  OpenDirectory(Games("files/etmain"));
  OpenDirectory(Games("files/etmain/profiles"));
  OpenDirectory(Games("files/etmain/profiles/Me"));
  // Deleting the tags was an edit that was never saved, so loading another file asks about it.
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Discard);
  ClickFile("etconfig.cfg");
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Wolfenstein: Enemy Territory");
  EXPECT_EQ(PreviewColours(form),
            (std::vector<TColor>{orange, orange, orange, azure, azure, azure}));
  EXPECT_EQ(StripColours(form), PreviewColours(form));
  EXPECT_EQ(Palette(form).size(), 32u) << "a panel for each of its codes";
  // The panel at place 8 has the same orange that ^x drew above, where Quake III Arena had its own
  // colour in that place.
  EXPECT_EQ(Palette(form)[8]->Colour(), orange);

  // Urban Terror: ^8 and ^9 are its own colours, on the panels too.
  OpenDirectory(Games("files"));
  OpenDirectory(Games("files/q3ut4"));
  ClickFile("q3config.cfg");
  EXPECT_EQ(Find<PickList>(form, "ComboFileGame")->Text(), "Urban Terror");
  const TColor urtOrange = 0x214FE0, olive = 0x304C4A;
  EXPECT_EQ(PreviewColours(form),
            (std::vector<TColor>{urtOrange, urtOrange, urtOrange, olive, olive, olive}));
  EXPECT_EQ(StripColours(form), PreviewColours(form));
  EXPECT_EQ(Palette(form)[8]->Colour(), urtOrange);
  EXPECT_EQ(Palette(form)[9]->Colour(), olive);
  // The palette inserts its code at the cursor, so from the start of the name a click on panel 9
  // puts "^9" in front of "^8Org".
  Find<NameEdit>(form, "EditName")->setCursorPosition(0);
  QTest::mouseClick(Palette(form)[9], Qt::LeftButton);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^9^8Org^9Oli");
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(TargetsTest, ALaterStartFileThatSetsTheNameIsAFindingWhoseButtonOpensIt)
{
  const std::string config = Put("q3/baseq3/q3config.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  // The name is set on the second line, after a bind, so that the line number in the finding is
  // really counted.
  const std::string autoexec =
      Put("q3/baseq3/autoexec.cfg", "bind x y\r\nseta name \"^1Other\"\r\n");
  Put("ta/missionpack/q3config.cfg", ConfigBytes("seta name \"Me\"\r\n"));
  FormVelnor& form = StartOn(1);
  // The finding is compared as a whole, so the title, with its line number and the name including
  // its code, and the tip with the full path must both match.
  const ShownFinding later{
      true,
      "autoexec.cfg (line 2) sets the name again at start: the game will start as \"^1Other\"",
      QString::fromStdString("The game runs " + autoexec + " after this config at start")};
  // Reads the list afresh on each call, so one check can be used before the load, after the save
  // and after the other file is opened.
  const auto shown = [&]
  { return Find<FindingList>(form, "ListFindings")->Findings().contains(later); };

  // Team Arena has no autoexec.cfg in its own folder. The one beside Quake III Arena's config must
  // not count for it.
  ClickGame(1);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(Find<QPushButton>(form, "ButtonOpenLater")->isVisible());

  ClickGame(0);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "Me");
  EXPECT_TRUE(shown());
  EXPECT_TRUE(Find<QPushButton>(form, "ButtonOpenLater")->isVisible());
  EXPECT_EQ(Find<QPushButton>(form, "ButtonOpenLater")->text(), "Open autoexec.cfg");

  Find<NameEdit>(form, "EditName")->setFocus();
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_End);
  Type("2");
  Save();
  EXPECT_EQ(Bytes(config), ConfigBytes("seta name \"Me2\"\r\n"));
  // The save itself works, but the status line has to add that the new name will not be the one
  // the game starts with.
  EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")
                  ->Message()
                  .contains("But autoexec.cfg overrides it at start."))
      << Find<StatusLine>(form, "LabelStatus")->Message().toStdString();
  EXPECT_TRUE(shown()) << "after the save too";

  // Nothing waits after the save, so the button can leave the page without a question and open
  // autoexec.cfg as the new target on the Files page.
  QTest::mouseClick(Find<QPushButton>(form, "ButtonOpenLater"), Qt::LeftButton);
  EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), 2);
  EXPECT_EQ(form.Session().Kind(), ConfigFile);
  EXPECT_EQ(Find<FileList>(form, "ComboFiles")->FileName(), QString::fromStdString(autoexec));
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1Other");
  EXPECT_FALSE(shown()) << "autoexec.cfg's own setting is the one the game starts with";
  EXPECT_FALSE(Find<QPushButton>(form, "ButtonOpenLater")->isVisible());
  EXPECT_TRUE(prompts.errors.empty());
}

} // namespace
} // namespace velnor::test

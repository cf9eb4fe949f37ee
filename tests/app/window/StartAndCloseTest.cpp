// Start-up from a settings file, closing with and without the question, and
// the file written at close.

#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "app/widgets/ValidatorEdit.h"
#include "gamefiles/DemoTree.h"
#include "markup/Markup.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace velnor::test
{
namespace
{

// Nothing is written before Start(), so what the controls show here are the program's own
// defaults.
TEST_F(WindowTest, FirstStartWithoutSettingsOrGamesShowsTheDefaults)
{
  FormVelnor& form = Start();
  EXPECT_EQ(form.windowTitle(), "Velnor v1.4");
  for (const char* edit : {"EditConfigPathSSTFE", "EditConfigPathSSTSE", "EditConfigQ3APath",
                           "EditConfigQ3TAPath", "EditConfigRtCWPath"})
  {
    EXPECT_TRUE(Control<QLineEdit>(edit)->text().isEmpty()) << edit;
  }
  EXPECT_EQ(Find<PickList>(form, "ComboBackFlash")->ItemIndex(), 0);
  EXPECT_EQ(Find<PickList>(form, "ComboBackFlash")->Text(), "no flash");
  EXPECT_EQ(Find<Editor>(form, "Editor")->preview.BackColor, 20480);
  EXPECT_EQ(Find<ColourPanel>(form, "PanelConfigFade1")->Colour(), 20480);
  EXPECT_EQ(Find<ColourPanel>(form, "PanelConfigFade2")->Colour(), 20480);
  EXPECT_EQ(Find<ValidatorEdit>(form, "EditAddColor")->text(), "000000");
  EXPECT_EQ(Find<DigitSpin>(form, "EditAddFlash")->Text(), "0");
  EXPECT_EQ(Find<ValidatorEdit>(form, "EditAddTrans")->text(), "ff");
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckConfigDblClickAdd")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckConfigBackup")->isChecked());
  EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), 4);
  EXPECT_EQ(form.Session().Kind(), NothingLoaded);
  EXPECT_TRUE(Find<QPlainTextEdit>(form, "MemoInfo")->toPlainText().startsWith("Velnor v1.4"));
  EXPECT_TRUE(Find<QPlainTextEdit>(form, "MemoInfo")
                  ->toPlainText()
                  .contains(" Name: ZARQ Talk TextYouTipped"));
  // The help explains what is under the preview.
  for (const char* part : {"\nWhat the others see: ", "\nThe meter: ", "\nFindings: ", "\nKeys: ",
                           "\nQ3 Engine: select one of Quake III Arena, Quake III Team Arena, ",
                           " World of Padman and edit the player name. Wolfenstein: Enemy "
                           "Territory and ET: Legacy keep the config in a profile: "})
  {
    EXPECT_TRUE(Find<QPlainTextEdit>(form, "MemoInfo")->toPlainText().contains(part)) << part;
  }
  // The help is in Comic Sans where the system has it, else in the window's face.
  EXPECT_EQ(Find<QPlainTextEdit>(form, "MemoInfo")->font().family(),
            QFontDatabase::hasFamily("Comic Sans MS") ? QString("Comic Sans MS")
                                                      : form.font().family());
  EXPECT_EQ(Find<QPlainTextEdit>(form, "MemoInfo")->font().pixelSize(), 11);
  // The count and the null check are asserts because the lines after them index and dereference
  // the entries.
  ASSERT_EQ(Palette(form).size(), 10u);
  for (int i = 0; i < 10; ++i)
  {
    ASSERT_NE(Palette(form)[static_cast<std::size_t>(i)], nullptr);
    EXPECT_EQ(Palette(form)[static_cast<std::size_t>(i)]->Colour(),
              Q3Palette[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(WindowTest, StartPushesTheSettingsIntoTheControls)
{
  // Each value differs from its default, so one that is not read shows up. The exception is
  // MakeBackup, where the word no has to fall back to the default. The numbers come in three
  // forms: $FF and 0x00FF0000 in hex, 255 in decimal.
  WriteSettings("SamTSEPath=/games/first/\r\nSamTFEPath=/games/second/\r\nQ3APath=/q3/\r\n"
                "FlashBack=3\r\nColorBack=$FF\r\nAddColor=00FF00\r\nAddFlash=7\r\nAddTrans=80\r\n"
                "Fade1=255\r\nFade2=0x00FF0000\r\nActiveDblClick=0\r\nMakeBackup=no\r\n"
                "LastPage=3\r\n");
  FormVelnor& form = Start();
  // The keys run crosswise to their content.
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigPathSSTFE")->text(), "/games/first/");
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigPathSSTSE")->text(), "/games/second/");
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), "/q3/");
  EXPECT_EQ(Find<PickList>(form, "ComboBackFlash")->ItemIndex(), 3);
  EXPECT_EQ(Find<Editor>(form, "Editor")->preview.BackColor, 255);
  EXPECT_EQ(Find<ValidatorEdit>(form, "EditAddColor")->text(), "00ff00");
  EXPECT_EQ(Find<DigitSpin>(form, "EditAddFlash")->Text(), "7");
  EXPECT_EQ(Find<ValidatorEdit>(form, "EditAddTrans")->text(), "80");
  EXPECT_EQ(Find<ColourPanel>(form, "PanelConfigFade1")->Colour(), 255);
  EXPECT_EQ(Find<ColourPanel>(form, "PanelConfigFade2")->Colour(), 0x00FF0000);
  EXPECT_FALSE(Find<QCheckBox>(form, "CheckConfigDblClickAdd")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckConfigBackup")->isChecked()); // "no" reads as the default
  EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), 3);
}

TEST_F(WindowTest, RegistryFillsOnlyEmptyPaths)
{
  // SamTSEPath fills EditConfigPathSSTFE, so that path is already set when the registry offers its
  // own; the Q3 path is left empty for the registry to fill.
  WriteSettings("SamTSEPath=/kept/\r\n");
  registry.values[{"\\Software\\Croteam\\SeriousSam", "Path"}] = "C:\\Other";
  registry.values[{"\\Software\\Id\\Quake III Arena", "INSTALLPATH"}] = "C:\\Quake3";
  registry.driveC = "/c/";
  FormVelnor& form = Start();
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigPathSSTFE")->text(), "/kept/");
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), "/c/Quake3/");
}

TEST_F(WindowTest, CloseWritesEveryValueInWriteOrder)
{
  FormVelnor& form = Start();
  // The two Sam paths are stored crosswise, the text of EditConfigPathSSTFE under SamTSEPath, and
  // the expected start below relies on that.
  Find<QLineEdit>(form, "EditConfigPathSSTFE")->setText("/first/");
  Find<QLineEdit>(form, "EditConfigPathSSTSE")->setText("/second/");
  Find<PickList>(form, "ComboBackFlash")->SetItemIndex(2);
  Find<QCheckBox>(form, "CheckConfigBackup")->setChecked(false);
  Find<ColourPanel>(form, "PanelConfigFade2")->SetColour(-1);
  ChooseMenuPage(3);
  // Taken before the window closes, as the file has to hold the place it had while open.
  // geometry() is the area without the window frame.
  const QRect place = form.geometry();
  Close();
  const std::string written = SettingsFile();
  // Start and end of the file are compared apart, which leaves the value of LastOpenPath between
  // them open. The keys and their order around it are fixed.
  const std::string expectedStart = "[Editor]\r\nSamTSEPath=/first/\r\nSamTFEPath=/second/\r\n"
                                    "Q3APath=\r\nQ3TAPath=\r\nRtCWPath=\r\nOAPath=\r\nETPath=\r\n"
                                    "ETLPath=\r\nUrTPath=\r\nWoPPath=\r\nLastOpenPath=";
  EXPECT_EQ(written.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedEnd =
      "\r\nSamGame=-1\r\nFlashBack=2\r\nColorBack=20480\r\nAddColor=000000\r\nAddFlash=0\r\n"
      "AddTrans=ff\r\nFade1=20480\r\nFade2=-1\r\nLastPage=3\r\nActiveDblClick=1\r\nMakeBackup=0\r\n"
      "WindowLeft=" +
      std::to_string(place.left()) + "\r\nWindowTop=" + std::to_string(place.top()) +
      "\r\nWindowWidth=" + std::to_string(place.width()) +
      "\r\nWindowHeight=" + std::to_string(place.height()) + "\r\nWindowMaximized=0\r\n";
  // With a shorter file the unsigned subtraction below would wrap around, and substr would throw
  // instead of the test failing with the two sizes.
  ASSERT_GE(written.size(), expectedEnd.size());
  EXPECT_EQ(written.substr(written.size() - expectedEnd.size()), expectedEnd);
}

// Every game path of the table has its row on the Config page, read from and
// written back under its own key, where that key stood.
TEST_F(WindowTest, EveryGamePathHasARowStoredUnderItsKey)
{
  // ETPath stands first here, though a new file has it after Q3APath, so a rewrite in the usual
  // order would be noticed.
  WriteSettings("ETPath=/games/et/\r\nQ3APath=/games/q3/\r\n");
  FormVelnor& form = Start();
  // The edits whose names start with EditConfig must be as many as the entries of AllGameLookups,
  // so a game added to the table without a row fails here. std::ssize gives a signed count, to
  // match size().
  ASSERT_EQ(Find<QGroupBox>(form, "GroupConfig")
                ->findChildren<QLineEdit*>(QRegularExpression("^EditConfig"))
                .size(),
            std::ssize(AllGameLookups));
  QLineEdit* et = Find<QLineEdit>(form, "EditConfigETPath");
  EXPECT_EQ(et->text(), "/games/et/");
  // isHidden() tells whether the row itself was hidden; isVisible() would also depend on the page
  // in front.
  EXPECT_TRUE(Find<QGroupBox>(form, "GroupConfig")->isAncestorOf(et) && !et->isHidden());
  // This path has no key in the file yet, so it tests a key being added; the Q3 path tests one
  // being changed in place.
  GamePathEdit(form, GameLookup::WorldOfPadman)->setText("/games/wop/");
  Find<QLineEdit>(form, "EditConfigQ3APath")->setText("/other/q3/");
  Close();
  const std::string written = SettingsFile();
  // Up to the first key that was added, the file must be the old one with only the Q3 value
  // changed.
  EXPECT_EQ(written.substr(0, written.find("SamTSEPath")),
            "[Editor]\r\nETPath=/games/et/\r\nQ3APath=/other/q3/\r\n");
  EXPECT_NE(written.find("\r\nWoPPath=/games/wop/\r\n"), std::string::npos) << written;
}

TEST_F(WindowTest, ExitAsksFirstAndOnlyYesCloses)
{
  WriteDemoSettings(0);
  const std::string before = SettingsFile();
  FormVelnor& form = Start();
  // With a player loaded, whose state goes with the window.
  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0), Qt::LeftButton);
  // The question and its answer are set before the click, since the click itself brings the
  // question up. false answers No.
  prompts.ExpectQuestion("Do you really want to quit?", false);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonExit"), Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(SettingsFile(), before) << "nothing saved yet";

  prompts.ExpectQuestion("Do you really want to quit?", true);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonExit"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_NE(SettingsFile(), before) << "the settings were saved";
  // The window is destroyed inside the test, so that trouble in letting go of the loaded player
  // shows up here.
  window.reset();
}

TEST_F(WindowTest, AReadErrorAtStartIsReportedAndStartUpCompletes)
{
  // A profile whose name length runs past the end of the file.
  std::string broken = "PLC4";
  // A little-endian length of 20, with only the 5 bytes of "short" after it. The size 4 is passed
  // because a plain C string would end at the first zero byte.
  broken += std::string("\x14\0\0\0", 4);
  broken += "short";
  dir.Write("sam/Players/Player0.plr", broken);
  // LastPage=0 opens the Serious Sam page at start, so the broken player is read without a click.
  WriteSettings("SamTSEPath=" + dir.path().string() + "/sam/\r\nLastPage=0\r\n");
  FormVelnor& form = Start();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("Player0.plr")) << prompts.errors[0].toStdString();
  EXPECT_EQ(form.windowTitle(), "Velnor v1.4");
  EXPECT_EQ(Palette(form).size(), 10u);
}

TEST_F(WindowTest, AnUnwritableSettingsFileIsReportedAndTheWindowStillCloses)
{
  // Both ways out are tried: close() asks no question here, while the Exit button does and needs
  // its answer set first.
  for (const bool throughExit : {false, true})
  {
    // In the second round the folder is still there; create_directory then returns false and does
    // not throw.
    std::filesystem::create_directory(dir.path() /
                                      "Velnor.ini"); // a folder cannot be replaced by a file
    FormVelnor& form = Start();
    if (throughExit)
    {
      prompts.ExpectQuestion("Do you really want to quit?", true);
      QTest::mouseClick(Find<QPushButton>(form, "ButtonExit"), Qt::LeftButton);
    }
    else
    {
      form.close();
    }
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(prompts.errors[0].contains("Velnor.ini")) << prompts.errors[0].toStdString();
    // Each round counts its own errors, so the list starts empty again. The old window is
    // destroyed before Start() makes the next, and form must not be used after that.
    prompts.errors.clear();
    window.reset();
  }
}

// A FIFO as the settings file neither holds up the start nor is replaced at
// close: the start takes the defaults, the close reports it and still closes.
TEST_F(WindowTest, AFifoAsTheSettingsFileIsReportedAtCloseAndLeftAsItIs)
{
  const std::string ini = (dir.path() / "Velnor.ini").string();
  // Nothing writes to this FIFO, and opening one for reading in the usual blocking way waits for a
  // writer, so a start that did so would hang the test.
  ASSERT_EQ(::mkfifo(ini.c_str(), 0666), 0);
  FormVelnor& form = Start();
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), 4) << "the default page";
  form.close();
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0].toStdString(),
            "Cannot write settings file " + ini + ": not a regular file but a FIFO");
  prompts.errors.clear();
  window.reset();
  EXPECT_TRUE(std::filesystem::is_fifo(ini));
}

TEST_F(WindowTest, TheLastPageOfTheFilesPageIsRestoredWithItsDirectory)
{
  const DemoGamePaths games = WriteDemoTree((dir.path() / "demo").string());
  WriteSettings("LastOpenPath=" + games[GameLookup::Quake3Arena] + "baseq3\r\nLastPage=2\r\n");
  // Nothing is touched between start and close, so the file shows what the page was restored with.
  Start();
  Close();
  // The line end is part of the search, so a longer path would not pass.
  EXPECT_NE(SettingsFile().find("LastOpenPath=" + games[GameLookup::Quake3Arena] + "baseq3\r\n"),
            std::string::npos);
  EXPECT_NE(SettingsFile().find("LastPage=2\r\n"), std::string::npos);
}

} // namespace
} // namespace velnor::test

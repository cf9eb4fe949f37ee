// The window from the keyboard: a typed character the names cannot hold, the
// focus after adding a talk action, the arrow keys in the player list, the
// height of the Talk Key list, the keys of Save and the pages, the
// accelerators, the Tab order and the palette; the keys go to the real window.

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/CodePage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "gamefiles/TalkList.h"
#include "tests/app/window/WindowFixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velnor::test
{
namespace
{

// Drives the real window with key events and checks where the focus lands, what the session holds
// and what the screen shows. Most tests begin with StartWithPlayer, while the Tab walk and the
// palette test write their own settings first. Keys go either to a named control or to whatever
// holds the focus, so a focus that strays in one step makes the next one fail. FocusName and
// Accelerators turn the live widget tree into plain strings, which the tests compare with written
// lists or search for clashes.
class KeyboardTest : public WindowTest
{
protected:
  /// Starts on the Serious Sam page of the demo tree with the first player
  /// loaded (its controls file holds talk actions), the window active.
  FormVelnor& StartWithPlayer()
  {
    // The settings must be on disk before Start, because the page shown first comes from them.
    WriteDemoSettings(0);
    FormVelnor& form = Start();
    form.activateWindow();
    // Qt reports no focus widget while no window is active, so the focus checks need this wait. It
    // is an EXPECT because a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    // No player is chosen at start, so this click is what loads one.
    QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0),
                      Qt::LeftButton);
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), 0);
    return form;
  }
};

TEST_F(KeyboardTest, ATypedCharacterOutsideTheCodePageIsShownAsWhatIsSaved)
{
  FormVelnor& form = StartWithPlayer();
  // The loaded name is kept because the expected text is built from it.
  const QString loaded = Find<NameEdit>(form, "EditName")->text();
  Find<NameEdit>(form, "EditName")->setFocus();
  // With the caret inside the name, the test also shows that the replacement goes in at the caret
  // and not at the end.
  Find<NameEdit>(form, "EditName")->SetCaret(2);
  // QTest::keyClicks knows ASCII keys only; the snowman comes as a layout gives it.
  QTest::sendKeyEvent(QTest::Click, Find<NameEdit>(form, "EditName"), Qt::Key_unknown,
                      QString::fromUtf8("\xE2\x98\x83"), Qt::NoModifier);
  // A plain letter after the replaced one proves that the caret moved on past the question mark.
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_X);
  // The snowman becomes one question mark. For the first player, "^cff0000Red^r Sam" becomes
  // "^c?xff0000Red^r Sam", and the caret goes from 2 to 4.
  const QString shown = loaded.left(2) + "?x" + loaded.mid(2);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), shown);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->cursorPosition(), 4);
  // The session must hold the same bytes as the box shows, or the user would save something other
  // than what is on the screen.
  EXPECT_EQ(PlayerName(form), QStringToBytes(shown));
  // The message quotes the character as it was typed, since the box no longer shows it.
  EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")
                  ->Message()
                  .startsWith(QString::fromUtf8("\u201C\xE2\x98\x83\u201D")))
      << Find<StatusLine>(form, "LabelStatus")->Message().toStdString();

  // Saving loads the box anew, so a name that changed on its way through the file would differ
  // here.
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), shown) << "the name read back from the file";
}

TEST_F(KeyboardTest, AfterAddingATalkActionTypingGoesIntoIt)
{
  FormVelnor& form = StartWithPlayer();
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
  // The typing below goes to the focus widget, so a wrong focus must stop the test here.
  ASSERT_EQ(QApplication::focusWidget(), Find<NameEdit>(form, "EditName"));
  QTest::keyClicks(QApplication::focusWidget(), "Hello");
  // The new action's place is read from the list, and the same index finds it in the session's
  // talks.
  const int added = Find<PickList>(form, "ComboTalkAction")->ItemIndex();
  EXPECT_EQ(form.Session().KeptFiles().Talks().At(added).talk.Text, "Hello");
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->Text(), "Hello");
  EXPECT_EQ(form.Session().KeptFiles().Talks().At(added).name, "ZARQ Talk Hello")
      << "the file keeps the prefix";
  // Typing updates the list's text, but it must not open the list over the window.
  EXPECT_FALSE(Find<PickList>(form, "ComboTalkAction")->view()->isVisible());
}

TEST_F(KeyboardTest, ArrowKeysInThePlayerListLoadTheNextActivePlayer)
{
  // Players 1, 2 and 5 exist; the others are not found and are passed over.
  FormVelnor& form = StartWithPlayer();
  // Indexed by list position, counted from 0. The two empty entries stand for the missing players
  // 3 and 4 and are not compared, as no step ends there.
  const QString names[] = {"^cff0000Red^r Sam", "^b^c00ccffBlue^B Steel", "", "",
                           "^f5^cffff00Flash^F^a80 Gordon"};
  // Each step starts where the one before it ended. Down from 1 passes over 2 and 3 to 4, Down
  // from 4 wraps round to 0, and Up from 0 wraps back to 4. Left and Right act as Up and Down.
  struct Step
  {
    Qt::Key key;
    int to;
  } const steps[] = {
      {Qt::Key_Down, 1}, {Qt::Key_Down, 4},  {Qt::Key_Down, 0},  {Qt::Key_Up, 4},
      {Qt::Key_Left, 1}, {Qt::Key_Right, 4}, {Qt::Key_Right, 0},
  };
  for (const Step& step : steps)
  {
    // The key goes to the focused item and not to the group, so the focus has to follow the choice
    // for the next step to work.
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), step.to) << step.key;
    EXPECT_EQ(QApplication::focusWidget(),
              Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(step.to));
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), names[step.to]);
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(KeyboardTest, TheTalkKeyListOpensTwentyRowsHigh)
{
  FormVelnor& form = StartWithPlayer();
  PickList* keys = Find<PickList>(form, "ComboTalkKeys");
  // The list must be much longer than twenty rows, or its height would show the number of entries
  // and not the limit.
  ASSERT_GT(keys->count(), 40);
  keys->setFocus();
  QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* view = keys->view();
  ASSERT_TRUE(view->isVisible());
  // Whole division drops a row that is only partly shown: a viewport of 398 with rows of 20 gives
  // 19. That is why 19 passes as well as 20.
  const int rows = view->viewport()->height() / view->sizeHintForRow(0);
  EXPECT_GE(rows, 19);
  EXPECT_LE(rows, 20);
  // The popup is closed so that it does not stay open after the test.
  QTest::keyClick(view, Qt::Key_Escape);
}

// What the focus is on, for the Tab walks: a control by its name, an item of
// a radio group by its group's.
std::string FocusName(const QWidget* widget)
{
  // Radio items have no object name of their own, so the first player's button gives
  // "RadioSamPlayer item". The widget must not be null, and an unnamed widget of another kind
  // gives an empty string.
  if (widget->objectName().isEmpty() && widget->parentWidget() != nullptr &&
      qobject_cast<const QRadioButton*>(widget) != nullptr)
  {
    return widget->parentWidget()->objectName().toStdString() + " item";
  }
  return widget->objectName().toStdString();
}

// The accelerator letters of the visible controls: buttons, labels of a
// control, group captions.
std::map<QChar, std::vector<std::string>> Accelerators(const QWidget& window)
{
  // Keyed by the lower-case letter, so that "&Save" and "&sort" would count as a clash. A letter
  // is entered only together with a holder, so no list in the map is empty.
  std::map<QChar, std::vector<std::string>> found;
  for (const QWidget* widget : window.findChildren<QWidget*>())
  {
    QString text;
    // The kinds are tried in turn, and any other widget keeps an empty text, which cannot match
    // below. A label counts only with a buddy, because without one its letter leads nowhere.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    {
      text = button->text();
    }
    else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
    {
      text = label->text();
    }
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
    {
      text = group->title();
    }
    // The pattern needs a character after the ampersand, so the read at the next position stays
    // inside the text.
    const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
    // Controls on pages not shown are left out, so two pages may use the same letter.
    if (widget->isVisible() && at != -1)
    {
      found[text.at(at + 1).toLower()].push_back(FocusName(widget) + " \"" + text.toStdString() +
                                                 "\"");
    }
  }
  return found;
}

TEST_F(KeyboardTest, CtrlSSavesAndCtrlTabAndCtrlPageDownChangePagesWhereverTheFocusIs)
{
  FormVelnor& form = StartWithPlayer();
  Find<NameEdit>(form, "EditName")->setFocus();
  Press(Qt::Key_End);
  // The edit makes the name modified, so the check after saving has something to see cleared.
  Type("!");
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")->Message().startsWith("Saved Player0.plr"))
      << Find<StatusLine>(form, "LabelStatus")->Message().toStdString();
  EXPECT_FALSE(form.Session().NameModified());

  // The walk starts on page 0 of five. It goes forward through 4 and wraps to 0, then back to 4
  // and down to 1. Ctrl+Shift+Tab is sent under both key codes, since Shift can turn Tab into
  // Backtab.
  struct Step
  {
    QKeyCombination keys;
    int page;
  } const steps[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::Key_PageDown, 2},
      {Qt::CTRL | Qt::Key_Tab, 3},
      {Qt::CTRL | Qt::Key_Tab, 4},
      {Qt::CTRL | Qt::Key_PageDown, 0},
      {Qt::CTRL | Qt::Key_PageUp, 4},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 3},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, 2},
      {Qt::CTRL | Qt::Key_PageUp, 1},
  };
  for (const Step& step : steps)
  {
    Press(step.keys);
    EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), step.page)
        << step.keys.toCombined();
    // The page's own controls take the focus on some pages: the keys work there too.
    if (step.page == 4)
    {
      // A text box and a list have their own uses for paging keys, so the next step shows that the
      // window gets the key first. The first time here that is Ctrl+PageDown, the second time
      // Ctrl+Shift+Backtab.
      Find<QPlainTextEdit>(form, "MemoInfo")->setFocus();
    }
    else if (step.page == 2)
    {
      Find<FileList>(form, "ComboFiles")->setFocus();
    }
  }
  // The page change ran as a click on its tab does: the games were listed with
  // their names.
  EXPECT_TRUE(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemText(0).contains(" - "));
}

TEST_F(KeyboardTest, TheAcceleratorsNeverClashAndReachTheirControls)
{
  FormVelnor& form = StartWithPlayer();
  for (int menu = 0; menu < Find<PageControl>(form, "PageMenu")->PageCount(); ++menu)
  {
    for (int tools = 0; tools < Find<PageControl>(form, "PageEdit")->PageCount(); ++tools)
    {
      // Both pages are set on each pass, the tool page last, so that the pair looked at is the one
      // named in the message.
      Find<PageControl>(form, "PageMenu")->SetActivePageIndex(menu);
      Find<PageControl>(form, "PageEdit")->SetActivePageIndex(tools);
      for (const auto& [letter, holders] : Accelerators(form))
      {
        // With a clash, the message names the first and the last holder of the letter.
        EXPECT_EQ(holders.size(), 1u)
            << "page " << menu << "/" << tools << ": " << holders[0] << " and " << holders.back();
      }
    }
  }
  // The keys below need the first page's controls, and the loops end on the last pages.
  Find<PageControl>(form, "PageMenu")->SetActivePageIndex(0);
  Find<PageControl>(form, "PageEdit")->SetActivePageIndex(0);
  for (const char* control :
       {"ButtonSave", "ButtonExit", "ButtonKillTags", "ButtonCopy", "PageMenuSamTab",
        "PageMenuQ3Tab", "PageMenuFilesTab", "PageMenuConfigTab", "PageMenuInfoTab"})
  {
    // Captions that had lost their letters would pass the clash check, so their presence is
    // checked on its own.
    EXPECT_TRUE(Control<QAbstractButton>(control)->text().contains('&')) << control;
  }

  // A button clicks a moment after its accelerator, as it shows itself pressed.
  const auto press = [this](QKeyCombination keys, const std::function<bool()>& done)
  {
    Press(keys);
    EXPECT_TRUE(QTest::qWaitFor(done)) << keys.toCombined();
  };
  Find<NameEdit>(form, "EditName")->setFocus();
  press(Qt::ALT | Qt::Key_O,
        [&] { return Find<PageControl>(form, "PageMenu")->ActivePageIndex() == 3; });
  press(Qt::ALT | Qt::Key_M,
        [&] { return Find<PageControl>(form, "PageMenu")->ActivePageIndex() == 0; });
  EXPECT_EQ(form.Session().Kind(), SamPlayer);
  press(Qt::ALT | Qt::Key_1,
        [&] { return Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex() == 0; });
  Find<NameEdit>(form, "EditName")->setFocus();
  Type("x");
  // The wait after Alt+S ends when the name is no longer modified, so without a modified name it
  // would prove nothing.
  ASSERT_TRUE(form.Session().NameModified());
  press(Qt::ALT | Qt::Key_S, [&] { return !form.Session().NameModified(); });
  // The question is announced before the key that raises it. The list of questions keeps growing,
  // hence the count of 1 here and 2 after the next.
  prompts.ExpectQuestion("Do you really want to delete all tags?", false);
  press(Qt::ALT | Qt::Key_K, [&] { return prompts.questions.size() == 1; });
  prompts.ExpectQuestion("Do you really want to quit?", false);
  press(Qt::ALT | Qt::Key_X, [&] { return prompts.questions.size() == 2; });
  // The copy-out's menu opens on its accelerator; Escape closes it.
  bool opened = false;
  // The timer fires from the event loop, so it can close the menu even while the key press is
  // still being handled. It is declared after the flag it sets and so is destroyed before it.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout,
                   [&]
                   {
                     if (QWidget* menu = QApplication::activePopupWidget())
                     {
                       opened = true;
                       QTest::keyClick(menu, Qt::Key_Escape);
                     }
                   });
  closer.start(10);
  // Both halves are needed: without the flag, the wait would end before the menu had opened.
  press(Qt::ALT | Qt::Key_C, [&] { return opened && !QApplication::activePopupWidget(); });
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(KeyboardTest, TabFollowsTheReadingOrderOnEveryPage)
{
  // The last open path puts the Files page in the folder with q3config.cfg, which is picked there
  // below.
  WriteDemoSettings(0, "LastOpenPath=" + (dir.path() / "demo/q3a/baseq3").string() + "\r\n");
  FormVelnor& form = Start();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const std::vector<std::string> samTools = {"GroupFunction item", "EditAddColor",
                                             "ButtonColor",        "EditAddFlash",
                                             "EditAddTrans",       "ButtonAddFunction"};
  const std::vector<std::string> q3Tools = {"GridQ3Color"};
  const std::vector<std::string> buttons = {"ComboBackFlash", "ButtonKillTags", "ButtonGradient",
                                            "ButtonCopy",     "ButtonSave",     "ButtonExit"};
  const std::vector<std::string> configPage = {
      "PageMenuConfigTab",      "EditConfigPathSSTFE", "ButtonBrowseSSTFE",   "EditConfigPathSSTSE",
      "ButtonBrowseSSTSE",      "EditConfigQ3APath",   "ButtonBrowseQ3A",     "EditConfigQ3TAPath",
      "ButtonBrowseQ3TA",       "EditConfigRtCWPath",  "ButtonBrowseRtCW",    "EditConfigOAPath",
      "ButtonBrowseOAPath",     "EditConfigETPath",    "ButtonBrowseETPath",  "EditConfigETLPath",
      "ButtonBrowseETLPath",    "EditConfigUrTPath",   "ButtonBrowseUrTPath", "EditConfigWoPPath",
      "ButtonBrowseWoPPath",    "ButtonFindGames",     "PanelConfigFade1",    "PanelConfigFade2",
      "CheckConfigDblClickAdd", "CheckConfigBackup"};
  // Each page's expected walk is put together from these parts. Order matters: Config and Info
  // load nothing and rely on the target picked on the Files page before them.
  struct Page
  {
    int index;
    // Loads a target first, because Tab passes over disabled controls, and Save is disabled while
    // nothing is loaded.
    std::function<void()> load;
    std::vector<std::string> page;
    bool talk;
    // Points at one of the lists above, which outlive the table.
    const std::vector<std::string>* tools;
  } const pages[] = {
      {0,
       [&]
       {
         QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0),
                           Qt::LeftButton);
       },
       {"PageMenuSamTab", "ComboSamGame", "RadioSamPlayer item"},
       true,
       &samTools},
      {1,
       [&]
       {
         QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0),
                           Qt::LeftButton);
       },
       {"PageMenuQ3Tab", "RadioQ3Engine item"},
       false,
       &q3Tools},
      {2,
       [&]
       {
         const QListWidgetItem* file =
             Find<FileList>(form, "ComboFiles")->findItems("q3config.cfg", Qt::MatchExactly)[0];
         // Item views take mouse events on their viewport, so the click is aimed at the item's
         // place there.
         QTest::mouseClick(Find<FileList>(form, "ComboFiles")->viewport(), Qt::LeftButton, {},
                           Find<FileList>(form, "ComboFiles")->visualItemRect(file).center());
       },
       {"PageMenuFilesTab", "ComboDrive", "ComboFilter", "ComboDirectory", "ComboFiles",
        "ComboFileGame"},
       false,
       &q3Tools},
      {3, [] {}, configPage, false, &q3Tools},
      {4, [] {}, {"PageMenuInfoTab", "MemoInfo"}, false, &q3Tools},
  };
  for (const Page& page : pages)
  {
    SCOPED_TRACE(page.index);
    ChooseMenuPage(page.index);
    page.load();
    // On the Info page this gives 2 stops of its own, 3 for the editing box and favourites, 1 tool
    // and 6 buttons, so 12 in all.
    std::vector<std::string> expected = page.page;
    if (page.talk)
    {
      expected.insert(expected.end(),
                      {"ButtonTalkAdd", "ButtonTalkDelete", "ComboTalkAction", "ComboTalkKeys"});
    }
    // The favourites stand beside the editing box.
    expected.insert(expected.end(), {"EditName", "ComboFavourites", "ButtonFavourites"});
    expected.insert(expected.end(), page.tools->begin(), page.tools->end());
    expected.insert(expected.end(), buttons.begin(), buttons.end());

    QWidget* first = Find<PageControl>(form, "PageMenu")->TabButton(page.index);
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> walked;
    // The name is noted before Tab is pressed, so the walk begins with the page's tab and ends on
    // coming back to it. The limit of 60 stops a walk whose focus is caught in a loop; the longest
    // expected one, Config, has 36 stops.
    do
    {
      walked.push_back(FocusName(QApplication::focusWidget()));
      Press(Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && walked.size() < 60);
    EXPECT_EQ(walked, expected);
  }
}

// The palette from the keyboard: Tab reaches it, the arrows choose a colour,
// Space puts its code in, and the focus goes back to the box.
TEST_F(KeyboardTest, ThePaletteIsOneTabStopWhoseArrowsChooseAndSpaceInserts)
{
  WriteDemoSettings(1);
  FormVelnor& form = Start();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0), Qt::LeftButton);
  ASSERT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1Sarge^7Demo");
  Find<NameEdit>(form, "EditName")->setFocus();
  // The caret goes to the end, which is where the code is inserted later.
  Press(Qt::Key_End);
  // Past the favourites beside the box.
  for (int stop = 0; stop < 3; ++stop)
  {
    // The stops are the favourites list, its button and then the grid.
    Press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), Find<PaletteGrid>(form, "GridQ3Color"));
  // Three steps right and one left, from 0 through 3, end on colour 2.
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
  {
    Press(key);
  }
  EXPECT_EQ(Find<PaletteGrid>(form, "GridQ3Color")->Current(), 2);
  Press(Qt::Key_Space);
  // The caret kept its place while the focus was in the grid, so "^2" lands after "Demo".
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1Sarge^7Demo^2");
  EXPECT_EQ(QApplication::focusWidget(), Find<NameEdit>(form, "EditName"));
  EXPECT_TRUE(form.Session().NameModified());
  // The colours repeat after eight, and 9 - 8 is 1, so the tip of the tenth cell points to ^1.
  EXPECT_EQ(Palette(form)[9]->toolTip(), "^9: red, the same as ^1");
  EXPECT_EQ(Palette(form)[4]->toolTip(), "^4: blue");
}

} // namespace
} // namespace velnor::test

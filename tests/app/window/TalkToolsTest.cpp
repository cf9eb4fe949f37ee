// The markup tools and the talk actions, driven as the user drives them: mouse
// clicks on buttons, items and panels, typing, and picks from the drop-down
// lists; the questions and the colour dialog are answered by the script.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "app/widgets/ValidatorEdit.h"
#include "gamefiles/DemoTree.h"
#include "gamefiles/TalkList.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

// Works the markup tools and the talk actions through the window's own controls and checks that
// box, lists, session and files agree. StartOnDemoTree writes a fresh set of game files and
// settings and opens the window; a click on a player, game or file then loads what the editing box
// edits. An edit in the box goes on to the player or game name or to the chosen talk action, which
// the tests read back through PlayerName, the session and Talks. Answers to questions and colour
// dialogs are queued in prompts before the click that raises them. The page numbers serve both
// ChooseMenuPage and the LastPage setting.
constexpr int PageSam = 0;
constexpr int PageQ3 = 1;
constexpr int PageFiles = 2;
constexpr int PageConfig = 3;
constexpr int PageInfo = 4;

// The values are the positions of the items in GroupFunction, because AddFunction hands them to
// ClickItem as an index. Their order has to follow that of the group.
enum Function
{
  Color = 0,
  Bold = 1,
  Italic = 2,
  Flash = 3,
  Transparent = 4,
  ResetAll = 5,
};

// A talk action as the window writes it.
std::string TalkBlock(const std::string& name, const std::string& key, const std::string& text)
{
  // Lines end in a bare line feed up to Key1 and in carriage return and line feed from Key2 on.
  // The text is put between the quotes as it stands, so one with a quote or a backslash would need
  // escaping by the caller.
  return "Button\n Name: " + name + "\n Key1: " + key + "\n Key2: None\r\n Pressed:  say(\"" +
         text + "\");\r\n Released: ;\r\n";
}

// Three talk actions and a button that binds "Left Control", which the second
// action uses too; the first action's key is stored in small letters.
const std::string ThreeActions =
    TalkBlock("ZARQ Talk One", "x", "^bOne") + TalkBlock("ZARQ Talk Two", "Left Control", "Two") +
    TalkBlock("ZARQ Talk Three", "F2", "^iThree") +
    "Button\n Name: TTRS Fire\n Key1: Left Control\n Key2: None\r\n Pressed:  ctl_bFire=1;\r\n"
    " Released: ctl_bFire=0;\r\n";

// Fixture that adds a demo tree with a controls file of its own and keyboard and mouse helpers to
// the window fixture. Helpers that reach through window need a started one, so a test calls a
// start method first.
class TalkToolsTest : public WindowTest
{
protected:
  /// Writes the demo tree and starts on the page; the file browser shows the
  /// controls files of the First Encounter, three.ctl among them.
  FormVelnor& StartOnDemoTree(int page)
  {
    // Has to come first: ControlsDir, used in the next lines, is built from games.
    games = WriteDemoTree((dir.path() / "demo").string());
    // Written before the window starts, so that the file list can show it.
    WriteBytes(ControlsDir() + "three.ctl", ThreeActions);
    WriteSettings("SamTSEPath=" + games[GameLookup::FirstEncounter] + "\r\nQ3APath=" +
                  games[GameLookup::Quake3Arena] + "\r\nQ3TAPath=" + games[GameLookup::TeamArena] +
                  "\r\nLastOpenPath=" + ControlsDir() + "\r\nLastPage=" + std::to_string(page) +
                  "\r\n");
    FormVelnor& form = Start();
    // Focus and caret checks need the window active, as it is for the user.
    form.activateWindow();
    // A check that goes on after failing, since the ASSERT macros return without a value and this
    // method returns a reference.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
  }

  /// Starts on the Serious Sam page with the first player loaded: the box
  /// takes typing, and the Serious Sam tools are shown.
  FormVelnor& StartWithPlayer()
  {
    FormVelnor& form = StartOnDemoTree(PageSam);
    ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
    EXPECT_FALSE(Find<NameEdit>(form, "EditName")->isReadOnly());
    return form;
  }

  // Empty base path until StartOnDemoTree has filled games.
  std::string ControlsDir() const { return games[GameLookup::FirstEncounter] + "Controls/"; }

  /// Clicks the file on the Files page.
  void ChooseFile(const QString& name)
  {
    // The list can be clicked only while its page is open.
    ChooseMenuPage(PageFiles);
    FileList& files = *Find<FileList>(*window, "ComboFiles");
    const QList<QListWidgetItem*> found = files.findItems(name, Qt::MatchExactly);
    // Exactly one match, so that first() below is valid and the click is not ambiguous. A failure
    // returns to the calling test, which runs on.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                      files.visualItemRect(found.first()).center());
  }

  /// Clicks the round mark of an item of a radio group.
  static void ClickItem(ActiveRadioGroup* group, int index)
  {
    QAbstractButton* item = group->ItemButton(index);
    // Aims six pixels in from the left edge at half the height, where the mark is; without a
    // position the click would go to the centre of the item.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }

  /// Loads the first Serious Sam player or Quake III game afresh: the page is
  /// opened anew, so the selected item is read again.
  void LoadFromPage(int page, int item)
  {
    // Leaving for the Info page first makes the next call a real change of page, even when the
    // wanted page is already open.
    ChooseMenuPage(PageInfo);
    ChooseMenuPage(page);
    ActiveRadioGroup* group = page == PageSam ? Find<ActiveRadioGroup>(*window, "RadioSamPlayer")
                                              : Find<ActiveRadioGroup>(*window, "RadioQ3Engine");
    // When the item is already selected, opening the page has loaded it and no click is needed.
    if (group->ItemIndex() != item)
    {
      ClickItem(group, item);
    }
  }

  /// Picks the entry of the drop-down list as the user does with the
  /// keyboard: opens the list, walks to the entry and takes it with Return.
  static void Pick(PickList* list, int row)
  {
    // A row outside the list would walk to some other entry and pick that without notice.
    ASSERT_TRUE(row >= 0 && row < list->count());
    list->setFocus();
    // Alt+Down is the key that opens a drop-down list; the keys after it go to the opened view.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the list did not open";
    // Starts from the first entry whatever was current, so the number of Down presses equals the
    // row: for row 2 it is Home, Down, Down, Return.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
    {
      QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
  }

  // Looks the entry up by its full text and picks it by row. An entry that is not listed fails
  // here instead of being passed on as row -1.
  static void Pick(PickList* list, const QString& entry)
  {
    const int row = list->findText(entry, Qt::MatchExactly);
    ASSERT_NE(row, -1) << entry.toStdString();
    Pick(list, row);
  }

  /// Replaces the text of an edit by typing: select all, then type.
  static void Retype(QWidget* edit, const QString& text)
  {
    // Clears the field by keys before typing, so an empty text leaves it empty. Cases with an
    // empty argument depend on that.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  /// Selects in the editing box with the keyboard: the caret to start, then
  /// length characters with Shift held.
  void SelectInBox(int start, int length)
  {
    Find<NameEdit>(*window, "EditName")->setFocus();
    // Counting starts at the left end, which also drops an earlier selection. With length 0 no
    // Shift step follows and just the caret is placed.
    QTest::keyClick(Find<NameEdit>(*window, "EditName"), Qt::Key_Home);
    for (int i = 0; i < start; ++i)
    {
      QTest::keyClick(Find<NameEdit>(*window, "EditName"), Qt::Key_Right);
    }
    for (int i = 0; i < length; ++i)
    {
      QTest::keyClick(Find<NameEdit>(*window, "EditName"), Qt::Key_Right, Qt::ShiftModifier);
    }
  }

  // The click on the item only chooses the function; the button then inserts its tag at the caret
  // or over the selection of the box.
  void AddFunction(int function)
  {
    ClickItem(Find<ActiveRadioGroup>(*window, "GroupFunction"), function);
    QTest::mouseClick(Find<QPushButton>(*window, "ButtonAddFunction"), Qt::LeftButton);
  }

  std::string BoxText() const { return Find<NameEdit>(*window, "EditName")->text().toStdString(); }

  // Refers to the list kept by the session, so each call shows the state after the latest edit. It
  // goes through window and must not be used after Close.
  const TalkList& Talks() const { return window->Session().KeptFiles().Talks(); }

  // Filled by StartOnDemoTree. The folder paths end in a separator, so names are appended
  // directly.
  DemoGamePaths games;
};

// --- Insertion tools --------------------------------------------------------

TEST_F(TalkToolsTest, AnInsertionReplacesTheSelectionAndPutsTheCaretAfterTheTag)
{
  FormVelnor& form = StartWithPlayer();
  // One insertion: the box and selection before it, the function, and the field that supplies its
  // argument, null for a function without one. Short arguments are padded on the left with zeros,
  // so "ff" becomes ^c0000ff and "8" becomes ^a08; an empty transparency gives ^a00, whereas an
  // empty flash value gives a bare ^f.
  struct Case
  {
    const char* box;
    int start;
    int length;
    int function;
    QWidget* field;
    const char* argument;
    const char* expected;
  } const cases[] = {
      {"abcdef", 3, 0, Bold, nullptr, "", "abc^bdef"},
      {"abcdef", 2, 2, ResetAll, nullptr, "", "ab^ref"},
      {"", 0, 0, Color, Find<ValidatorEdit>(form, "EditAddColor"), "ff", "^c0000ff"},
      {"", 0, 0, Transparent, Find<ValidatorEdit>(form, "EditAddTrans"), "8", "^a08"},
      {"", 0, 0, Transparent, Find<ValidatorEdit>(form, "EditAddTrans"), "", "^a00"},
      {"", 0, 0, Flash, Find<DigitSpin>(form, "EditAddFlash"), "5", "^f5"},
      {"x", 1, 0, Flash, Find<DigitSpin>(form, "EditAddFlash"), "", "x^f"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.expected);
    if (c.field != nullptr)
    {
      Retype(c.field, c.argument);
    }
    // The box comes after the argument field, because its text, focus and selection must be in
    // place when the function is added.
    Retype(Find<NameEdit>(form, "EditName"), c.box);
    SelectInBox(c.start, c.length);
    AddFunction(c.function);
    EXPECT_EQ(BoxText(), c.expected);
    EXPECT_TRUE(Find<NameEdit>(form, "EditName")->hasFocus());
    EXPECT_FALSE(Find<NameEdit>(form, "EditName")->hasSelectedText());
    // The caret belongs at start plus the length of the tag, and that length is the growth of the
    // text plus what was replaced. For "abcdef" with 2 characters from position 2 replaced by ^r,
    // this is 2 + (6 - 6) + 2 = 4, just behind the tag.
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->cursorPosition(),
              c.start +
                  static_cast<int>(std::string(c.expected).size() - std::string(c.box).size()) +
                  c.length);
    EXPECT_TRUE(ShownModified(form));
  }
  EXPECT_TRUE(form.Session().NameModified());
}

TEST_F(TalkToolsTest, APalettePanelInsertsItsCodeIntoTheLoadedGameName)
{
  FormVelnor& form = StartOnDemoTree(PageQ3);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioQ3Engine"), 0);
  ASSERT_EQ(BoxText(), "^1Sarge^7Demo");
  ASSERT_EQ(Find<PageControl>(form, "PageEdit")->ActivePageIndex(), 1);
  // Position 7 lies behind "^1Sarge", two characters of code and five letters, so the new code
  // lands before the ^7 that is already there.
  SelectInBox(7, 0);
  // The index of the panel is the digit of the code it inserts.
  QTest::mouseClick(Palette(form)[7], Qt::LeftButton);
  EXPECT_EQ(BoxText(), "^1Sarge^7^7Demo");
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->cursorPosition(), 9);
  EXPECT_TRUE(form.Session().NameModified());
}

TEST_F(TalkToolsTest, AnInsertionEditsThePlayerNameOrTheTalkActionBeingEdited)
{
  FormVelnor& form = StartOnDemoTree(PageSam);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
  ASSERT_EQ(BoxText(), "^cff0000Red^r Sam");
  ASSERT_FALSE(form.Session().NameModified());
  // Behind the ^r: eight characters of colour tag, three letters and two for the reset make 13.
  SelectInBox(13, 0);
  AddFunction(Bold);
  EXPECT_EQ(PlayerName(form), "^cff0000Red^r^b Sam");
  EXPECT_TRUE(form.Session().NameModified());
  EXPECT_FALSE(form.Session().ControlsModified());

  // Choosing an action changes the target of the box from the player name to that action's text.
  Pick(Find<PickList>(form, "ComboTalkAction"), 0);
  ASSERT_EQ(BoxText(), "^cff0000Hello ^c00ff00all");
  SelectInBox(8, 5); // "Hello"
  AddFunction(ResetAll);
  EXPECT_EQ(Talks().At(0).talk.Text, "^cff0000^r ^c00ff00all");
  // The name is the prefix followed by the text without its tags. What is left of the text here is
  // " all", hence the two spaces.
  EXPECT_EQ(Talks().At(0).name, "ZARQ Talk  all");
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->Text(), " all")
      << "the list shows the name without its prefix";
  EXPECT_TRUE(form.Session().ControlsModified());
  EXPECT_EQ(PlayerName(form), "^cff0000Red^r^b Sam") << "the player name is not touched";
}

TEST_F(TalkToolsTest, ADoubleClickSelectsTheFunctionAndInsertsItOnlyWithTheOption)
{
  FormVelnor& form = StartWithPlayer();
  for (const bool option : {false, true})
  {
    SCOPED_TRACE(option);
    ChooseMenuPage(PageConfig);
    // A click toggles the box, so it is made only when the state differs from the wanted one.
    if (Find<QCheckBox>(form, "CheckConfigDblClickAdd")->isChecked() != option)
    {
      QTest::mouseClick(Find<QCheckBox>(form, "CheckConfigDblClickAdd"), Qt::LeftButton);
    }
    ASSERT_EQ(Find<QCheckBox>(form, "CheckConfigDblClickAdd")->isChecked(), option);
    Retype(Find<NameEdit>(form, "EditName"), "ab");
    // Another function is chosen first, so that finding Italic selected afterwards is the work of
    // the double click. The tag lands behind "ab", where Retype left the caret.
    ClickItem(Find<ActiveRadioGroup>(form, "GroupFunction"), Color);
    QTest::mouseDClick(Find<ActiveRadioGroup>(form, "GroupFunction")->ItemButton(Italic),
                       Qt::LeftButton);
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "GroupFunction")->ItemIndex(), Italic);
    EXPECT_EQ(BoxText(), option ? "ab^i" : "ab");
  }
}

TEST_F(TalkToolsTest, TheColourButtonOpensOnTheFieldsColourAndTakesTheChosenOne)
{
  FormVelnor& form = StartWithPlayer();
  // The field's text, the scripted answer of the dialog (none means cancelled), the colour the
  // dialog must open on, and the field afterwards. The field is written red first while TColor
  // keeps red in its low byte, so "0000ff" is offered as 0xFF0000, which is 16711680, and the
  // answer 0x0000FF comes back as "ff0000".
  struct Case
  {
    const char* field;
    std::optional<TColor> answer;
    TColor preset;
    const char* after;
  } const cases[] = {
      {"0000ff", 0x0000FF, 16711680, "ff0000"}, // pure blue offered, pure red chosen
      {"", std::nullopt, 0, ""},                // black offered, cancelled
      {"0000ff", std::nullopt, 16711680, "0000ff"},
  };
  Retype(Find<NameEdit>(form, "EditName"), "unchanged");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.after);
    Retype(Find<ValidatorEdit>(form, "EditAddColor"), c.field);
    prompts.ExpectColour(c.answer);
    QTest::mouseClick(Find<QPushButton>(form, "ButtonColor"), Qt::LeftButton);
    // Calling back() on an empty list is undefined, so the test stops here if no dialog was
    // opened.
    ASSERT_FALSE(prompts.colourPresets.empty());
    EXPECT_EQ(prompts.colourPresets.back(), c.preset);
    EXPECT_EQ(Find<ValidatorEdit>(form, "EditAddColor")->text().toStdString(), c.after);
    // Choosing a colour fills the argument field; the name changes only when the function is
    // added.
    EXPECT_EQ(BoxText(), "unchanged");
    EXPECT_EQ(Find<ActiveRadioGroup>(form, "GroupFunction")->ItemIndex(), Color);
  }
}

TEST_F(TalkToolsTest, KillAllTagsStripsAfterAYesInTheDialectOfTheTarget)
{
  // Starting on the Info page leaves both game files unread, so they can be replaced before the
  // first load.
  FormVelnor& form = StartOnDemoTree(PageInfo);
  WriteBytes(games[GameLookup::Quake3Arena] + "baseq3/q3config.cfg", "seta name \"^cool^7Guy\"\n");
  WriteBytes(games[GameLookup::TeamArena] + "missionpack/q3config.cfg",
             "seta name \"^1Red^7White\"\n");
  struct Case
  {
    int page;
    int item;
    bool yes;
    const char* expected;
    QString dropped; // the file whose stripped name another load drops, asked first
  } const cases[] = {
      {PageSam, 0, false, "^cff0000Red^r Sam", {}},
      {PageSam, 0, true, "Red Sam", {}},
      {PageQ3, 0, false, "^cool^7Guy", "Player0.plr"},
      {PageQ3, 0, true, "oolGuy", {}}, // Q3 codes are two characters, "^c" included
      {PageQ3, 1, true, "RedWhite", "q3config.cfg"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.expected);
    // After a yes the stripped name is an unsaved edit, and the next load asks whether to drop it.
    // After a no nothing was changed, so the row that follows expects no such question.
    if (!c.dropped.isEmpty())
    {
      prompts.ExpectSaveChanges(c.dropped, SaveAnswer::Discard);
    }
    LoadFromPage(c.page, c.item);
    prompts.ExpectQuestion("Do you really want to delete all tags?", c.yes);
    QTest::mouseClick(Find<QPushButton>(form, "ButtonKillTags"), Qt::LeftButton);
    EXPECT_EQ(BoxText(), c.expected);
    if (c.page == PageSam)
    {
      EXPECT_EQ(PlayerName(form), c.expected);
    }
    else
    {
      // A no must leave the name unmodified, and a yes must count as an edit.
      EXPECT_EQ(form.Session().NameModified(), c.yes);
    }
  }
  for (const QString& caption : prompts.questionCaptions)
  {
    EXPECT_EQ(caption, "Velnor v1.4");
  }
  EXPECT_TRUE(prompts.errors.empty());
}

// Each tool edits the box as typing does: Ctrl+Z takes back the tool's edit
// alone, giving back the text it replaced, selected, and Ctrl+Y does it
// again; each step is an edit of the target.
TEST_F(TalkToolsTest, EveryToolEditIsUndoneAndRedoneLikeTyping)
{
  // One tool, used after "Ab" has been typed at the end of the loaded name. The field done is the
  // box after the tool, and replaced is the number of characters that undo must give back
  // selected.
  struct Case
  {
    const char* name;
    int page;
    int start; // -1: where the typing left the caret
    int length;
    std::function<void(FormVelnor&)> tool;
    const char* done;
    int replaced; // -1: the whole text
  };
  // Makes a tool from a function number. The inner lambda holds the number by value, because it
  // runs long after this call has returned.
  const auto addFunction = [this](int function)
  { return [this, function](FormVelnor&) { AddFunction(function); }; };
  // In the third row, 4 characters from position 2 of "^cff0000Red^r SamAb" are "ff00"; putting ^r
  // in their place leaves "^c^r00Red^r SamAb", and the undo selects those 4 again. Kill all tags
  // ignores the selection of 3 and replaces the whole text, hence -1.
  const Case cases[] = {
      {"function right after typing", PageSam, -1, 0, addFunction(Bold), "^cff0000Red^r SamAb^b",
       0},
      {"function at the caret", PageSam, 3, 0, addFunction(Bold), "^cf^bf0000Red^r SamAb", 0},
      {"function over the selection", PageSam, 2, 4, addFunction(ResetAll), "^c^r00Red^r SamAb", 4},
      {"double-clicked function", PageSam, 0, 0,
       [](FormVelnor& form)
       {
         // The option stays on for the rows after this one; they do not click the function group.
         Find<QCheckBox>(form, "CheckConfigDblClickAdd")->setChecked(true);
         QTest::mouseDClick(Find<ActiveRadioGroup>(form, "GroupFunction")->ItemButton(Italic),
                            Qt::LeftButton);
       },
       "^i^cff0000Red^r SamAb", 0},
      {"palette panel", PageQ3, 7, 0,
       [](FormVelnor& form) { QTest::mouseClick(Palette(form)[4], Qt::LeftButton); },
       "^1Sarge^4^7DemoAb", 0},
      {"Kill all tags", PageSam, 1, 3,
       [this](FormVelnor& form)
       {
         prompts.ExpectQuestion("Do you really want to delete all tags?", true);
         QTest::mouseClick(Find<QPushButton>(form, "ButtonKillTags"), Qt::LeftButton);
       },
       "Red SamAb", -1},
  };
  FormVelnor& form = StartOnDemoTree(PageSam);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // No save question is scripted for this load: the round before ended by undoing the name back
    // to the loaded one.
    LoadFromPage(c.page, 0);
    // Typing first, whose undo step the tool's must not join.
    Find<NameEdit>(form, "EditName")->setFocus();
    QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_End);
    QTest::keyClicks(Find<NameEdit>(form, "EditName"), "Ab");
    // What the undo of the tool has to bring back, taken before the tool and before the selection.
    const QString typed = Find<NameEdit>(form, "EditName")->text();
    if (c.start != -1)
    {
      SelectInBox(c.start, c.length);
    }
    c.tool(form);
    EXPECT_EQ(BoxText(), c.done);
    // And typing after it, at the caret the tool left.
    QTest::keyClicks(Find<NameEdit>(form, "EditName"), "Cd");

    // The steps on the stack are now "Ab", the tool's edit and "Cd", and they must come off in the
    // reverse order. Had the tool's edit joined either typing, one of the next checks would find
    // too much undone.
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(BoxText(), c.done) << "first the typing after the tool";
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), typed);
    // The replaced text returns selected: none for a plain insertion, the old selection for a
    // replacement, the entire name for Kill all tags.
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->SelLength(),
              c.replaced == -1 ? typed.size() : c.replaced);
    EXPECT_TRUE(form.Session().NameModified());
    if (c.page == PageSam)
    {
      EXPECT_EQ(PlayerName(form), typed.toStdString()) << "the undo is an edit of the name";
    }
    // Redoes just the tool's edit, since "Cd" was undone as a step of its own.
    Press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(BoxText(), c.done);
    Press(Qt::CTRL | Qt::Key_Z);
    Press(Qt::CTRL | Qt::Key_Z);
    // Of the two undos the first takes back the tool again and the second the typed "Ab", which
    // are the last two characters of typed.
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), typed.chopped(2)) << "then the typing";
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(TalkToolsTest, TheFadePanelsTakeTheChosenColour)
{
  FormVelnor& form = Start();
  ChooseMenuPage(PageConfig);
  // The order of the rows matters: the third cancels the dialog on the first panel and expects the
  // colour that the first row put there.
  struct Case
  {
    ColourPanel* panel;
    std::optional<TColor> answer;
    TColor after;
  } const cases[] = {
      {Find<ColourPanel>(form, "PanelConfigFade1"), 0x00FF00, 0x00FF00},
      {Find<ColourPanel>(form, "PanelConfigFade2"), 0x0000FF, 0x0000FF},
      {Find<ColourPanel>(form, "PanelConfigFade1"), std::nullopt, 0x00FF00},
  };
  for (const Case& c : cases)
  {
    // The dialog must open on the colour the panel shows at that moment, so it is read before the
    // click.
    const TColor before = c.panel->Colour();
    prompts.ExpectColour(c.answer);
    QTest::mouseClick(c.panel, Qt::LeftButton);
    ASSERT_FALSE(prompts.colourPresets.empty());
    EXPECT_EQ(prompts.colourPresets.back(), before);
    EXPECT_EQ(c.panel->Colour(), c.after);
  }
  // The preview fades between the panels' colours: the settings keep them.
  Close();
  // The settings hold the colours as decimal numbers: 0x00FF00 is 65280 and 0x0000FF is 255.
  EXPECT_NE(SettingsFile().find("Fade1=65280\r\n"), std::string::npos);
  EXPECT_NE(SettingsFile().find("Fade2=255\r\n"), std::string::npos);
}

// --- Talk actions -----------------------------------------------------------

TEST_F(TalkToolsTest, AnActionAddedToAFileWithoutActionsIsNamedByEachKeystroke)
{
  FormVelnor& form = StartOnDemoTree(PageFiles);
  // A controls file without talk actions: it enables the talk group but leaves its list empty.
  ChooseFile("controls1.ctl");
  EXPECT_EQ(form.Session().Kind(), ControlsFile);
  EXPECT_TRUE(Find<QGroupBox>(form, "GroupTalk")->isEnabled());
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 0);
  Type("x");
  EXPECT_EQ(Talks().Count(), 0) << "no action to edit";
  EXPECT_FALSE(form.Session().ControlsModified());
  // Takes the stray x out of the box again before an action is added.
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_Backspace);

  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
  // "New" is shown for an action that has just been added; its text is still empty.
  EXPECT_EQ(Items(Find<PickList>(form, "ComboTalkAction")), QStringList{"New"});
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), 0);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->Text(), "None");
  EXPECT_EQ(Talks().At(0).talk.Key, "None");
  EXPECT_TRUE(form.Session().ControlsModified());
  EXPECT_TRUE(form.Session().ShowsTalk());

  // The name shown follows every keystroke; the tag's characters show nothing.
  const std::string typed = "^cff0000Hi";
  // The shown name after each of the ten keys. The eight characters of ^cff0000 show nothing, not
  // even while the tag is incomplete, and the first of them already replaces "New" by an empty
  // name.
  const char* const names[] = {"", "", "", "", "", "", "", "", "H", "Hi"};
  Find<NameEdit>(form, "EditName")->setFocus();
  for (std::size_t i = 0; i < typed.size(); ++i)
  {
    QTest::keyClick(Find<NameEdit>(form, "EditName"), typed[i]);
    SCOPED_TRACE(typed.substr(0, i + 1));
    EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->Text().toStdString(), names[i]);
    EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), 0);
    EXPECT_EQ(Talks().At(0).talk.Text, typed.substr(0, i + 1));
    // Renaming the list entry on each key must not take the focus or move the caret, or the next
    // character would go astray.
    EXPECT_TRUE(Find<NameEdit>(form, "EditName")->hasFocus());
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->cursorPosition(), static_cast<int>(i + 1));
  }
  EXPECT_EQ(Talks().At(0).name, "ZARQ Talk Hi");
  EXPECT_EQ(Talks().At(0).talk.Key, "None");
}

TEST_F(TalkToolsTest, RemovingAnActionSelectsTheOneBeforeOrElseTheFirst)
{
  FormVelnor& form = StartOnDemoTree(PageFiles);
  // The row to remove, the entries left, and the row and text selected afterwards. The selection
  // goes to the removed row minus one but not below 0: removing 2 selects 1, removing 1 or 0
  // selects 0.
  struct Case
  {
    int removed;
    QStringList left;
    int selected;
    const char* shown;
  } const cases[] = {
      {0, {"Two", "Three"}, 0, "Two"},
      {1, {"One", "Three"}, 0, "^bOne"},
      {2, {"One", "Two"}, 1, "Two"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.removed);
    // The removal before waits to be saved: dropped, the file is read afresh.
    if (form.Session().Modified())
    {
      prompts.ExpectSaveChanges("three.ctl", SaveAnswer::Discard);
      // Moves to another file, so that the click on three.ctl below is a new choice and loads it
      // again with its three actions.
      ChooseFile("controls0.ctl");
    }
    ChooseFile("three.ctl");
    ASSERT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 3);
    Pick(Find<PickList>(form, "ComboTalkAction"), c.removed);
    QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkDelete"), Qt::LeftButton);
    EXPECT_EQ(Items(Find<PickList>(form, "ComboTalkAction")), c.left);
    EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), c.selected);
    // The box holds the text with its tags, while the list shows the entry without them.
    EXPECT_EQ(BoxText(), c.shown);
    EXPECT_EQ(Talks().Count(), 2);
    EXPECT_TRUE(form.Session().ControlsModified());
  }
}

TEST_F(TalkToolsTest, AfterTheOnlyActionIsRemovedTypingChangesNothing)
{
  FormVelnor& form = StartOnDemoTree(PageSam);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
  Pick(Find<PickList>(form, "ComboTalkAction"), 0);
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkDelete"), Qt::LeftButton);
  ASSERT_EQ(Items(Find<PickList>(form, "ComboTalkAction")), QStringList{"Good game!"});
  ASSERT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), 0);
  // Removes the second and last action; the first removal left the selection on it.
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkDelete"), Qt::LeftButton);
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 0);
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), -1);
  EXPECT_EQ(BoxText(), "") << "no action left to show";
  EXPECT_TRUE(Find<NameEdit>(form, "EditName")->isReadOnly());

  Type("x");
  // A key picked without an action has nothing to bind and must not create one.
  Pick(Find<PickList>(form, "ComboTalkKeys"), "K");
  EXPECT_EQ(Talks().Count(), 0);
  // With a player loaded, the typing could have gone into the name instead; the name has to stay
  // as it was read.
  EXPECT_EQ(PlayerName(form), "^cff0000Red^r Sam");
  EXPECT_FALSE(form.Session().NameModified());

  // Until an action is added again.
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
  Type("y");
  // Stops before At(0) if the add did not work.
  ASSERT_EQ(Talks().Count(), 1);
  EXPECT_EQ(Talks().At(0).talk.Text, "y");
}

TEST_F(TalkToolsTest, TheKeyShownIsTheFreeKeyOfAnyCaseAndAPickedKeyIsBound)
{
  FormVelnor& form = StartOnDemoTree(PageFiles);
  ChooseFile("three.ctl");
  // The list offers keys in its own spelling and finds the stored one regardless of case.
  EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->Text(), "X") << "stored as x";
  EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->findText("Left Control"), -1) << "bound by Fire";

  Pick(Find<PickList>(form, "ComboTalkAction"), 1);
  EXPECT_EQ(BoxText(), "Two");
  // Left Control is bound by the Fire button and so is not offered. The second action therefore
  // shows no key, and the check after this one makes sure that merely showing it does not change
  // its binding.
  EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->ItemIndex(), -1);
  EXPECT_FALSE(form.Session().ControlsModified());

  Pick(Find<PickList>(form, "ComboTalkKeys"), "X");
  // The pick replaces Left Control and is stored in the spelling of the list; text and name stay.
  EXPECT_EQ(Talks().At(1).talk.Key, "X");
  EXPECT_EQ(Talks().At(1).talk.Text, "Two");
  EXPECT_EQ(Talks().At(1).name, "ZARQ Talk Two");
  EXPECT_EQ(Talks().At(0).talk.Key, "x") << "the same key may serve two actions";
  EXPECT_TRUE(form.Session().ControlsModified());
  EXPECT_TRUE(form.Session().ShowsTalk());
}

TEST_F(TalkToolsTest, AControlsFileShowsItsFirstActionOnTheSamToolsAndTypingEditsIt)
{
  FormVelnor& form = StartOnDemoTree(PageQ3);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioQ3Engine"), 0);
  // Tool page 1 belongs to Quake III. Starting from it makes the switch to page 0, once a controls
  // file is loaded, visible.
  ASSERT_EQ(Find<PageControl>(form, "PageEdit")->ActivePageIndex(), 1);
  ChooseFile("controls0.ctl");
  EXPECT_EQ(form.Session().Kind(), ControlsFile);
  EXPECT_TRUE(form.Session().ShowsTalk());
  EXPECT_FALSE(form.Session().Q3Dialect());
  EXPECT_EQ(Find<PageControl>(form, "PageEdit")->ActivePageIndex(), 0);
  EXPECT_TRUE(Find<QGroupBox>(form, "GroupTalk")->isEnabled());
  EXPECT_EQ(Items(Find<PickList>(form, "ComboTalkAction")),
            (QStringList{"Hello all", "Good game!"}));
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), 0);
  EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->Text(), "H");
  EXPECT_EQ(BoxText(), "^cff0000Hello ^c00ff00all");
  EXPECT_FALSE(form.Session().ControlsModified());

  Find<NameEdit>(form, "EditName")->setFocus();
  // The caret goes to the end first, so that the character is appended to the action's text.
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_End);
  Type("!");
  EXPECT_EQ(Talks().At(0).talk.Text, "^cff0000Hello ^c00ff00all!");
  EXPECT_EQ(Talks().At(0).name, "ZARQ Talk Hello all!");
  EXPECT_TRUE(form.Session().ControlsModified());
  EXPECT_FALSE(form.Session().NameModified());
}

// A controls file whose read fails with an input/output error, as on
// a failing disk: a link to the memory file of this process, which reads fail
// at its start, even for root.
void MakeUnreadable(const std::string& path)
{
  // A link cannot be created where a file already exists, so the old file goes first.
  fs::remove(path);
  fs::create_symlink("/proc/self/mem", path);
}

TEST_F(TalkToolsTest, AControlsReadThatFailsLeavesNoActionToEdit)
{
  {
    // Tries the failure the test relies on. If the memory file cannot be opened, or its first byte
    // can be read, the test is skipped, as the link would not behave like a bad disk. The block
    // closes the stream before the window starts.
    std::ifstream memory("/proc/self/mem", std::ios::binary);
    char byte = 0;
    if (!memory || memory.read(&byte, 1))
    {
      GTEST_SKIP() << "no memory file whose read fails";
    }
  }
  // The same failure reached in two ways: through a player, whose controls are loaded along with
  // the profile, and through a file chosen on the Files page.
  for (const int page : {PageSam, PageFiles})
  {
    SCOPED_TRACE(page);
    FormVelnor& form = StartOnDemoTree(page);
    MakeUnreadable(ControlsDir() + "controls1.ctl");
    if (page == PageSam)
    {
      ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
    }
    else
    {
      ChooseFile("controls0.ctl");
    }
    // Edits the second action first, so that there are entries, a selection and an unsaved change
    // which the failed read must clear.
    Pick(Find<PickList>(form, "ComboTalkAction"), 1);
    Type("!");
    ASSERT_TRUE(form.Session().ControlsModified());
    ASSERT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 2);

    prompts.ExpectSaveChanges("controls0.ctl", SaveAnswer::Discard);
    if (page == PageSam)
    {
      // The second player goes with controls1.ctl, the file that now fails.
      ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 1);
    }
    else
    {
      ChooseFile("controls1.ctl"); // listed before it went bad
    }
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(prompts.errors[0].contains("controls1.ctl")) << prompts.errors[0].toStdString();
    EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 0);
    EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), -1);
    // The keys are still listed, but none is selected because there is no action to show one for.
    EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->count(),
              static_cast<int>(form.Session().KeptFiles().FreeKeys().size()));
    EXPECT_EQ(Find<PickList>(form, "ComboTalkKeys")->ItemIndex(), -1);
    EXPECT_FALSE(form.Session().HasControls());
    EXPECT_FALSE(form.Session().ControlsModified());
    // The casts give the list one element type, which the loop needs to deduce it from controls of
    // different classes.
    for (QWidget* control : {static_cast<QWidget*>(Find<QGroupBox>(form, "GroupTalk")),
                             static_cast<QWidget*>(Find<QToolButton>(form, "ButtonTalkAdd")),
                             static_cast<QWidget*>(Find<QToolButton>(form, "ButtonTalkDelete")),
                             static_cast<QWidget*>(Find<PickList>(form, "ComboTalkAction")),
                             static_cast<QWidget*>(Find<PickList>(form, "ComboTalkKeys"))})
    {
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    // A click on the disabled button must have no effect, so no action appears in a session
    // without controls.
    QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
    EXPECT_EQ(Talks().Count(), 0);

    Close();
    // The next round again expects exactly one error.
    prompts.errors.clear();
    // The next start writes the demo tree again, which must not go through the link.
    fs::remove(ControlsDir() + "controls1.ctl");
  }
}

TEST_F(TalkToolsTest, APlayerWhoseControlsCannotBeReadLeavesNoNameToSave)
{
  {
    std::ifstream memory("/proc/self/mem", std::ios::binary);
    char byte = 0;
    if (!memory || memory.read(&byte, 1))
    {
      GTEST_SKIP() << "no memory file whose read fails";
    }
  }
  FormVelnor& form = StartOnDemoTree(PageSam);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
  // Typed while the box edits the name, so the profile is what waits to be saved, and the question
  // names Player0.plr.
  Type("!");
  ASSERT_TRUE(form.Session().NameModified());
  MakeUnreadable(ControlsDir() + "controls1.ctl");

  prompts.ExpectSaveChanges("Player0.plr", SaveAnswer::Discard);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 1);
  ASSERT_EQ(prompts.errors.size(), 1u);
  // The second player's profile was never read: the first player's edited
  // name must not wait to be saved under it.
  EXPECT_FALSE(form.Session().NameModified());
  // The name is emptied too, not just marked as unmodified, so nothing of the first player shows
  // under the second.
  EXPECT_TRUE(PlayerName(form).empty());
  Close();
  // Removes the link itself; its target is not touched.
  fs::remove(ControlsDir() + "controls1.ctl");
}

// --- Saving -----------------------------------------------------------------

// Save writes what is modified and stays where the player was: the talk text
// just saved is still the one shown, and the list shows what the file holds.
TEST_F(TalkToolsTest, SavingOnTheSamPageStaysOnTheTalkTextAndListsWhatTheFileNowHolds)
{
  FormVelnor& form = StartOnDemoTree(PageSam);
  ClickItem(Find<ActiveRadioGroup>(form, "RadioSamPlayer"), 0);
  Pick(Find<PickList>(form, "ComboTalkAction"), 1);
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_End);
  Type("!");
  // Adds an action and leaves its text empty, which is what the first save is refused for.
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
  ASSERT_EQ(Find<PickList>(form, "ComboTalkAction")->count(), 3);
  // An action without a text would come back as a plain button: refused.
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].contains("\"New\"")) << prompts.errors[0].toStdString();
  // A refused save must keep the edits waiting, the changed second action among them.
  EXPECT_TRUE(form.Session().ControlsModified());
  prompts.errors.clear();
  // Removing the empty action selects the one before it, row 1, which is the edited "Good game!!"
  // that the save should stay on.
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkDelete"), Qt::LeftButton);

  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Items(Find<PickList>(form, "ComboTalkAction")),
            (QStringList{"Hello all", "Good game!!"}));
  EXPECT_EQ(Talks().At(1).talk.Text, "^b^cffcc00Good game!!");
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), 0);
  // The save must not throw the selection back to the first action, nor the box back to the player
  // name.
  EXPECT_EQ(Find<PickList>(form, "ComboTalkAction")->ItemIndex(), 1);
  EXPECT_EQ(BoxText(), "^b^cffcc00Good game!!");
  EXPECT_FALSE(form.Session().ControlsModified());
  EXPECT_TRUE(form.Session().ShowsTalk());
  // The refused action must not have reached the file with either save.
  EXPECT_EQ(ReadBytes(ControlsDir() + "controls0.ctl").find("Name: New"), std::string::npos);
}

TEST_F(TalkToolsTest, ATalkEditOnTheFilesPageReachesTheFileAsTheCommandLineReadsIt)
{
  FormVelnor& form = StartOnDemoTree(PageFiles);
  ChooseFile("controls0.ctl");
  // Binds the key while the first action is still the chosen one; the text typed below goes to the
  // same action.
  Pick(Find<PickList>(form, "ComboTalkKeys"), "K");
  Find<NameEdit>(form, "EditName")->setFocus();
  QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_End);
  // Quotes and a backslash are characters the file has to escape inside its say command, so they
  // test writing and reading together.
  Type(R"( "quoted" \o/)");
  Pick(Find<PickList>(form, "ComboTalkAction"), 1);
  // Removes the second action and adds a new one in its place at the end, so the result mixes a
  // changed, a removed and an added action.
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkDelete"), Qt::LeftButton);
  QTest::mouseClick(Find<QToolButton>(form, "ButtonTalkAdd"), Qt::LeftButton);
  Type("^bBye");
  Pick(Find<PickList>(form, "ComboTalkKeys"), "B");
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_FALSE(form.Session().ControlsModified());

  // Reads the saved file with the separate command line program, so a mistake shared by the
  // window's own reading and writing state cannot hide.
  QProcess cli;
  cli.start(VELNOR_CLI, {"talk", "list", QString::fromStdString(ControlsDir() + "controls0.ctl")});
  // Waits at most ten seconds and stops the test if the program did not start or finish, before
  // its exit code is read.
  ASSERT_TRUE(cli.waitForFinished(10000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  // Each line holds key, name and text, separated by tabs. The program prints a backslash doubled,
  // so the typed \o/ appears as \\o/, while quotes are printed as they are.
  EXPECT_EQ(cli.readAllStandardOutput().toStdString(),
            "K\tZARQ Talk Hello all \"quoted\" \\\\o/\t^cff0000Hello ^c00ff00all \"quoted\" "
            "\\\\o/\n"
            "B\tZARQ Talk Bye\t^bBye\n");
  // The other buttons came through.
  EXPECT_NE(ReadBytes(ControlsDir() + "controls0.ctl").find(" Name: TTRS Fire\n"),
            std::string::npos);
}

} // namespace
} // namespace velnor::test

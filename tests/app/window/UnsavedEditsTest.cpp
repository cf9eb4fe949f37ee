// Nothing the player typed disappears unasked: every action that would replace
// a modified edit asks Save / Discard / Cancel, through the real controls and
// a real close event; the name and the talk texts stay apart; the focus comes
// back after every dialog.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "gamefiles/DemoTree.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

// Typed into every edit, to find it in the files afterwards.
const QString Mark = "Zq";

class UnsavedEditsTest : public WindowTest
{
public:
  using WindowTest::ChooseMenuPage;
  using WindowTest::window;

  FormVelnor& StartOnDemo(int page)
  {
    games = WriteDemoSettings(page, "LastOpenPath=" + (dir.path() / "demo").string() + "\r\n");
    FormVelnor& form = Start();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
  }

  void Click(const char* list, int item)
  {
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, list)->ItemButton(item), Qt::LeftButton);
  }

  void ClickFile(const QString& name)
  {
    FileList* files = Find<FileList>(*window, "ComboFiles");
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
  }

  /// Types the mark at the end of the text the box shows.
  void TypeMark()
  {
    NameEdit* box = Find<NameEdit>(*window, "EditName");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, Mark);
  }

  QString Box() const { return Find<NameEdit>(*window, "EditName")->text(); }
  QString Label() const { return Find<QLabel>(*window, "LabelEditing")->text(); }
  bool Holds(const std::string& path) const
  {
    return ReadBytes(path).find(Mark.toStdString()) != std::string::npos;
  }

  DemoGamePaths games;
};

// One action that would replace the edit: what is edited first, the file the
// edit goes to, the action, and what Cancel leaves as it was.
struct Switch
{
  const char* name;
  int page;
  std::function<void(UnsavedEditsTest&)> load;
  QString files;
  std::string file;
  std::function<void(UnsavedEditsTest&)> act;
  std::function<bool(FormVelnor&)> asBefore;
};

class SwitchTest : public UnsavedEditsTest, public ::testing::WithParamInterface<SaveAnswer>
{
};

TEST_P(SwitchTest, EachActionThatWouldDropAnEditAsksAndDoesWhatTheAnswerSays)
{
  const auto sam = [](UnsavedEditsTest& test) { test.Click("RadioSamPlayer", 0); };
  const auto talk = [](UnsavedEditsTest& test)
  {
    test.Click("RadioSamPlayer", 0);
    Find<PickList>(*test.window, "ComboTalkAction")->setFocus();
    QTest::keyClick(Find<PickList>(*test.window, "ComboTalkAction"), Qt::Key_Down);
  };
  const auto player = [](FormVelnor& form)
  { return Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex() == 0; };
  const std::string profile = "SeriousSam/Players/Player0.plr";
  const Switch switches[] = {
      {"another player, a name edited", 0, sam, "Player0.plr", profile,
       [](UnsavedEditsTest& test) { test.Click("RadioSamPlayer", 1); }, player},
      {"another player, a talk text edited", 0, talk, "controls0.ctl",
       "SeriousSam/Controls/controls0.ctl",
       [](UnsavedEditsTest& test) { test.Click("RadioSamPlayer", 1); }, player},
      {"the other Encounter", 0, sam, "Player0.plr", profile,
       [](UnsavedEditsTest& test)
       {
         Find<PickList>(*test.window, "ComboSamGame")->setFocus();
         QTest::keyClick(Find<PickList>(*test.window, "ComboSamGame"), Qt::Key_Down);
       },
       [](FormVelnor& form)
       { return Find<PickList>(form, "ComboSamGame")->Text() == "First Encounter"; }},
      {"another game", 1, [](UnsavedEditsTest& test) { test.Click("RadioQ3Engine", 0); },
       "q3config.cfg", "q3a/baseq3/q3config.cfg",
       [](UnsavedEditsTest& test) { test.Click("RadioQ3Engine", 1); },
       [](FormVelnor& form)
       { return Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemIndex() == 0; }},
      {"a page that loads its pick", 1,
       [](UnsavedEditsTest& test)
       {
         test.ChooseMenuPage(0);
         test.Click("RadioSamPlayer", 0);
         test.ChooseMenuPage(1);
         test.Click("RadioQ3Engine", 0);
       },
       "q3config.cfg", "q3a/baseq3/q3config.cfg",
       [](UnsavedEditsTest& test) { test.ChooseMenuPage(0); },
       [](FormVelnor& form)
       { return Find<PageControl>(form, "PageMenu")->ActivePageIndex() == 1; }},
      {"a file on the Files page", 2, [](UnsavedEditsTest& test) { test.ClickFile("a.cfg"); },
       "a.cfg", "a.cfg", [](UnsavedEditsTest& test) { test.ClickFile("b.cfg"); },
       [](FormVelnor& form)
       { return Find<FileList>(form, "ComboFiles")->FileName().endsWith("/a.cfg"); }},
  };
  const SaveAnswer answer = GetParam();
  for (const Switch& s : switches)
  {
    SCOPED_TRACE(s.name);
    dir.Write("demo/a.cfg", "seta name \"A\"\r\n");
    dir.Write("demo/b.cfg", "seta name \"B\"\r\n");
    StartOnDemo(s.page);
    const std::string file = (dir.path() / "demo" / s.file).string();
    s.load(*this);
    TypeMark();
    const QString edited = Box();
    const QString label = Label();
    ASSERT_TRUE(window->Session().Modified());

    prompts.ExpectSaveChanges(s.files, answer);
    s.act(*this);
    EXPECT_EQ(Holds(file), answer == SaveAnswer::Save);
    if (answer == SaveAnswer::Cancel)
    {
      EXPECT_TRUE(s.asBefore(*window)) << "the lists as they were";
      EXPECT_EQ(Box(), edited);
      EXPECT_EQ(Label(), label);
      EXPECT_TRUE(window->Session().Modified());
    }
    else
    {
      EXPECT_FALSE(window->Session().Modified()) << "the new target, as read";
      EXPECT_NE(Label(), label);
    }
    Close();
  }
  EXPECT_TRUE(prompts.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SwitchTest,
                         ::testing::Values(SaveAnswer::Save, SaveAnswer::Discard,
                                           SaveAnswer::Cancel),
                         [](const ::testing::TestParamInfo<SaveAnswer>& answer)
                         {
                           return answer.param == SaveAnswer::Save      ? "Save"
                                  : answer.param == SaveAnswer::Discard ? "Discard"
                                                                        : "Cancel";
                         });

// Exit and the window's close button, each through its real event: without an
// edit Exit asks whether to quit and the close button closes; with one both ask
// about it.
TEST_F(UnsavedEditsTest, ExitAndTheCloseButtonAskAboutAnEditAndOnlyThen)
{
  struct Case
  {
    const char* name;
    bool exitButton;
    bool edited;
    std::optional<SaveAnswer> answer; // the question about the edit
    std::optional<bool> quit;         // "Do you really want to quit?"
    bool closed;
    bool written;
  } const cases[] = {
      {"Exit, nothing edited, No", true, false, {}, false, false, false},
      {"Exit, nothing edited, Yes", true, false, {}, true, true, false},
      {"Exit, Cancel", true, true, SaveAnswer::Cancel, {}, false, false},
      {"Exit, Discard", true, true, SaveAnswer::Discard, {}, true, false},
      {"Exit, Save", true, true, SaveAnswer::Save, {}, true, true},
      {"close button, nothing edited", false, false, {}, {}, true, false},
      {"close button, Cancel", false, true, SaveAnswer::Cancel, {}, false, false},
      {"close button, Discard", false, true, SaveAnswer::Discard, {}, true, false},
      {"close button, Save", false, true, SaveAnswer::Save, {}, true, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    FormVelnor& form = StartOnDemo(0);
    const std::string profile = games[GameLookup::FirstEncounter] + "Players/Player0.plr";
    Click("RadioSamPlayer", 0);
    if (c.edited)
    {
      TypeMark();
    }
    if (c.answer)
    {
      prompts.ExpectSaveChanges("Player0.plr", *c.answer);
    }
    if (c.quit)
    {
      prompts.ExpectQuestion("Do you really want to quit?", *c.quit);
    }
    if (c.exitButton)
    {
      QTest::mouseClick(Find<QPushButton>(form, "ButtonExit"), Qt::LeftButton);
    }
    else
    {
      form.close(); // a real QCloseEvent, as the window manager sends
    }
    EXPECT_EQ(form.isVisible(), !c.closed);
    EXPECT_EQ(Holds(profile), c.written);
    if (!c.closed)
    {
      EXPECT_EQ(form.Session().Modified(), c.edited) << "the edit stays";
      Close();
    }
    window.reset();
  }
  EXPECT_TRUE(prompts.errors.empty());
}

// A Save that fails keeps the window and the edit, and says why; so does the
// desktop session ending, which may be cancelled like a close.
TEST_F(UnsavedEditsTest, ASaveThatFailsKeepsTheEditAndTheDesktopEndingAsksToo)
{
  FormVelnor& form = StartOnDemo(1);
  Click("RadioQ3Engine", 0);
  TypeMark();
  QTest::keyClicks(Find<NameEdit>(form, "EditName"), ";"); // a name the game never sends
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Save);
  form.close();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].startsWith("Nothing was saved")) << prompts.errors[0].toStdString();
  EXPECT_TRUE(form.Session().Modified());

  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Cancel);
  EXPECT_FALSE(form.SessionEnding(true)) << "Cancel cancels the ending";
  EXPECT_TRUE(form.SessionEnding(false)) << "no question when the desktop allows none";
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Discard);
  EXPECT_TRUE(form.SessionEnding(true));
  EXPECT_FALSE(form.Session().Modified());
  prompts.errors.clear();
}

// The name and the talk texts are edits of their own: each keeps its text and
// its undo across switches between them, the label says which is shown, the
// title marks each file with an edit, and Save writes what is modified and
// stays where the player was.
TEST_F(UnsavedEditsTest, TheNameAndTheTalkTextsAreKeptApart)
{
  FormVelnor& form = StartOnDemo(0);
  const std::string controls = games[GameLookup::FirstEncounter] + "Controls/controls0.ctl";
  const QString dash = QString::fromUtf8(" \u2014 ");
  Click("RadioSamPlayer", 0);
  const QString name = Box();
  EXPECT_EQ(Label(), "Name of Red Sam (Player0.plr)");
  TypeMark();

  PickList* actions = Find<PickList>(form, "ComboTalkAction");
  actions->setFocus();
  QTest::keyClick(actions, Qt::Key_Down);
  EXPECT_EQ(Label(), "Talk text \"Hello all\" (controls0.ctl)");
  const QString talk = Box();
  EXPECT_FALSE(talk.contains(Mark)) << "the talk text, the name's edit kept aside";
  TypeMark();
  Press(Qt::CTRL | Qt::Key_Z);
  Press(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Box(), talk) << "the talk text's undo ends at its own start";
  QTest::keyClicks(Find<NameEdit>(form, "EditName"), "!");
  EXPECT_EQ(Label(), "Talk text \"Hello all!\" (controls0.ctl)");
  EXPECT_EQ(form.windowTitle(), "Player0.plr*, controls0.ctl*" + dash + "Velnor v1.4");

  // Back to the players: the name, with its edit.
  Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0)->setFocus();
  EXPECT_EQ(Box(), name + Mark);
  EXPECT_EQ(Label(), "Name of Red Sam (Player0.plr)");
  EXPECT_EQ(actions->Text(), "Hello all!") << "the list keeps the action, renamed";
  Find<NameEdit>(form, "EditName")->setFocus();
  Press(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Box(), name) << "the name's undo";
  EXPECT_EQ(form.windowTitle(), "controls0.ctl*" + dash + "Velnor v1.4");

  // Save writes the controls file alone and stays where the player was.
  actions->setFocus();
  QTest::keyClick(actions, Qt::Key_Down);
  QTest::keyClick(actions, Qt::Key_Up);
  EXPECT_EQ(Box(), talk + "!");
  QTest::mouseClick(Find<QPushButton>(form, "ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_NE(ReadBytes(controls).find(" Name: ZARQ Talk Hello all!\n"), std::string::npos);
  EXPECT_EQ(Label(), "Talk text \"Hello all!\" (controls0.ctl)");
  EXPECT_EQ(Box(), talk + "!");
  EXPECT_EQ(form.windowTitle(), "controls0.ctl" + dash + "Velnor v1.4");
}

// After every dialog the keyboard focus is where it was, so the keys typed
// next reach the control they are meant for. The scripted dialogs take the
// focus into a window of their own while they are open, as real ones do.
TEST_F(UnsavedEditsTest, TheFocusComesBackAfterEveryDialog)
{
  FormVelnor& form = StartOnDemo(0);
  Click("RadioSamPlayer", 0);
  ChooseMenuPage(1);
  Click("RadioQ3Engine", 0);
  prompts.takesFocus = true;
  // Every dialog shown so far.
  const auto Shown = [this] {
    return prompts.questions.size() + prompts.gradientOffers.size() + prompts.colourPresets.size();
  };
  NameEdit* box = Find<NameEdit>(form, "EditName");
  struct Case
  {
    const char* name;
    const char* control; // focused before
    std::function<void()> expect;
    QKeyCombination keys;
  } const cases[] = {
      {"gradient", "EditName", [&] { prompts.ExpectGradient(std::nullopt); }, Qt::ALT | Qt::Key_G},
      {"question", "EditName",
       [&] { prompts.ExpectQuestion("Do you really want to delete all tags?", false); },
       Qt::ALT | Qt::Key_K},
      {"colour", "PanelConfigFade1", [&] { prompts.ExpectColour(std::nullopt); }, Qt::Key_Space},
      {"save changes", "EditName",
       [&]
       {
         TypeMark();
         prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Cancel);
       },
       Qt::CTRL | Qt::SHIFT | Qt::Key_Tab}, // to the Serious Sam page, whose player would load
      {"exit", "EditName", [&] { prompts.ExpectQuestion("Do you really want to quit?", false); },
       Qt::ALT | Qt::Key_X},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    if (std::string(c.control) == "PanelConfigFade1")
    {
      ChooseMenuPage(3);
    }
    QWidget* control = Find<QWidget>(form, c.control);
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);
    c.expect();
    if (std::string(c.name) == "exit")
    {
      form.Session().Close(); // Exit asks whether to quit only without an edit
    }
    // A button clicks a moment after its accelerator; what the next key meets
    // once the events of the closed dialog are through.
    const std::size_t before = Shown();
    Press(c.keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() > before; }));
    // A real display activates the window a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    EXPECT_EQ(QApplication::focusWidget(), control);
    if (std::string(c.control) == "PanelConfigFade1")
    {
      ChooseMenuPage(1);
    }
  }
  // The keys after a dialog reach their controls: Alt+G opens the gradient
  // again instead of typing "g".
  Click("RadioQ3Engine", 1);
  box->setFocus();
  const QString text = box->text();
  for (int time = 1; time <= 2; ++time)
  {
    prompts.ExpectGradient(std::nullopt);
    Press(Qt::ALT | Qt::Key_G);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.gradientOffers.size() == 1u + time; }));
    QApplication::processEvents();
  }
  EXPECT_EQ(box->text(), text);
}

} // namespace
} // namespace velnor::test

/*
 * Checks two ways of answering prompts: a scripted one that replies from queued expectations and
 * records what it was asked, and a Qt one that opens modal dialogs. With the scripted one,
 * expectations come first, then the calls, then the recorded lists are compared. A Qt prompt
 * blocks until its dialog closes, so WhenShown is called before it to schedule a handler that
 * inspects and closes the dialog. The prompt's return value is then checked against what the
 * handler did.
 */
#include "app/widgets/FoundGamesDialog.h"
#include "app/widgets/Prompts.h"
#include "tests/app/widgets/QtPrinters.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace velnor
{
namespace
{

TEST(ScriptedPrompts, AnswersExpectedQuestionsAndRecordsEverything)
{
  test::ScriptedPrompts prompts;
  prompts.ExpectQuestion("Do you really want to quit?", false);
  prompts.ExpectQuestion("Do you really want to delete all tags?", true);
  // The colours are queued before the third question but asked for after it: order counts within
  // one kind of prompt, not between kinds.
  prompts.ExpectColour(255);
  prompts.ExpectColour(std::nullopt);
  prompts.ExpectQuestion("Quake III Arena is running. Save anyway?", true);
  prompts.ExpectPick(1);
  EXPECT_FALSE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to quit?"));
  EXPECT_TRUE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to delete all tags?"));
  // This call takes its answer from the same queue as AskYesNo; the different default shows up
  // only in questionsNoByDefault, as its third entry, true.
  EXPECT_TRUE(prompts.AskYesNoDefaultNo(nullptr, "Velnor v1.4",
                                        "Quake III Arena is running. Save anyway?"));
  const std::vector<GameCandidate> candidates = {{"Quake III Arena", "/a/", "registry", true},
                                                 {"Quake III Arena", "/b/", "found: Steam", true}};
  // The pick is a zero-based index into the list passed in, so 1 means the entry at /b/.
  EXPECT_EQ(prompts.PickGameCandidate(nullptr, candidates), 1u);
  EXPECT_EQ(prompts.candidateLists, std::vector<std::vector<GameCandidate>>{candidates});
  EXPECT_EQ(prompts.ChooseColour(nullptr, 16711680), 255);
  EXPECT_EQ(prompts.ChooseColour(nullptr, -1), std::nullopt);
  // An error needs no expectation beforehand, it is just recorded.
  prompts.ShowError(nullptr, "Velnor v1.4", "Cannot open file");
  EXPECT_EQ(prompts.questions.size(), 3u);
  EXPECT_EQ(prompts.questionCaptions, std::vector<QString>(3, "Velnor v1.4"));
  EXPECT_EQ(prompts.questionsNoByDefault, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(prompts.colourPresets, (std::vector<TColor>{16711680, -1}));
  EXPECT_EQ(prompts.errors, std::vector<QString>{"Cannot open file"});
  EXPECT_EQ(prompts.errorCaptions, std::vector<QString>{"Velnor v1.4"});
}

TEST(ScriptedPrompts, FailsTheTestOnWhatItDidNotExpect)
{
  // The macro wants exactly one nonfatal failure with this text, so the inner check must hold as
  // well: an unexpected question is still answered, with no.
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      EXPECT_FALSE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to quit?"));
    },
    "unexpected question: Do you really want to quit?");
  // The wrong question has to use up the queued one. Otherwise the destructor would report it as
  // never asked, and two failures would break the macro's count of one.
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      prompts.ExpectQuestion("Do you really want to quit?", true);
      prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to delete all tags?");
    },
    "a different question came");
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      EXPECT_EQ(prompts.ChooseColour(nullptr, 0), std::nullopt);
    },
    "unexpected colour request");
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      EXPECT_EQ(prompts.PickGameCandidate(nullptr, {}), std::nullopt);
    },
    "unexpected candidate list");
  // Nothing is asked here. The failure comes when prompts is destroyed at the end of the block,
  // which is why the object must live inside the macro.
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      prompts.ExpectPick(0);
    },
    "expected candidate list(s) never shown");
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      prompts.ExpectQuestion("Do you really want to quit?", true);
    },
    "expected question never asked");
}

// Runs check on the modal dialog that the call opens, then lets answer close it.
template <typename Dialog>
void WhenShown(const std::function<void(Dialog&)>& handle)
{
  // The zero timer fires in the next event loop to run, which is the dialog's own, so this must be
  // called before the prompt that blocks. handle is copied because the caller's argument is gone
  // by then, and it must close the dialog or the prompt does not return.
  QTimer::singleShot(0, [handle] {
    // The cast gives null both when no modal dialog is open and when it is of another type.
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    handle(*dialog);
  });
}

TEST(QtPrompts, ColourDialogConvertsColourValuesBothWays)
{
  QtPrompts prompts;
  struct Case
  {
    TColor initial;
    QColor shown;
  };
  // Unlike on the colour panel, where -1 paints white, the dialog treats it as no colour and
  // starts on black.
  const Case cases[] = {
    {0x563412, QColor(0x12, 0x34, 0x56)},
    {0x7F0000FF, QColor(255, 0, 0)}, // the top byte is not shown
    {-1, QColor(0, 0, 0)},           // the error value opens on black
  };
  for (const Case& entry : cases)
  {
    WhenShown<QColorDialog>([&entry](QColorDialog& dialog) {
      EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
      EXPECT_EQ(dialog.currentColor(), entry.shown) << entry.initial;
      dialog.setCurrentColor(QColor(0, 0, 255));
      dialog.accept();
    });
    // Blue is the third byte, so QColor(0, 0, 255) comes back as 0xFF0000. Nothing of the initial
    // value survives: after 0x7F0000FF the top byte is 0 too.
    EXPECT_EQ(prompts.ChooseColour(nullptr, entry.initial), 0xFF0000);
  }
  WhenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
  // A cancelled dialog must differ from a chosen black, which is the valid value 0.
  EXPECT_EQ(prompts.ChooseColour(nullptr, 0), std::nullopt);
}

TEST(QtPrompts, QuestionsHaveYesAndNoWithTheirDefault)
{
  QtPrompts prompts;
  struct Case
  {
    // Both questions share this signature, so one loop can run them through a member pointer.
    bool (QtPrompts::*ask)(QWidget*, const QString&, const QString&);
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
  };
  const Case cases[] = {
    {&QtPrompts::AskYesNo, QMessageBox::Question, QMessageBox::Yes},
    // The guard's question: Enter must not take the risk.
    {&QtPrompts::AskYesNoDefaultNo, QMessageBox::Warning, QMessageBox::No},
  };
  for (const Case& c : cases)
  {
    for (const bool yes : {true, false})
    {
      // c can be captured by reference because the handler runs inside the ask call below, while
      // the case is still alive.
      WhenShown<QMessageBox>([yes, &c](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Velnor v1.4");
        EXPECT_EQ(box.text(), "Do you really want to quit?");
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
        box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      EXPECT_EQ((prompts.*c.ask)(nullptr, "Velnor v1.4", "Do you really want to quit?"), yes);
    }
  }
  WhenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.text(), "Cannot open file");
    box.accept();
  });
  prompts.ShowError(nullptr, "Velnor v1.4", "Cannot open file");
}

// The usable candidates around one that is not.
const std::vector<GameCandidate> Candidates = {
  {"Quake III Arena", "/home/me/.q3a/", "found: home folder", true},
  {"", "/mnt/unplugged/", "unusable: Steam library: missing", false},
  {"Quake III Arena", "/steam/Quake 3 Arena/", "found: Steam", true},
};

// The point is in viewport coordinates, so clicks must be sent to list.viewport() and not to the
// list itself.
QPoint RowCentre(const QTreeWidget& list, int row)
{
  return list.visualItemRect(list.topLevelItem(row)).center();
}

TEST(QtPrompts, TheFoundGamesListShowsEveryRowAndPicksOnlyAUsableOne)
{
  QtPrompts prompts;
  WhenShown<FoundGamesDialog>([](FoundGamesDialog& dialog) {
    QTreeWidget& list = *dialog.ListCandidates;
    ASSERT_EQ(list.topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row)
    {
      const GameCandidate& candidate = Candidates[static_cast<std::size_t>(row)];
      const QTreeWidgetItem* item = list.topLevelItem(row);
      EXPECT_EQ(item->text(0), candidate.game);
      EXPECT_EQ(item->text(1), candidate.path);
      EXPECT_EQ(item->text(2), candidate.source);
      // An unusable place is drawn greyed and cannot be selected.
      EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), candidate.usable) << row;
      EXPECT_EQ(item->flags().testFlag(Qt::ItemIsSelectable), candidate.usable) << row;
    }
    EXPECT_FALSE(dialog.ButtonUse->isEnabled()) << "nothing is picked yet";
    // Row 1 is the unusable one: clicking it selects nothing, so the button stays off until row 2
    // is clicked.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    EXPECT_FALSE(dialog.ButtonUse->isEnabled());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
    EXPECT_TRUE(dialog.ButtonUse->isEnabled());
    dialog.ButtonUse->click();
  });
  // The result counts unusable rows as well: the last row is 2, though it is only the second
  // usable one.
  EXPECT_EQ(prompts.PickGameCandidate(nullptr, Candidates), 2u);

  WhenShown<FoundGamesDialog>([](FoundGamesDialog& dialog) {
    QTreeWidget& list = *dialog.ListCandidates;
    // The dialog must survive this double click, since the clicks after it need it open.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    EXPECT_TRUE(dialog.isVisible()) << "a double click on an unusable place picks nothing";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
    // Here the double click alone confirms the pick and closes the dialog; ButtonUse is not
    // pressed.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
  });
  EXPECT_EQ(prompts.PickGameCandidate(nullptr, Candidates), 0u);

  // A selected row is no answer by itself: cancelling after a valid pick still returns nothing.
  WhenShown<FoundGamesDialog>([](FoundGamesDialog& dialog) {
    QTest::mouseClick(dialog.ListCandidates->viewport(), Qt::LeftButton, {},
                      RowCentre(*dialog.ListCandidates, 2));
    dialog.ButtonCancel->click();
  });
  EXPECT_EQ(prompts.PickGameCandidate(nullptr, Candidates), std::nullopt);

  // An empty list still opens the dialog, with a hint in place of rows, and ends like a cancelled
  // one.
  WhenShown<FoundGamesDialog>([](FoundGamesDialog& dialog) {
    EXPECT_EQ(dialog.ListCandidates->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.LabelHint->text(), "No game was found in the usual places.");
    EXPECT_FALSE(dialog.ButtonUse->isEnabled());
    dialog.ButtonCancel->click();
  });
  EXPECT_EQ(prompts.PickGameCandidate(nullptr, {}), std::nullopt);
}

} // namespace
} // namespace velnor

#include "app/widgets/Prompts.h"
#include "tests/app/widgets/QtPrinters.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
  prompts.ExpectColour(255);
  prompts.ExpectColour(std::nullopt);
  EXPECT_FALSE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to quit?"));
  EXPECT_TRUE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to delete all tags?"));
  EXPECT_EQ(prompts.ChooseColour(nullptr, 16711680), 255);
  EXPECT_EQ(prompts.ChooseColour(nullptr, -1), std::nullopt);
  prompts.ShowError(nullptr, "Velnor v1.4", "Cannot open file");
  EXPECT_EQ(prompts.questions.size(), 2u);
  EXPECT_EQ(prompts.questionCaptions, std::vector<QString>(2, "Velnor v1.4"));
  EXPECT_EQ(prompts.colourPresets, (std::vector<TColor>{16711680, -1}));
  EXPECT_EQ(prompts.errors, std::vector<QString>{"Cannot open file"});
  EXPECT_EQ(prompts.errorCaptions, std::vector<QString>{"Velnor v1.4"});
}

TEST(ScriptedPrompts, FailsTheTestOnWhatItDidNotExpect)
{
  EXPECT_NONFATAL_FAILURE(
    {
      test::ScriptedPrompts prompts;
      EXPECT_FALSE(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to quit?"));
    },
    "unexpected question: Do you really want to quit?");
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
      prompts.ExpectQuestion("Do you really want to quit?", true);
    },
    "expected question never asked");
}

// Runs check on the modal dialog that the call opens, then lets answer close it.
template <typename Dialog>
void WhenShown(const std::function<void(Dialog&)>& handle)
{
  QTimer::singleShot(0, [handle] {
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
    EXPECT_EQ(prompts.ChooseColour(nullptr, entry.initial), 0xFF0000);
  }
  WhenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(prompts.ChooseColour(nullptr, 0), std::nullopt);
}

TEST(QtPrompts, QuestionsHaveYesAndNoWithYesTheDefault)
{
  QtPrompts prompts;
  for (const bool yes : {true, false})
  {
    WhenShown<QMessageBox>([yes](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Velnor v1.4");
      EXPECT_EQ(box.text(), "Do you really want to quit?");
      EXPECT_EQ(box.icon(), QMessageBox::Question);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
      box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(prompts.AskYesNo(nullptr, "Velnor v1.4", "Do you really want to quit?"), yes);
  }
  WhenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.text(), "Cannot open file");
    box.accept();
  });
  prompts.ShowError(nullptr, "Velnor v1.4", "Cannot open file");
}

} // namespace
} // namespace velnor

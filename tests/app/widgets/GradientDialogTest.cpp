// The gradient dialog through its real controls: what it offers for a game
// with a palette and for Serious Sam, the choice its controls make, the result
// it shows of each choice, and QtPrompts opening it.

#include "app/widgets/ColourPanel.h"
#include "app/widgets/GradientDialog.h"
#include "app/widgets/PickList.h"
#include "app/widgets/Prompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace velnor
{
namespace
{

constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

// Clicks a check box on its mark, as the user does: the box may be wider
// than its caption.
void Tick(QCheckBox* box)
{
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Records every choice the dialog asks the result of; the gradient applies
// unless it is a preset.
struct ShownChoices
{
  std::vector<GradientChoice> asked;

  GradientOffer Offer(Game game, GradientChoice initial = {})
  {
    return {game, false, std::move(initial),
            [this](const GradientChoice& choice, QSize size)
            {
              asked.push_back(choice);
              QImage picture(size, QImage::Format_RGB32);
              picture.fill(Qt::black);
              return GradientShown{picture, QString("result %1").arg(asked.size()),
                                   !choice.preset.has_value()};
            }};
  }
};

TEST(GradientDialog, SeriousSamTakesAnyColourFromTheColourDialog)
{
  test::ScriptedPrompts prompts;
  ShownChoices shown;
  GradientDialog dialog(shown.Offer(Game::SeriousSam), prompts);
  dialog.show();
  EXPECT_EQ(dialog.ComboStops[0], nullptr) << "no palette to pick from";
  EXPECT_FALSE(dialog.CheckFieldBudget->isVisible());
  EXPECT_FALSE(dialog.CheckBlack->isVisible());
  EXPECT_EQ(dialog.ComboPreset->count(), 3) << "no palette preset without a palette";
  EXPECT_EQ(dialog.Choice(), GradientChoice{});
  EXPECT_FALSE(dialog.PanelStops[2]->isVisible()) << "two colours at first";
  EXPECT_EQ(dialog.LabelResult->text(), "result 1");

  prompts.ExpectColour(Green);
  QTest::mouseClick(dialog.PanelStops[1], Qt::LeftButton);
  EXPECT_EQ(prompts.colourPresets, std::vector<TColor>{Blue});
  EXPECT_EQ(dialog.Choice().colours, (std::vector<TColor>{Red, Green}));
  Tick(dialog.CheckThird);
  EXPECT_TRUE(dialog.PanelStops[2]->isVisible());
  EXPECT_EQ(dialog.Choice().colours, (std::vector<TColor>{Red, Green, Blue}));
  EXPECT_EQ(shown.asked.back(), dialog.Choice()) << "the result shown is the choice's";
  EXPECT_TRUE(dialog.ButtonOk->isEnabled());

  // A pick in the presets chooses the preset.
  dialog.ComboPreset->setFocus();
  QTest::keyClick(dialog.ComboPreset, Qt::Key_Down);
  EXPECT_TRUE(dialog.RadioPreset->isChecked());
  EXPECT_EQ(dialog.Choice().preset, GradientPreset::Fire);
  EXPECT_FALSE(dialog.ButtonOk->isEnabled()) << "the result says it cannot be laid";
  EXPECT_EQ(dialog.LabelResult->text(), QString("result %1").arg(shown.asked.size()));
}

TEST(GradientDialog, AGameWithAPaletteOffersItsColoursAndItsBudgets)
{
  test::ScriptedPrompts prompts;
  ShownChoices shown;
  GradientChoice initial;
  initial.colours = {Red, Blue, Green};
  initial.fieldBudget = true;
  GradientDialog dialog(shown.Offer(Game::Quake3Arena, initial), prompts);
  dialog.show();
  const ColourCodes& codes = *InfoOf(Game::Quake3Arena).colours;
  PickList& first = *dialog.ComboStops[0];
  ASSERT_EQ(first.count(), static_cast<int>(codes.palette.size()));
  for (int i = 0; i < first.count(); ++i)
  {
    const std::string_view name = codes.palette[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(first.itemText(i).toStdString(), name);
  }
  EXPECT_EQ(dialog.PanelStops[0], nullptr);
  EXPECT_EQ(dialog.ComboPreset->count(), 4);
  EXPECT_TRUE(dialog.CheckFieldBudget->isVisible());
  EXPECT_TRUE(dialog.CheckFieldBudget->text().contains("20 bytes"));
  EXPECT_TRUE(dialog.CheckBlack->isVisible());
  // The palette holds these colours: the choice comes back as it was.
  EXPECT_EQ(dialog.Choice(), initial);

  Tick(dialog.CheckThird);
  Tick(dialog.CheckFieldBudget);
  Tick(dialog.CheckBlack);
  dialog.ComboStops[1]->setFocus();
  QTest::keyClick(dialog.ComboStops[1], Qt::Key_Home);
  const GradientChoice choice = dialog.Choice();
  EXPECT_EQ(choice.colours, (std::vector<TColor>{Red, codes.palette[0].colour}));
  EXPECT_FALSE(choice.fieldBudget);
  EXPECT_TRUE(choice.allowBlack);
  EXPECT_EQ(shown.asked.back(), choice);
}

TEST(GradientDialog, QtPromptsGiveTheChoiceOnOkAndNothingOnCancel)
{
  QtPrompts prompts;
  ShownChoices shown;
  for (const bool ok : {true, false})
  {
    QTimer::singleShot(0, [ok]
    {
      auto* dialog = qobject_cast<GradientDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      Tick(dialog->CheckThird);
      QTest::mouseClick(ok ? dialog->ButtonOk : dialog->ButtonCancel, Qt::LeftButton);
    });
    const std::optional<GradientChoice> choice =
      prompts.ChooseGradient(nullptr, shown.Offer(Game::SeriousSam));
    ASSERT_EQ(choice.has_value(), ok);
    if (ok)
    {
      EXPECT_EQ(choice->colours, (std::vector<TColor>{Red, Blue, Blue}));
    }
  }
}

} // namespace
} // namespace velnor

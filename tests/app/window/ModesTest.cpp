// Page switches and the edit modes they set; what typing marks as modified.

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "gamefiles/DemoTree.h"
#include "markup/RecordingSurface.h"
#include "tests/app/window/WindowFixture.h"

#include <QGroupBox>
#include <QTest>

#include <filesystem>

namespace velnor::test
{
namespace
{

class ModesTest : public WindowTest
{
protected:
  void StartOnDemoTree(int lastPage)
  {
    games = WriteDemoSettings(lastPage);
    Start();
  }

  DemoGamePaths games;
};

TEST_F(ModesTest, PageSwitchesSetTargetDialectAndToolPage)
{
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  struct Step
  {
    int page;
    int target;
    bool q3;
    int toolPage;
  } const steps[] = {
    {0, SamPlayer, false, 0}, {1, Q3Game, true, 1},   {2, Q3Game, true, 1},
    {3, Q3Game, true, 1},     {4, Q3Game, true, 1},   {0, SamPlayer, false, 0},
  };
  for (const Step& step : steps)
  {
    ChooseMenuPage(step.page);
    EXPECT_EQ(form.PageMenu->ActivePageIndex(), step.page);
    EXPECT_EQ(form.EditTarget, step.target) << "page " << step.page;
    EXPECT_EQ(form.Q3Dialect, step.q3) << "page " << step.page;
    EXPECT_EQ(form.PageEdit->ActivePageIndex(), step.toolPage) << "page " << step.page;
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(ModesTest, AFailedLoadStillShowsTheToolsOfThePagesDialect)
{
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  // The selected target of the page is gone when the page is shown again: its
  // read fails and is reported, and the tools still follow the page.
  struct Case
  {
    int page;
    int other;
    std::string gone;
    int toolPage;
  } const cases[] = {
    {0, 1, games[GameLookup::FirstEncounter] + "Players/Player0.plr", 0},
    {1, 0, games[GameLookup::Quake3Arena] + "baseq3/q3config.cfg", 1},
  };
  for (const Case& entry : cases)
  {
    ChooseMenuPage(entry.page);
    ActiveRadioGroup* list = entry.page == 0 ? form.RadioSamPlayer : form.RadioQ3Engine;
    QTest::mouseClick(list->ItemButton(0), Qt::LeftButton);
    ChooseMenuPage(entry.other);
    ASSERT_NE(form.PageEdit->ActivePageIndex(), entry.toolPage);
    std::filesystem::remove(entry.gone);
    prompts.errors.clear();
    ChooseMenuPage(entry.page);
    EXPECT_EQ(prompts.errors.size(), 1u) << entry.gone;
    EXPECT_EQ(form.Q3Dialect, entry.page == 1);
    EXPECT_EQ(form.PageEdit->ActivePageIndex(), entry.toolPage) << entry.gone;
  }
}

TEST_F(ModesTest, TheSamPageListsTheEncountersAndLoadsNoPlayerUntilOneIsPicked)
{
  StartOnDemoTree(0);
  FormVelnor& form = *window;
  EXPECT_EQ(form.ComboSamGame->count(), 2);
  EXPECT_EQ(form.ComboSamGame->Text(), "First Encounter");
  EXPECT_EQ(form.RadioSamPlayer->ItemCount(), 8);
  EXPECT_EQ(form.RadioSamPlayer->ItemIndex(), -1);
  EXPECT_FALSE(form.GroupTalk->isEnabled());
  Type("typed");
  EXPECT_FALSE(form.NameModified);
  EXPECT_TRUE(form.PlayerName.empty());
}

TEST_F(ModesTest, TypingMarksTheNameOnlyWhenATargetIsLoaded)
{
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  Type("x");
  EXPECT_FALSE(form.NameModified) << "nothing loaded yet";

  ChooseMenuPage(1);
  Type("y");
  EXPECT_FALSE(form.NameModified) << "no game selected";

  QTest::mouseClick(form.RadioQ3Engine->ItemButton(0), Qt::LeftButton);
  EXPECT_EQ(form.EditName->text(), "^1Sarge^7Demo");
  EXPECT_FALSE(form.NameModified) << "loading assigns the text from code";
  Type("z");
  EXPECT_TRUE(form.NameModified);
}

TEST_F(ModesTest, TheParkedEncounterIsUsedOnceAndOnlyWhenInRange)
{
  games = WriteDemoTree((dir.path() / "demo").string());
  WriteSettings("SamTFEPath=" + games[GameLookup::SecondEncounter] +
                "\r\nSamGame=1\r\nLastPage=0\r\n");
  FormVelnor& form = Start();
  // Only the Second Encounter is set: position 1 is out of range.
  EXPECT_EQ(form.ComboSamGame->count(), 1);
  EXPECT_EQ(form.ComboSamGame->Text(), "Second Encounter");
  Close();
  EXPECT_NE(SettingsFile().find("SamGame=0\r\n"), std::string::npos);
}

TEST_F(ModesTest, ATypedNameIsDrawnOnTheNextTick)
{
  StartOnDemoTree(0);
  FormVelnor& form = *window;
  QTest::mouseClick(form.RadioSamPlayer->ItemButton(0), Qt::LeftButton);
  RecordingSurface surface;
  form.SetPreviewCanvas(&surface);
  form.EditName->selectAll();
  Type("^cff0000Hi");
  EXPECT_TRUE(surface.characters.empty()) << "nothing draws between ticks";
  clock.Step();
  EXPECT_EQ(surface.DrawnText(), "Hi");
  EXPECT_EQ(surface.characters[0].fontColor, 255);
  EXPECT_EQ(form.preview.FlashPhase[0], 5);
}

} // namespace
} // namespace velnor::test

// Page switches and the edit modes they set; what typing marks as modified.

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "gamefiles/DemoTree.h"
#include "markup/RecordingSurface.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>

namespace velnor::test
{
namespace
{

// Checks what a page switch, a pick in a list and typing each do to the session's target, the tool
// page and the modified mark. StartOnDemoTree writes the settings and opens the window; a test
// then changes pages, clicks list items and reads the session. The fixture's window pointer is
// valid only after the start. The last two tests turn to the encounter remembered in the settings
// and to the preview, which draws on a clock tick.
class ModesTest : public WindowTest
{
protected:
  void StartOnDemoTree(int lastPage)
  {
    // The settings come first, since Start reads them, and the game paths are kept so that a test
    // can reach the files.
    games = WriteDemoSettings(lastPage);
    Start();
  }

  // Each path ends with a separator, so file names are simply appended to it.
  DemoGamePaths games;
};

// A page chooses what to edit by a pick in its list; a page shown without one,
// and the Files, Config and Info pages, leave the session and the tools as
// they are.
TEST_F(ModesTest, APickChoosesTheTargetAndItsToolsAndAPageWithoutOneKeepsThem)
{
  // Starting on the Info page leaves nothing loaded, as the first step expects.
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  // The steps build on each other. The last one picks nothing, yet ends on the player: page 0
  // still has its earlier pick and takes it up again, together with its tools.
  struct Step
  {
    int page;
    const char* list; // picked there, item 0; nullptr: nothing picked
    SessionKind target;
    bool q3;
  } const steps[] = {
      {0, nullptr, NothingLoaded, false}, {0, "RadioSamPlayer", SamPlayer, false},
      {1, nullptr, SamPlayer, false},     {1, "RadioQ3Engine", Q3Game, true},
      {2, nullptr, Q3Game, true},         {3, nullptr, Q3Game, true},
      {4, nullptr, Q3Game, true},         {0, nullptr, SamPlayer, false},
  };
  for (const Step& step : steps)
  {
    ChooseMenuPage(step.page);
    if (step.list != nullptr)
    {
      QTest::mouseClick(Find<ActiveRadioGroup>(form, step.list)->ItemButton(0), Qt::LeftButton);
    }
    EXPECT_EQ(Find<PageControl>(form, "PageMenu")->ActivePageIndex(), step.page);
    EXPECT_EQ(form.Session().Kind(), step.target) << "page " << step.page;
    EXPECT_EQ(form.Session().Q3Dialect(), step.q3) << "page " << step.page;
    // Tool page 1 belongs to the Quake III dialect and page 0 to the other.
    EXPECT_EQ(Find<PageControl>(form, "PageEdit")->ActivePageIndex(), step.q3 ? 1 : 0)
        << "page " << step.page;
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(ModesTest, AFailedLoadIsReportedAndLeavesNothingToEdit)
{
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  // The next target of the list is gone when it is picked: its read fails and
  // is reported, and nothing is loaded.
  struct Case
  {
    // Item 0 loads well, and the file removed belongs to item 1, which is why the player's file is
    // Player1.plr.
    int page;
    const char* list;
    std::string gone;
  } const cases[] = {
      {0, "RadioSamPlayer", games[GameLookup::FirstEncounter] + "Players/Player1.plr"},
      {1, "RadioQ3Engine", games[GameLookup::TeamArena] + "missionpack/q3config.cfg"},
  };
  for (const Case& entry : cases)
  {
    ChooseMenuPage(entry.page);
    ActiveRadioGroup* list = Find<ActiveRadioGroup>(form, entry.list);
    QTest::mouseClick(list->ItemButton(0), Qt::LeftButton);
    // Something must be loaded first, or the empty session at the end would not show that the
    // failed load cleared it.
    ASSERT_NE(form.Session().Kind(), NothingLoaded);
    std::filesystem::remove(entry.gone);
    // The case before this one left its own error, and the count below must cover this load alone.
    prompts.errors.clear();
    QTest::mouseClick(list->ItemButton(1), Qt::LeftButton);
    EXPECT_EQ(prompts.errors.size(), 1u) << entry.gone;
    EXPECT_EQ(form.Session().Kind(), NothingLoaded);
    EXPECT_TRUE(Find<NameEdit>(form, "EditName")->isReadOnly());
    EXPECT_FALSE(Find<QPushButton>(form, "ButtonSave")->isEnabled());
  }
}

TEST_F(ModesTest, TheSamPageListsTheEncountersAndLoadsNoPlayerUntilOneIsPicked)
{
  StartOnDemoTree(0);
  FormVelnor& form = *window;
  EXPECT_EQ(Find<PickList>(form, "ComboSamGame")->count(), 2);
  EXPECT_EQ(Find<PickList>(form, "ComboSamGame")->Text(), "First Encounter");
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemCount(), 8);
  // All eight places are listed, but none is chosen, so the typing below has no target.
  EXPECT_EQ(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemIndex(), -1);
  EXPECT_FALSE(Find<QGroupBox>(form, "GroupTalk")->isEnabled());
  Type("typed");
  EXPECT_FALSE(form.Session().NameModified());
  EXPECT_TRUE(PlayerName(form).empty());
}

TEST_F(ModesTest, TypingMarksTheNameOnlyWhenATargetIsLoaded)
{
  StartOnDemoTree(4);
  FormVelnor& form = *window;
  Type("x");
  EXPECT_FALSE(form.Session().NameModified()) << "nothing loaded yet";

  // Showing the page is not enough: typing counts only after a game is picked in its list.
  ChooseMenuPage(1);
  Type("y");
  EXPECT_FALSE(form.Session().NameModified()) << "no game selected";

  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0), Qt::LeftButton);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1Sarge^7Demo");
  EXPECT_FALSE(form.Session().NameModified()) << "loading assigns the text from code";
  // The same kind of key that was ignored twice now marks the name.
  Type("z");
  EXPECT_TRUE(form.Session().NameModified());
}

TEST_F(ModesTest, TheParkedEncounterIsUsedOnceAndOnlyWhenInRange)
{
  // This test writes its own settings, with a single game path and a remembered position that its
  // list does not have.
  games = WriteDemoTree((dir.path() / "demo").string());
  WriteSettings("SamTFEPath=" + games[GameLookup::SecondEncounter] +
                "\r\nSamGame=1\r\nLastPage=0\r\n");
  FormVelnor& form = Start();
  // Only the Second Encounter is set: position 1 is out of range.
  EXPECT_EQ(Find<PickList>(form, "ComboSamGame")->count(), 1);
  EXPECT_EQ(Find<PickList>(form, "ComboSamGame")->Text(), "Second Encounter");
  // The position in use is written on closing, so the file is read only afterwards: the 1 has
  // become 0.
  Close();
  EXPECT_NE(SettingsFile().find("SamGame=0\r\n"), std::string::npos);
}

TEST_F(ModesTest, ATypedNameIsDrawnOnTheNextTick)
{
  StartOnDemoTree(0);
  FormVelnor& form = *window;
  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0), Qt::LeftButton);
  RecordingSurface surface;
  Find<Editor>(form, "Editor")->SetPreviewCanvas(&surface);
  // Everything is selected so that the typed text replaces the loaded name.
  Find<NameEdit>(form, "EditName")->selectAll();
  Type("^cff0000Hi");
  EXPECT_TRUE(surface.characters.empty()) << "nothing draws between ticks";
  // One step of the test clock runs the tick that draws.
  clock.Step();
  EXPECT_EQ(surface.DrawnText(), "Hi");
  // Red is in the lowest byte, so ff0000 in the name gives 255; with red in the highest byte it
  // would be 16711680.
  EXPECT_EQ(surface.characters[0].fontColor, 255);
  EXPECT_EQ(Find<Editor>(form, "Editor")->preview.FlashPhase[0], 5);
}

} // namespace
} // namespace velnor::test

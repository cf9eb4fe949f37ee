// The name studio in the window, through its real controls: the gradient laid
// as one undo step with the meter and the strip following at once, and the
// favourites beside the editing box added, applied, renamed, moved and
// removed, with what Favourites.txt holds after each.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

#include "app/CodePage.h"
#include "app/FavouriteBox.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/StatusLine.h"
#include "tests/app/window/WindowFixture.h"

#include <optional>
#include <string>

namespace velnor::test
{
namespace
{

constexpr int PageSam = 0;
constexpr int PageQ3 = 1;

// In TColor, red is the low byte.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

class StudioTest : public WindowTest
{
protected:
  /// Starts on the page with its first player or game loaded, the window active.
  FormVelnor& StartLoaded(int page)
  {
    WriteDemoSettings(page);
    FormVelnor& form = Start();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    ActiveRadioGroup* items = page == PageSam ? Find<ActiveRadioGroup>(form, "RadioSamPlayer")
                                              : Find<ActiveRadioGroup>(form, "RadioQ3Engine");
    QTest::mouseClick(items->ItemButton(0), Qt::LeftButton);
    EXPECT_FALSE(Find<NameEdit>(form, "EditName")->isReadOnly());
    return form;
  }

  std::string BoxText() const
  {
    return QStringToBytes(Find<NameEdit>(*window, "EditName")->text());
  }

  QString Meter() const
  {
    return QTextDocumentFragment::fromHtml(Find<QLabel>(*window, "LabelMeter")->text())
        .toPlainText();
  }

  /// Selects in the box as the user does, with the keyboard.
  void SelectInBox(int start, int length)
  {
    Find<NameEdit>(*window, "EditName")->setFocus();
    Press(Qt::Key_Home);
    for (int i = 0; i < start; ++i)
    {
      Press(Qt::Key_Right);
    }
    for (int i = 0; i < length; ++i)
    {
      Press(Qt::SHIFT | Qt::Key_Right);
    }
  }

  std::string FavouritesFile() const { return dir.Read("Favourites.txt"); }

  /// Picks the favourite as the user does: the box takes the focus, the arrow
  /// keys walk to it, each step a pick.
  void PickFavourite(int row)
  {
    FavouriteBox* box = Find<FavouriteBox>(*window, "ComboFavourites");
    box->setFocus();
    while (box->Current() != row)
    {
      const int before = box->Current();
      Press(before < row ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_NE(box->Current(), before) << "the arrow keys walk the favourites";
    }
  }
};

GradientChoice Colours(std::vector<TColor> colours, bool fieldBudget = false)
{
  GradientChoice choice;
  choice.colours = std::move(colours);
  choice.fieldBudget = fieldBudget;
  return choice;
}

GradientChoice Preset(GradientPreset preset, bool fieldBudget)
{
  GradientChoice choice;
  choice.preset = preset;
  choice.fieldBudget = fieldBudget;
  return choice;
}

// The gradient over the whole name or the selection: the box holds the laid
// name, with the part coloured still selected; the strip and the meter show
// it at once; Ctrl+Z takes it back in one step, Ctrl+Y lays it again.
TEST_F(StudioTest, TheGradientIsOneUndoStepAndTheCheckFollowsAtOnce)
{
  struct Case
  {
    const char* name;
    int page;
    const char* typed; // replaces the loaded name, when given
    int start;
    int length;
    GradientChoice choice;
    const char* laid;
    const char* meter;
    const char* note;
  } const cases[] = {
      {"Quake III, the whole name", PageQ3, nullptr, 0, 0, Colours({Red, Blue}), "^1Sarg^6e^4Demo",
       "9 visible \u00B7 15 / 35 bytes", ""},
      {"the server's budget", PageQ3, "RainbowWarrior12", 0, 0,
       Preset(GradientPreset::Rainbow, false), "^1Ra^3inb^2owW^5arr^4ior^612",
       "16 visible \u00B7 28 / 35 bytes", ""},
      {"the name field's budget", PageQ3, "RainbowWarrior12", 0, 0,
       Preset(GradientPreset::Rainbow, true), "Rai^2nbowWarr^4ior12",
       "16 visible \u00B7 20 / 35 bytes",
       "The budget of 20 bytes takes 2 colour codes: some letters show a neighbour's colour"},
      {"Serious Sam, the selection", PageSam, nullptr, 14, 3, Colours({Red, Blue}),
       "^cff0000Red^r ^cFF0000S^c8C53A2a^c0000FFm", "7 / 26 visible \u00B7 41 bytes", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    FormVelnor& form = StartLoaded(c.page);
    if (c.typed != nullptr)
    {
      Find<NameEdit>(form, "EditName")->setFocus();
      Find<NameEdit>(form, "EditName")->selectAll();
      QTest::keyClicks(Find<NameEdit>(form, "EditName"), c.typed);
    }
    const QString before = Find<NameEdit>(form, "EditName")->text();
    const QVector<ColouredPiece> shownBefore =
        Find<ColouredTextStrip>(form, "PanelShown")->Pieces();
    SelectInBox(c.start, c.length);
    prompts.ExpectGradient(c.choice);
    QTest::mouseClick(Find<QPushButton>(form, "ButtonGradient"), Qt::LeftButton);

    ASSERT_EQ(prompts.gradientOffers.size(), 1u);
    EXPECT_EQ(prompts.gradientOffers[0].overSelection, c.length > 0);
    ASSERT_EQ(prompts.gradientsShown.size(), 1u);
    EXPECT_TRUE(prompts.gradientsShown[0].applies);
    EXPECT_TRUE(prompts.gradientsShown[0].text.startsWith(QString::fromUtf8(c.meter)))
        << prompts.gradientsShown[0].text.toStdString();
    EXPECT_EQ(BoxText(), c.laid);
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->SelLength(),
              c.length > 0 ? Find<NameEdit>(form, "EditName")->text().size() - 14 : 0);
    EXPECT_TRUE(Meter().startsWith(QString::fromUtf8(c.meter))) << Meter().toStdString();
    EXPECT_EQ(Find<StatusLine>(form, "LabelStatus")->Message(), c.note);
    EXPECT_TRUE(form.Session().NameModified());
    if (c.page == PageQ3)
    {
      EXPECT_NE(Find<ColouredTextStrip>(form, "PanelShown")->Pieces(), shownBefore)
          << "the strip shows the colours laid";
    }

    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), before);
    Press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(BoxText(), c.laid);
    Close();
    prompts.gradientOffers.clear();
    prompts.gradientsShown.clear();
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(StudioTest, ACancelledOrImpossibleGradientLeavesTheName)
{
  FormVelnor& form = StartLoaded(PageQ3);
  prompts.ExpectGradient(std::nullopt);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonGradient"), Qt::LeftButton);
  EXPECT_EQ(BoxText(), "^1Sarge^7Demo");
  EXPECT_FALSE(form.Session().NameModified());

  // Nothing visible to colour: the dialog's OK would be off; the window lays
  // nothing and says why.
  Find<NameEdit>(form, "EditName")->setFocus();
  Find<NameEdit>(form, "EditName")->selectAll();
  QTest::keyClicks(Find<NameEdit>(form, "EditName"), "^1");
  prompts.ExpectGradient(Colours({Red, Blue}));
  QTest::mouseClick(Find<QPushButton>(form, "ButtonGradient"), Qt::LeftButton);
  ASSERT_EQ(prompts.gradientsShown.size(), 1u);
  EXPECT_FALSE(prompts.gradientsShown[0].applies);
  EXPECT_EQ(BoxText(), "^1");
  EXPECT_FALSE(Find<StatusLine>(form, "LabelStatus")->Message().isEmpty());
  Press(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "^1Sarge^7Demo")
      << "the typing is the last step";
}

TEST_F(StudioTest, NothingLoadedNoGradientAndNoFavouriteAdded)
{
  WriteDemoSettings(4);
  FormVelnor& form = Start();
  EXPECT_FALSE(Find<QPushButton>(form, "ButtonGradient")->isEnabled());
  EXPECT_FALSE(Find<QAction>(form, "ActionFavouriteAdd")->isEnabled());
}

// Added, picked, renamed, moved and removed, each step written to the file at
// once; a pick is an edit of the name that Ctrl+Z takes back.
TEST_F(StudioTest, FavouritesAreKeptInTheirFileAndAPickIsAnEdit)
{
  FormVelnor& form = StartLoaded(PageQ3);
  EXPECT_FALSE(Find<QAction>(form, "ActionFavouriteRename")->isEnabled()) << "none chosen yet";
  Find<QAction>(form, "ActionFavouriteAdd")->trigger();
  Find<NameEdit>(form, "EditName")->setFocus();
  Find<NameEdit>(form, "EditName")->selectAll();
  QTest::keyClicks(Find<NameEdit>(form, "EditName"), "^4Blue");
  Find<QAction>(form, "ActionFavouriteAdd")->trigger();
  Find<QAction>(form, "ActionFavouriteAdd")->trigger(); // already there: not added again
  EXPECT_EQ(FavouritesFile(), "q3a\t^1Sarge^7Demo\nq3a\t^4Blue\n");
  EXPECT_EQ(Find<FavouriteBox>(form, "ComboFavourites")->Current(), 1);
  EXPECT_EQ(Find<FavouriteBox>(form, "ComboFavourites")->count(), 2);

  PickFavourite(0);
  EXPECT_EQ(BoxText(), "^1Sarge^7Demo");
  EXPECT_TRUE(form.Session().NameModified());
  EXPECT_TRUE(form.windowTitle().contains("*")) << "the title marks the edit";
  EXPECT_EQ(QApplication::focusWidget(), Find<NameEdit>(form, "EditName"))
      << "ready for typing or Ctrl+Z";
  Press(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(BoxText(), "^4Blue");

  // A high byte of the code page, as the file keeps it.
  prompts.ExpectText(QString::fromUtf8("^2Gr\u00FCn"));
  Find<QAction>(form, "ActionFavouriteRename")->trigger();
  ASSERT_EQ(prompts.textsAsked.size(), 1u);
  EXPECT_EQ(prompts.textsAsked[0].second, "^1Sarge^7Demo");
  EXPECT_EQ(FavouritesFile(), "q3a\t^2Gr\xFCn\nq3a\t^4Blue\n");

  Find<QAction>(form, "ActionFavouriteDown")->trigger();
  EXPECT_EQ(FavouritesFile(), "q3a\t^4Blue\nq3a\t^2Gr\xFCn\n");
  EXPECT_EQ(Find<FavouriteBox>(form, "ComboFavourites")->Current(), 1)
      << "the one moved stays chosen";
  EXPECT_FALSE(Find<QAction>(form, "ActionFavouriteDown")->isEnabled()) << "it is the last";
  Find<QAction>(form, "ActionFavouriteUp")->trigger();
  EXPECT_EQ(FavouritesFile(), "q3a\t^2Gr\xFCn\nq3a\t^4Blue\n");

  prompts.ExpectQuestion(QString::fromUtf8("Remove ^2Gr\u00FCn from the favourites?"), false);
  Find<QAction>(form, "ActionFavouriteRemove")->trigger();
  EXPECT_EQ(Find<FavouriteBox>(form, "ComboFavourites")->count(), 2);
  prompts.ExpectQuestion(QString::fromUtf8("Remove ^2Gr\u00FCn from the favourites?"), true);
  Find<QAction>(form, "ActionFavouriteRemove")->trigger();
  EXPECT_EQ(FavouritesFile(), "q3a\t^4Blue\n");

  // Another Velnor changed the file meanwhile: its list is shown, and the
  // change meant for the old one is not made.
  dir.Write("Favourites.txt", "q3a\t^4Blue\nsam\tFromTheCli\n");
  Find<QAction>(form, "ActionFavouriteAdd")->trigger();
  EXPECT_EQ(FavouritesFile(), "q3a\t^4Blue\nsam\tFromTheCli\n");
  EXPECT_EQ(Find<FavouriteBox>(form, "ComboFavourites")->count(), 2);
  EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")->Message().contains("was changed meanwhile"));

  // The next start shows the list of the file.
  Close();
  FormVelnor& again = Start();
  ASSERT_EQ(Find<FavouriteBox>(again, "ComboFavourites")->count(), 2);
  EXPECT_EQ(QStringToBytes(Find<FavouriteBox>(again, "ComboFavourites")->itemText(0)), "^4Blue");
  EXPECT_TRUE(prompts.errors.empty());
}

// A favourite applies only where its markup is the box's; the others are
// named in the status line and leave the name alone. A file of an older or
// newer Velnor keeps the lines this one cannot read.
TEST_F(StudioTest, AFavouriteOfTheOtherMarkupIsNotApplied)
{
  dir.Write("Favourites.txt", "# mine\nsam\t^cff0000Red\nzz\tunknown game\nq3a\t^1Me\n");
  FormVelnor& form = StartLoaded(PageQ3);
  PickFavourite(0);
  EXPECT_EQ(BoxText(), "^1Sarge^7Demo");
  EXPECT_FALSE(form.Session().NameModified());
  EXPECT_TRUE(Find<StatusLine>(form, "LabelStatus")
                  ->Message()
                  .startsWith("Not applied: ^cff0000Red is a name of "))
      << Find<StatusLine>(form, "LabelStatus")->Message().toStdString();
  PickFavourite(1);
  EXPECT_EQ(BoxText(), "^1Me");

  Find<QAction>(form, "ActionFavouriteUp")->trigger();
  EXPECT_EQ(FavouritesFile(), "# mine\nq3a\t^1Me\nzz\tunknown game\nsam\t^cff0000Red\n");
}

// Each favourite is drawn in its own colours: the chosen one's picture in the
// drop-down holds its colour, and another's in place of it.
TEST_F(StudioTest, TheChosenFavouriteIsDrawnInItsColours)
{
  dir.Write("Favourites.txt", "q3a\t^1Redname\nq3a\t^4Bluename\n");
  FormVelnor& form = StartLoaded(PageQ3);
  const auto has = [&](bool (*colour)(const QColor&))
  {
    const QImage drawn = Find<FavouriteBox>(form, "ComboFavourites")->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y)
    {
      for (int x = 0; x < drawn.width(); ++x)
      {
        if (colour(drawn.pixelColor(x, y)))
        {
          return true;
        }
      }
    }
    return false;
  };
  const auto red = [](const QColor& pixel)
  { return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60; };
  const auto blue = [](const QColor& pixel)
  { return pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60; };
  PickFavourite(0);
  EXPECT_TRUE(has(red));
  EXPECT_FALSE(has(blue));
  PickFavourite(1);
  EXPECT_TRUE(has(blue));
  EXPECT_FALSE(has(red));
}

} // namespace
} // namespace velnor::test

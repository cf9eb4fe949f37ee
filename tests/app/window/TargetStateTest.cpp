// What the window shows of what it edits: the target's file in the title and
// the status line, a "*" in the title while an edit waits to be saved, and
// while nothing is loaded a box that takes no typing and tools and Save that
// are off.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/StatusLine.h"
#include "tests/app/window/WindowFixture.h"

#include <filesystem>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

// These tests drive the real widgets with mouse clicks and typing, then read back what the window
// shows. ShownTitle asks the window handle, so it sees the title after Qt has turned the "[*]"
// placeholder into a "*" or into nothing.
class TargetStateTest : public WindowTest
{
protected:
  /// The title as the window's frame shows it, with "*" for "[*]".
  QString ShownTitle() const { return window->windowHandle()->title(); }

  QString Target() const { return Find<StatusLine>(*window, "LabelStatus")->Target(); }

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The assertion keeps found[0] in range. As in any void helper, a failed ASSERT leaves only this
  // function, so the test goes on with nothing clicked.
  void ClickFile(const QString& name)
  {
    FileList* files = Find<FileList>(*window, "ComboFiles");
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
  }

  // Needs a path that ends in a separator: chopped(1) drops the last character whatever it is, so
  // "/t/q3a/baseq3/" gives "/t/q3a/baseq3", while a path without the slash would lose a letter.
  static QString Folder(const std::string& path)
  {
    return QString::fromStdString(fs::path(path).lexically_normal().string()).chopped(1);
  }
};

const QString Dash = QString::fromUtf8(" \u2014 ");

TEST_F(TargetStateTest, TheTitleAndTheStatusLineNameTheTargetAndTheTitleMarksAnEdit)
{
  // The Files page is pointed at the demo tree's baseq3 folder, so q3config.cfg can be clicked
  // further down without opening any directory first.
  const DemoGamePaths games =
      WriteDemoSettings(0, "LastOpenPath=" + (dir.path() / "demo").string() + "/q3a/baseq3\r\n");
  FormVelnor& form = Start();
  EXPECT_EQ(ShownTitle(), "Velnor v1.4") << "no player picked yet";
  EXPECT_EQ(Target(), "");

  Click(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0));
  EXPECT_EQ(ShownTitle(), "Player0.plr" + Dash + "Velnor v1.4");
  EXPECT_EQ(Target(), "Editing Players/Player0.plr and Controls/controls0.ctl in " +
                          Folder(games[GameLookup::FirstEncounter]));
  Type("X");
  EXPECT_EQ(ShownTitle(), "Player0.plr*" + Dash + "Velnor v1.4");
  Click(Find<QPushButton>(form, "ButtonSave"));
  EXPECT_EQ(ShownTitle(), "Player0.plr" + Dash + "Velnor v1.4") << "saved";
  // The save above cleared the profile's mark, so the controls file is now the one with a waiting
  // edit, and the title changes from Player0.plr to the name of that file.
  Click(Find<QToolButton>(form, "ButtonTalkAdd"));
  EXPECT_EQ(ShownTitle(), "controls0.ctl*" + Dash + "Velnor v1.4")
      << "a talk action added: the controls file waits";

  // Another player, once the edit is discarded: nothing waits any more.
  prompts.ExpectSaveChanges("controls0.ctl", SaveAnswer::Discard);
  Click(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(1));
  EXPECT_FALSE(form.Session().NameModified() || form.Session().ControlsModified());
  EXPECT_EQ(ShownTitle(), "Player1.plr" + Dash + "Velnor v1.4");

  ChooseMenuPage(1);
  Click(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0));
  EXPECT_EQ(ShownTitle(), "q3config.cfg" + Dash + "Velnor v1.4");
  EXPECT_EQ(Target(),
            "Editing q3config.cfg in " + Folder(games[GameLookup::Quake3Arena] + "baseq3/"));

  // The same config reached through the Files page has to give the same title and target as it did
  // through the game list.
  ChooseMenuPage(2);
  ClickFile("q3config.cfg");
  Type("Y");
  EXPECT_EQ(ShownTitle(), "q3config.cfg*" + Dash + "Velnor v1.4");
  EXPECT_EQ(Target(),
            "Editing q3config.cfg in " + Folder(games[GameLookup::Quake3Arena] + "baseq3/"));
}

TEST_F(TargetStateTest, WithNothingLoadedTheBoxTakesNoTypingAndTheToolsAndSaveAreOff)
{
  WriteDemoSettings(0);
  FormVelnor& form = Start();
  // The pointers are taken while nothing is loaded and used again after a player is picked, so the
  // same four widgets are seen to go from off to on.
  QWidget* const tools[] = {
      Find<QPushButton>(form, "ButtonSave"), Find<QPushButton>(form, "ButtonKillTags"),
      Find<QPushButton>(form, "ButtonAddFunction"), Find<PaletteGrid>(form, "GridQ3Color")};
  EXPECT_TRUE(Find<NameEdit>(form, "EditName")->isReadOnly());
  for (QWidget* tool : tools)
  {
    EXPECT_FALSE(tool->isEnabled()) << tool->objectName().toStdString();
  }
  Type("typed");
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "");
  // The option is ticked first, so that the empty box below comes from nothing being loaded and
  // not from double clicks being ignored.
  Find<QCheckBox>(form, "CheckConfigDblClickAdd")->setChecked(true);
  QTest::mouseDClick(Find<ActiveRadioGroup>(form, "GroupFunction")->ItemButton(1), Qt::LeftButton);
  EXPECT_EQ(Find<NameEdit>(form, "EditName")->text(), "")
      << "a double-clicked function inserts nothing";

  Click(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(0));
  EXPECT_FALSE(Find<NameEdit>(form, "EditName")->isReadOnly());
  for (QWidget* tool : tools)
  {
    EXPECT_TRUE(tool->isEnabled()) << tool->objectName().toStdString();
  }

  // A player whose profile cannot be read leaves nothing loaded.
  fs::remove(dir.path() / "demo/SeriousSam/Players/Player1.plr");
  // The profile was deleted after the list was filled, so its button is still enabled and the
  // click reaches the load, which then fails with one error.
  Click(Find<ActiveRadioGroup>(form, "RadioSamPlayer")->ItemButton(1));
  ASSERT_EQ(prompts.errors.size(), 1u);
  prompts.errors.clear();
  EXPECT_TRUE(Find<NameEdit>(form, "EditName")->isReadOnly());
  EXPECT_FALSE(Find<QPushButton>(form, "ButtonSave")->isEnabled());
  // The failed load also takes Player0.plr out of the title: the player loaded before it does not
  // stay the target.
  EXPECT_EQ(ShownTitle(), "Velnor v1.4");
}

} // namespace
} // namespace velnor::test

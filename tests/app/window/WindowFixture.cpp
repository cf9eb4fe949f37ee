/*
 * Lets a test run the real main window: settings go into a temporary folder, the window starts
 * over them, simulated clicks and keys drive it, and the session or the widgets show the result.
 * Settings have to be written before Start, because the window reads them while it is created.
 * Clicking, typing and closing use the fixture's window and so need Start first. Close destroys
 * that window, after which the same test may call Start again.
 */
#include "tests/app/window/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "games/Games.h"
#include "settings/Settings.h"

#include <algorithm>

#include "running/ProcessList.h"

namespace velnor::test
{

std::vector<ColourPanel*> Palette(const QObject& window)
{
  const PaletteGrid* grid = Find<PaletteGrid>(window, "GridQ3Color");
  std::vector<ColourPanel*> panels;
  for (int i = 0; i < grid->Count(); ++i)
  {
    panels.push_back(grid->Panel(i));
  }
  return panels;
}

std::string PlayerName(FormVelnor& window)
{
  const TextEdit* name = window.Session().Name();
  // The kind counts too: a name loaded by any other kind of session also gives the empty string.
  return name != nullptr && window.Session().Kind() == SessionKind::SamPlayer ? name->Text()
                                                                              : std::string();
}

bool ShownModified(FormVelnor& window)
{
  const TextEdit* shown = window.Session().Shown();
  return shown != nullptr && shown->Modified();
}

QLineEdit* GamePathEdit(const QObject& window, GameLookup game)
{
  // Five games have edits with names of their own, so FirstEncounter looks up
  // "EditConfigPathSSTFE"; the others append their settings key. A game whose edit follows neither
  // pattern needs a case here, or Find fails the test and returns null.
  const std::string name = "EditConfig" + [game]() -> std::string
  {
    switch (game)
    {
    case GameLookup::FirstEncounter:
      return "PathSSTFE";
    case GameLookup::SecondEncounter:
      return "PathSSTSE";
    case GameLookup::Quake3Arena:
      return "Q3APath";
    case GameLookup::TeamArena:
      return "Q3TAPath";
    case GameLookup::Wolfenstein:
      return "RtCWPath";
    default:
      return std::string(InfoOf(game).settingsKey);
    }
  }();
  return Find<QLineEdit>(window, name.c_str());
}

void WindowTest::TearDown()
{
  // Null when the test never started a window or has already closed it.
  if (window)
  {
    Close();
  }
}

void WindowTest::WriteSettings(const std::string& editorLines)
{
  dir.Write("Velnor.ini", "[Editor]\r\n" + editorLines);
}

DemoGamePaths WindowTest::WriteDemoSettings(int lastPage, const std::string& moreLines)
{
  const DemoGamePaths games = WriteDemoTree((dir.path() / "demo").string());
  // The further lines land in the same section and bring their own line ends.
  WriteSettings(GamePathLines(games) + "LastPage=" + std::to_string(lastPage) + "\r\n" + moreLines);
  return games;
}

std::string WindowTest::GamePathLines(const DemoGamePaths& games)
{
  std::string lines;
  for (const GameLookup game : AllGameLookups)
  {
    lines += std::string(GamePathKey(game)) + "=" + games[game] + "\r\n";
  }
  return lines;
}

std::string WindowTest::SettingsFile() const
{
  return dir.Read("Velnor.ini");
}

FormVelnor& WindowTest::Start()
{
  // The list is read at each call, so a test may add a process after Start. With processes 10, 20
  // and 30 running and 20 listed, only 20 remains; an empty list leaves none.
  const auto startedByTheTest = [this]
  {
    std::vector<RunningProcess> processes = ListRunningProcesses();
    std::erase_if(processes,
                  [this](const RunningProcess& process)
                  {
                    return std::find(gameProcesses.begin(), gameProcesses.end(), process.id) ==
                           gameProcesses.end();
                  });
    return processes;
  };
  window = std::make_unique<FormVelnor>(prompts, clock, registry, places, startedByTheTest,
                                        ProgramDir());
  window->show();
  return *window;
}

void WindowTest::Close()
{
  // What a test leaves unsaved is dropped: the tests of the question close
  // the window themselves.
  window->Session().Close();
  window->close();
  window.reset();
}

void WindowTest::ChooseMenuPage(int index)
{
  QTest::mouseClick(Find<PageControl>(*window, "PageMenu")->TabButton(index), Qt::LeftButton);
}

void WindowTest::Press(QKeyCombination keys)
{
  if (QApplication::activeWindow() != window.get())
  {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* focus = QApplication::focusWidget();
  // Without a focused widget the window itself gets the key.
  QTest::keyClick(focus != nullptr ? focus : window.get(), keys.key(), keys.keyboardModifiers());
}

void WindowTest::Type(const QString& text)
{
  Find<NameEdit>(*window, "EditName")->setFocus();
  QTest::keyClicks(Find<NameEdit>(*window, "EditName"), text);
}

QStringList WindowTest::Items(const QComboBox* list)
{
  QStringList items;
  for (int i = 0; i < list->count(); ++i)
  {
    items << list->itemText(i);
  }
  return items;
}

} // namespace velnor::test

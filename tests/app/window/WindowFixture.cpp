#include "tests/app/window/WindowFixture.h"

#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "running/ProcessList.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace velnor::test
{

void WindowTest::TearDown()
{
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
  const auto startedByTheTest = [this]
  {
    std::vector<RunningProcess> processes = ListRunningProcesses();
    std::erase_if(processes, [this](const RunningProcess& process) {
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
  window->close();
  window.reset();
}

void WindowTest::ChooseMenuPage(int index)
{
  QTest::mouseClick(window->PageMenu->TabButton(index), Qt::LeftButton);
}

void WindowTest::Press(QKeyCombination keys)
{
  if (QApplication::activeWindow() != window.get())
  {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : window.get(), keys.key(), keys.keyboardModifiers());
}

void WindowTest::Type(const QString& text)
{
  window->EditName->setFocus();
  QTest::keyClicks(window->EditName, text);
}

} // namespace velnor::test

// Velnor: starts the application, creates the main window and runs the
// message loop until the window is closed. The window reads no command line.

#include "app/AppIcon.h"
#include "app/FormVelnor.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "settings/SettingsLocation.h"
#include "app/widgets/Clock.h"
#include "app/widgets/Prompts.h"
#include "gamefiles/FileSystem.h"
#include "platform/Program.h"
#include "running/ProcessList.h"

#include <QApplication>

#include <string>
#include <utility>

int main(int argc, char* argv[])
{
  velnor::platform::IgnoreFileSizeLimitSignal();
  velnor::platform::RemoveTemporaryFilesOnInterrupt();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velnor");
  QApplication::setFont(velnor::FormVelnor::WindowFont());
  QApplication::setWindowIcon(velnor::AppIcon());
  // Desktops match the window to its menu entry, and so to the icon, by this.
  QGuiApplication::setDesktopFileName("io.github.velnor.Velnor");

  velnor::QtPrompts prompts;
  velnor::TimerClock clock;
  const auto registry = velnor::MakePlatformRegistryReader();
  velnor::HomePlaces places = velnor::HomePlacesOfThisUser();
  const std::string settingsDirectory =
    velnor::SettingsDirectory(velnor::ProgramDirectory(), places);
  velnor::MakeSettingsDirectory(settingsDirectory);
  velnor::FormVelnor window(prompts, clock, *registry, std::move(places),
                            [] { return velnor::ListRunningProcesses(); }, settingsDirectory);
  window.show();
  return QApplication::exec();
}

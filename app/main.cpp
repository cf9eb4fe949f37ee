// Velnor: starts the application, creates the main window and runs the
// message loop until the window is closed. The window reads no command line.

#include "app/FormVelnor.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "app/widgets/Clock.h"
#include "app/widgets/Prompts.h"
#include "gamefiles/FileSystem.h"
#include "platform/Program.h"
#include "running/ProcessList.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
  velnor::platform::IgnoreFileSizeLimitSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velnor");

  velnor::QtPrompts prompts;
  velnor::TimerClock clock;
  const auto registry = velnor::MakePlatformRegistryReader();
  velnor::FormVelnor window(prompts, clock, *registry, velnor::HomePlacesOfThisUser(),
                            [] { return velnor::ListRunningProcesses(); },
                            velnor::ProgramDirectory());
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}

// The settings file at start and at close: each part takes its values at start
// and gives them back at close; in between the controls hold them.

#include "app/FormVelnor.h"
#include "app/editor/Editor.h"
#include "app/pages/ConfigPage.h"
#include "app/pages/FilesPage.h"
#include "app/pages/SamPage.h"
#include "app/widgets/PageControl.h"
#include "settings/Settings.h"

namespace velnor
{

namespace
{

constexpr int InfoPageIndex = 4;

} // namespace

void FormVelnor::LoadSettings()
{
  const Settings settings = ReadSettingsFile(ProgramDir + SettingsFileName, m_registry, m_places);
  m_configPage->LoadSettings(settings);
  m_filesPage->LoadSettings(settings);
  m_samPage->LoadSettings(settings);
  m_editor->LoadSettings(settings);

  // Only a file edited by hand names no page; it shows the Info page.
  const bool pageKnown = settings.LastPage >= 0 && settings.LastPage < PageMenu->PageCount();
  PageMenu->SetActivePageIndex(pageKnown ? settings.LastPage : InfoPageIndex);
  PlaceWindow(settings.Window);

  PageMenuChange();
}

void FormVelnor::SaveSettings()
{
  Settings settings;
  m_configPage->SaveSettings(settings);
  m_filesPage->SaveSettings(settings);
  m_samPage->SaveSettings(settings);
  m_editor->SaveSettings(settings);
  settings.LastPage = PageMenu->ActivePageIndex();
  settings.Window = Place();
  WriteSettingsFile(ProgramDir + SettingsFileName, settings);
}

} // namespace velnor

// The settings file at start and at close: every value goes into its control at
// start and is read back from it at close; in between the controls hold them.

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/NativePath.h"
#include "settings/Settings.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PickList.h"
#include "app/widgets/ValidatorEdit.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velnor
{

namespace
{

constexpr int InfoPage = 4;

} // namespace

void FormVelnor::LoadSettings()
{
  const Settings settings = ReadSettingsFile(ProgramDir + SettingsFileName, m_registry, m_places);

  m_gamePathsRead = settings.GamePaths;
  for (const GameLookup game : AllGameLookups)
  {
    if (QLineEdit* edit = GamePathEdit(game))
    {
      edit->setText(DisplayPath(GamePathOf(settings, game)));
    }
    ShowPathSource(game, settings.PathSources[static_cast<std::size_t>(game)]);
  }

  // A directory that does not exist leaves the browser where it is; the drive
  // and the file list follow the directory list.
  ComboDirectory->SetDirectory(DisplayPath(settings.LastOpenPath));

  ComboSamGameTag = settings.SamGame;
  const bool flashKnown = settings.FlashBack >= 0 && settings.FlashBack < ComboBackFlash->count();
  ComboBackFlash->SetItemIndex(flashKnown ? settings.FlashBack : -1);
  preview.BackColor = settings.ColorBack;

  EditAddColor->setText(BytesToQString(settings.AddColor));
  EditAddFlash->SetText(BytesToQString(settings.AddFlash));
  EditAddTrans->setText(BytesToQString(settings.AddTrans));
  PanelConfigFade1->SetColour(settings.Fade1);
  PanelConfigFade2->SetColour(settings.Fade2);
  CheckConfigDblClickAdd->setChecked(settings.ActiveDblClick);
  CheckConfigBackup->setChecked(settings.MakeBackup);

  // Only a file edited by hand names no page; it shows the Info page.
  const bool pageKnown = settings.LastPage >= 0 && settings.LastPage < PageMenu->PageCount();
  PageMenu->SetActivePageIndex(pageKnown ? settings.LastPage : InfoPage);
  PlaceWindow(settings.Window);

  PageMenuChange();
}

void FormVelnor::SaveSettings()
{
  Settings settings;
  settings.GamePaths = m_gamePathsRead;
  for (const GameLookup game : AllGameLookups)
  {
    if (const QLineEdit* edit = GamePathEdit(game))
    {
      GamePathOf(settings, game) = NativePath(edit->text());
    }
  }
  settings.LastOpenPath = NativePath(ComboDirectory->Directory());
  settings.SamGame = ComboSamGame->ItemIndex();
  settings.FlashBack = ComboBackFlash->ItemIndex();
  settings.ColorBack = preview.BackColor;
  settings.AddColor = QStringToBytes(EditAddColor->text());
  settings.AddFlash = QStringToBytes(EditAddFlash->Text());
  settings.AddTrans = QStringToBytes(EditAddTrans->text());
  settings.Fade1 = PanelConfigFade1->Colour();
  settings.Fade2 = PanelConfigFade2->Colour();
  settings.LastPage = PageMenu->ActivePageIndex();
  settings.ActiveDblClick = CheckConfigDblClickAdd->isChecked();
  settings.MakeBackup = CheckConfigBackup->isChecked();
  settings.Window = Place();
  WriteSettingsFile(ProgramDir + SettingsFileName, settings);
}

} // namespace velnor

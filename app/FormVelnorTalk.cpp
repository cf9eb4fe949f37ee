// Talk actions: the controls file of a Serious Sam player or of a file chosen
// on the Files page, listed in ComboTalkAction position for position as in the
// talk list, edited in the editing box and bound to a free key.

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "settings/GamePaths.h"
#include "app/NativePath.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "gamefiles/TalkList.h"
#include "markup/Text.h"

#include <algorithm>

namespace velnor
{

bool FormVelnor::LoadControlsFile(const std::string& path)
{
  try
  {
    return m_files->ReadControlsFile(path);
  }
  catch (...)
  {
    // The read has emptied the talk list: the drop-downs must not offer the
    // actions it destroyed, and nothing of this file can be saved.
    ControlsLoaded = false;
    ControlsModified = false;
    RefillTalkActions();
    RefillTalkKeys();
    EnableTalkControls();
    throw;
  }
}

void FormVelnor::LoadSamControls()
{
  ControlsLoaded = false;
  const int player = RadioSamPlayer->ItemIndex();
  if (player != -1)
  {
    const std::string path = ControlsPathOf(player);
    if (RegularFileExists(path))
    {
      ControlsLoaded = LoadControlsFile(path);
    }
  }
  EnableTalkControls();
  RefillTalkActions();
  RefillTalkKeys();
}

void FormVelnor::RefillTalkActions()
{
  // The list shows what the player reads; the file keeps the whole name.
  QStringList names;
  for (const TalkList::Entry& entry : m_files->Talks().Entries())
  {
    names << BytesToQString(std::string(ShownTalkName(entry.name)));
  }
  ComboTalkAction->SetItems(names);
}

void FormVelnor::RefillTalkKeys()
{
  QStringList keys;
  for (const std::string& key : m_files->FreeKeys())
  {
    keys << BytesToQString(key);
  }
  ComboTalkKeys->SetItems(keys);
}

void FormVelnor::ComboTalkActionChange()
{
  TalkMode = true;
  const int position = ComboTalkAction->ItemIndex();
  if (position == -1)
  {
    return;
  }
  const ZARQTalk& action = m_files->Talks().At(position).talk;
  SetEditNameText(action.Text);
  int shown = -1;
  for (int i = 0; i < ComboTalkKeys->count() && shown == -1; ++i)
  {
    if (EqualsIgnoringCase(QStringToBytes(ComboTalkKeys->itemText(i)), action.Key))
    {
      shown = i;
    }
  }
  ComboTalkKeys->SetItemIndex(shown);
}

void FormVelnor::ComboTalkKeysChange()
{
  const int position = ComboTalkAction->ItemIndex();
  if (position == -1 || RefuseCarriedTalk(position))
  {
    return;
  }
  m_files->Talks().ChangeTalk(position, NotChange, QStringToBytes(ComboTalkKeys->Text()),
                              NotChange);
  TalkMode = true;
  ControlsModified = true;
}

void FormVelnor::ButtonTalkAddClick()
{
  TalkMode = true;
  ControlsModified = true;
  const int position = m_files->Talks().AddTalk("New", "None", "");
  RefillTalkActions();
  ComboTalkAction->SetItemIndex(position);
  ComboTalkActionChange();
  // The new action's text is typed next.
  EditName->setFocus(Qt::OtherFocusReason);
}

void FormVelnor::ButtonTalkDeleteClick()
{
  TalkMode = true;
  ControlsModified = true;
  const int position = ComboTalkAction->ItemIndex();
  if (position == -1)
  {
    return;
  }
  m_files->Talks().DeleteTalk(position);
  RefillTalkActions();
  // The entry before the removed one; the first removed, the one that followed it.
  const int next = m_files->Talks().Count() == 0 ? -1 : std::max(position - 1, 0);
  ComboTalkAction->SetItemIndex(next);
  ComboTalkActionChange();
}

bool FormVelnor::RefuseCarriedTalk(int position)
{
  // A block written by hand is written back as it was read: no edit reaches it.
  const TalkList::Entry& entry = m_files->Talks().At(position);
  if (entry.Carried())
  {
    LabelStatus->SetMessage(tr("This talk action is kept as it was read and cannot be changed "
                               "here: %1.")
                                .arg(BytesToQString(entry.carried)));
  }
  return entry.Carried();
}

void FormVelnor::TalkEditNameChange()
{
  const int position = ComboTalkAction->ItemIndex();
  if (position == -1 || RefuseCarriedTalk(position))
  {
    return;
  }
  ControlsModified = true;
  const std::string text = EditNameText();
  m_files->Talks().ChangeTalk(position, TalkNameOf(text), NotChange, text);
  RefillTalkActions();
  ComboTalkAction->SetItemIndex(position);
}

} // namespace velnor

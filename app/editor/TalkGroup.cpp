#include "app/editor/TalkGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/CodePage.h"
#include "app/Named.h"
#include "app/TalkIcons.h"
#include "app/session/EditSession.h"
#include "app/widgets/PickList.h"
#include "gamefiles/TalkList.h"
#include "markup/Text.h"

namespace velnor
{

TalkGroup::TalkGroup(EditSession& session, std::function<void(const std::function<void()>&)> run,
                     QWidget* parent)
    : QGroupBox(tr(" Talk actions "), parent), m_session(session)
{
  const auto speedButton = [this](const char* name, const QString& caption, const QIcon& picture)
  {
    auto* button = Named(new QToolButton(this), name);
    button->setText(caption);
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
  };
  ButtonTalkAdd = speedButton("ButtonTalkAdd", tr("Add new Action"), AddTalkIcon());
  ButtonTalkDelete = speedButton("ButtonTalkDelete", tr("Remove Action"), RemoveTalkIcon());

  LabelTalkAction = Named(new QLabel(tr("Talk Action:"), this), "LabelTalkAction");
  ComboTalkAction = Named(new PickList(this), "ComboTalkAction");
  // Talk texts can be long: the list keeps its width and the window its size.
  ComboTalkAction->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboTalkAction->setMinimumContentsLength(12);
  LabelTalkKey = Named(new QLabel(tr("Talk Key:"), this), "LabelTalkKey");
  ComboTalkKeys = Named(new PickList(this), "ComboTalkKeys");
  ComboTalkKeys->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboTalkKeys->setMinimumContentsLength(8);
  // The key list is long: it opens below the box, twenty rows high, rather
  // than over the whole screen as styles that pop a list over the box do.
  ComboTalkKeys->setStyleSheet("QComboBox { combobox-popup: 0; }");
  ComboTalkKeys->setMaxVisibleItems(20);
  LabelTalkAction->setBuddy(ComboTalkAction);
  LabelTalkKey->setBuddy(ComboTalkKeys);

  // One row, in reading order: the two buttons, then each drop-down after its caption.
  auto* row = new QHBoxLayout(this);
  row->addWidget(ButtonTalkAdd);
  row->addWidget(ButtonTalkDelete);
  row->addSpacing(8);
  row->addWidget(LabelTalkAction);
  row->addWidget(ComboTalkAction, 1);
  row->addSpacing(8);
  row->addWidget(LabelTalkKey);
  row->addWidget(ComboTalkKeys);

  const auto on = [run](void (TalkGroup::*handler)(), TalkGroup* group)
  { return [run, handler, group] { run([handler, group] { (group->*handler)(); }); }; };
  ComboTalkAction->OnChange = on(&TalkGroup::ComboTalkActionChange, this);
  ComboTalkKeys->OnChange = on(&TalkGroup::ComboTalkKeysChange, this);
  connect(ButtonTalkAdd, &QToolButton::clicked, this, on(&TalkGroup::ButtonTalkAddClick, this));
  connect(ButtonTalkDelete, &QToolButton::clicked, this,
          on(&TalkGroup::ButtonTalkDeleteClick, this));
  EnableTalkControls();
}

QWidget* TalkGroup::LastInTabOrder() const
{
  return ComboTalkKeys;
}

void TalkGroup::ShowSession()
{
  RefillTalkActions();
  RefillTalkKeys();
  // The action picked, when the box shows it; the list keeps it while the box
  // shows the name.
  const int position = m_session.TalkPosition();
  ComboTalkAction->SetItemIndex(position);
  int shown = -1;
  if (m_session.Talk(position) != nullptr)
  {
    const std::string& key = m_session.KeptFiles().Talks().At(position).talk.Key;
    for (int i = 0; i < ComboTalkKeys->count() && shown == -1; ++i)
    {
      if (EqualsIgnoringCase(QStringToBytes(ComboTalkKeys->itemText(i)), key))
      {
        shown = i;
      }
    }
  }
  ComboTalkKeys->SetItemIndex(shown);
  EnableTalkControls();
}

void TalkGroup::EnableTalkControls()
{
  const bool loaded = m_session.HasControls();
  for (QWidget* control :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(ButtonTalkAdd),
        static_cast<QWidget*>(ButtonTalkDelete), static_cast<QWidget*>(LabelTalkAction),
        static_cast<QWidget*>(LabelTalkKey), static_cast<QWidget*>(ComboTalkAction),
        static_cast<QWidget*>(ComboTalkKeys)})
  {
    control->setEnabled(loaded);
  }
  // A block written by hand binds its keys as it was read.
  const std::string carried = m_session.TalkCarried(m_session.TalkPosition());
  ComboTalkKeys->setEnabled(loaded && carried.empty());
  ComboTalkKeys->setToolTip(carried.empty() ? QString()
                                            : tr("Kept as it was written by hand: %1")
                                                  .arg(BytesToQString(carried)));
}

void TalkGroup::RefillTalkActions()
{
  // The list shows what the player reads; the file keeps the whole name.
  QStringList names;
  if (m_session.HasControls())
  {
    for (const TalkList::Entry& entry : m_session.KeptFiles().Talks().Entries())
    {
      names << BytesToQString(std::string(ShownTalkName(entry.name)));
    }
  }
  // Renamed entries keep their place; another count refills the list.
  if (ComboTalkAction->count() != names.size())
  {
    ComboTalkAction->SetItems(names);
    return;
  }
  for (int i = 0; i < names.size(); ++i)
  {
    ComboTalkAction->setItemText(i, names[i]);
  }
}

void TalkGroup::RefillTalkKeys()
{
  QStringList keys;
  if (m_session.HasControls())
  {
    for (const std::string& key : m_session.KeptFiles().FreeKeys())
    {
      keys << BytesToQString(key);
    }
  }
  QStringList shown;
  for (int i = 0; i < ComboTalkKeys->count(); ++i)
  {
    shown << ComboTalkKeys->itemText(i);
  }
  if (shown != keys)
  {
    ComboTalkKeys->SetItems(keys);
  }
}

void TalkGroup::ComboTalkActionChange()
{
  m_session.ShowTalk(ComboTalkAction->ItemIndex());
}

void TalkGroup::ComboTalkKeysChange()
{
  m_session.SetTalkKey(QStringToBytes(ComboTalkKeys->Text()));
}

void TalkGroup::ButtonTalkAddClick()
{
  m_session.AddTalk();
  emit TextWanted();
}

void TalkGroup::ButtonTalkDeleteClick()
{
  m_session.DeleteTalk();
}

} // namespace velnor

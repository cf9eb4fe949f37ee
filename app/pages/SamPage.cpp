// The Serious Sam page: listing the players of the Encounter chosen and
// loading the one picked into the session.

#include "app/pages/SamPage.h"

#include <QVBoxLayout>

#include "app/CodePage.h"
#include "app/Named.h"
#include "app/NativePath.h"
#include "app/pages/ConfigPage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/PickList.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "markup/Markup.h"
#include "settings/GamePaths.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velnor
{

namespace
{

const char* const FirstEncounter = QT_TRANSLATE_NOOP("SamPage", "First Encounter");
const char* const SecondEncounter = QT_TRANSLATE_NOOP("SamPage", "Second Encounter");

} // namespace

SamPage::SamPage(EditSession& session, const ConfigPage& config,
                 std::function<void(const std::function<void()>&)> run, QWidget* parent)
    : QWidget(parent), m_session(session), m_config(config)
{
  // The Encounter list lies on the player group's top edge, right of its
  // caption; made first, it comes first in the Tab order, as it reads.
  ComboSamGame = Named(new PickList(this), "ComboSamGame");
  ComboSamGame->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboSamGame->setMinimumContentsLength(18);
  ComboSamGame->setPlaceholderText(tr("no game folder set"));
  ComboSamGame->setGeometry(192, 0, std::max(145, ComboSamGame->sizeHint().width()), 21);
  RadioSamPlayer =
      Named(new ActiveRadioGroup(tr(" Choose player to manipulate "), this), "RadioSamPlayer");
  // Two columns of four: the window fits a low screen.
  RadioSamPlayer->SetColumns(2);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 4, 0, 0);
  column->addWidget(RadioSamPlayer);
  ComboSamGame->raise();

  ComboSamGame->OnChange = [this, run] { run([this] { EncounterPicked(); }); };
  RadioSamPlayer->OnClick = [this, run]
  {
    if (!m_silent)
    {
      run([this] { RadioSamPlayerClick(); });
    }
  };
  RadioSamPlayer->OnEnter = [this, run] { run([this] { RadioSamPlayerEnter(); }); };
}

void SamPage::LoadSettings(const Settings& settings)
{
  ComboSamGameTag = settings.SamGame;
}

void SamPage::SaveSettings(Settings& settings) const
{
  settings.SamGame = ComboSamGame->ItemIndex();
}

QStringList SamPage::Encounters() const
{
  QStringList encounters;
  if (m_config.AnyGamePath({GameLookup::FirstEncounter}))
  {
    encounters << tr(FirstEncounter);
  }
  if (m_config.AnyGamePath({GameLookup::SecondEncounter}))
  {
    encounters << tr(SecondEncounter);
  }
  return encounters;
}

int SamPage::EncounterToShow() const
{
  // The position parked by the settings is used once, by the first fill.
  const int position = ComboSamGameTag != 0 ? ComboSamGameTag : ComboSamGame->ItemIndex();
  const qsizetype count = Encounters().size();
  return position >= 0 && position < count ? position : (count > 0 ? 0 : -1);
}

std::string SamPage::EncounterDir(const QString& encounter) const
{
  if (encounter == tr(FirstEncounter))
  {
    return m_config.GamePath(GameLookup::FirstEncounter);
  }
  if (encounter == tr(SecondEncounter))
  {
    return m_config.GamePath(GameLookup::SecondEncounter);
  }
  return {};
}

SessionTarget SamPage::TargetOf(const std::string& dir, int player) const
{
  const std::string controls = ControlsPath(dir, player);
  return {SessionKind::SamPlayer,
          ProfilePath(dir, player),
          RegularFileExists(controls) ? controls : std::string(),
          {}};
}

bool SamPage::MayShow()
{
  const int player = RadioSamPlayer->ItemIndex();
  const int encounter = EncounterToShow();
  if (player == -1 || encounter == -1)
  {
    return true;
  }
  return m_session.MayReplace(TargetOf(EncounterDir(Encounters()[encounter]), player));
}

void SamPage::Show()
{
  const int position = EncounterToShow();
  ComboSamGameTag = 0;
  ComboSamGame->SetItems(Encounters());
  ComboSamGame->SetItemIndex(position);
  m_encounter = position;
  ComboSamGameSelect();
}

void SamPage::EncounterPicked()
{
  const int player = RadioSamPlayer->ItemIndex();
  if (player != -1 && !m_session.MayReplace(TargetOf(EncounterDir(ComboSamGame->Text()), player)))
  {
    ComboSamGame->SetItemIndex(m_encounter);
    return;
  }
  m_encounter = ComboSamGame->ItemIndex();
  ComboSamGameSelect();
}

void SamPage::ComboSamGameSelect()
{
  SamGameDir = EncounterDir(ComboSamGame->Text());
  ListSamPlayers();
  LoadPlayer();
}

void SamPage::ListSamPlayers()
{
  const int selected = RadioSamPlayer->ItemIndex();
  RadioSamPlayer->ClearItems();
  // The lists read with files of their own: the session's kept state stays.
  GameFiles lister;
  // A profile that cannot be read (too large, say) is listed as rejected and
  // reported once the list is whole, so the other players stay reachable.
  std::optional<IoError> failure;
  for (int p = 0; p < 8; ++p)
  {
    const QString number = QString("&%1").arg(p + 1);
    const std::string path = ProfilePath(SamGameDir, p);
    std::string name;
    bool accepted = false;
    if (!RegularFileExists(path))
    {
      RadioSamPlayer->AddItem(tr("%1 not found").arg(number), false);
      continue;
    }
    try
    {
      accepted = lister.ReadPlayerFile(path, name);
    }
    catch (const IoError& error)
    {
      failure = failure.value_or(error);
    }
    if (accepted)
    {
      RadioSamPlayer->AddItem(number + " : " + BytesToQString(StripTags(name)), true);
    }
    else
    {
      RadioSamPlayer->AddItem(tr("%1 not found!").arg(number), false);
    }
  }
  SelectPlayerSilently(selected);
  if (failure)
  {
    throw *failure;
  }
}

void SamPage::SelectPlayerSilently(int player)
{
  m_silent = true;
  RadioSamPlayer->SetItemIndex(player);
  m_silent = false;
  m_player = player;
}

void SamPage::RadioSamPlayerClick()
{
  const int player = RadioSamPlayer->ItemIndex();
  const std::optional<int> talk = std::exchange(m_talkBeforeEnter, std::nullopt);
  if (player != -1 && !m_session.MayReplace(TargetOf(SamGameDir, player)))
  {
    // Cancel: the player picked before stays picked, and edited, with the
    // text the box showed before the press.
    SelectPlayerSilently(m_player);
    if (talk)
    {
      m_session.ShowTalk(*talk);
    }
    return;
  }
  m_player = player;
  LoadPlayer();
}

void SamPage::LoadPlayer()
{
  const int player = RadioSamPlayer->ItemIndex();
  if (player == -1)
  {
    return;
  }
  const SessionTarget target = TargetOf(SamGameDir, player);
  if (m_session.Edits(target) || !m_session.MayReplace(target))
  {
    return;
  }
  m_session.OpenSamPlayer(target.profile, target.controls, player);
}

void SamPage::RadioSamPlayerEnter()
{
  // Back in the players after a talk text: the box shows the name again.
  if (m_session.Kind() == SessionKind::SamPlayer)
  {
    m_talkBeforeEnter.reset();
    if (m_session.ShowsTalk())
    {
      m_talkBeforeEnter = m_session.TalkPosition();
    }
    m_session.ShowName();
  }
}

QString SamPage::NothingFoundHint() const
{
  if (!m_config.AnyGamePath({GameLookup::FirstEncounter, GameLookup::SecondEncounter}))
  {
    return tr("No Serious Sam found: set its folder on the Config page.");
  }
  for (int i = 0; i < RadioSamPlayer->ItemCount(); ++i)
  {
    if (RadioSamPlayer->ItemActive(i))
    {
      return {};
    }
  }
  return tr("No player found in %1: check the Serious Sam folders on the Config page.")
      .arg(DisplayPath(SamGameDir));
}

} // namespace velnor

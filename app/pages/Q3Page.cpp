// The Q3 Engine page: listing the games and their profiles, and loading the
// config of the one picked into the session.

#include "app/pages/Q3Page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CodePage.h"
#include "app/Named.h"
#include "app/NativePath.h"
#include "app/Quake3Games.h"
#include "app/pages/ConfigPage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/PickList.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"
#include "settings/GamePaths.h"

#include <optional>

namespace velnor
{

Q3Page::Q3Page(EditSession& session, const ConfigPage& config,
               std::function<void(const std::function<void()>&)> run, QWidget* parent)
    : QWidget(parent), m_session(session), m_config(config)
{
  RadioQ3Engine = Named(new ActiveRadioGroup(tr("Select game"), this), "RadioQ3Engine");
  RadioQ3Engine->SetColumns(2);
  for (const Game game : Quake3EngineGames())
  {
    RadioQ3Engine->AddItem(GameTitleText(game));
  }
  // Under the games, the profiles of a game that keeps its config in one.
  LabelQ3Profile = Named(new QLabel(tr("&Profile:"), this), "LabelQ3Profile");
  ComboQ3Profile = Named(new PickList(this), "ComboQ3Profile");
  ComboQ3Profile->setToolTip(tr("The profile whose config is edited; the game starts with the "
                                "one marked"));
  ComboQ3Profile->setMinimumWidth(200);
  LabelQ3Profile->setBuddy(ComboQ3Profile);
  LabelQ3Profile->hide();
  ComboQ3Profile->hide();
  auto* profileRow = new QHBoxLayout;
  profileRow->addWidget(LabelQ3Profile);
  profileRow->addWidget(ComboQ3Profile);
  profileRow->addStretch();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(RadioQ3Engine, 1);
  column->addLayout(profileRow);

  RadioQ3Engine->OnClick = [this, run]
  {
    if (!m_silent)
    {
      run([this] { RadioQ3EngineClick(); });
    }
  };
  RadioQ3Engine->OnEnter = [this, run] { run([this] { RadioQ3EngineEnter(); }); };
  ComboQ3Profile->OnChange = [this, run] { run([this] { ProfilePicked(); }); };
}

std::string Q3Page::Q3ConfigPathOf(int game) const
{
  const int profile = ComboQ3Profile->ItemIndex();
  if (game == RadioQ3Engine->ItemIndex() && profile >= 0 &&
      static_cast<std::size_t>(profile) < m_q3Profiles.size())
  {
    return m_q3Profiles[static_cast<std::size_t>(profile)].configPath;
  }
  const Game listed = Quake3GameAt(game);
  return GameConfigPath(m_config.GamePath(GamePathOfGame(listed)), listed);
}

SessionTarget Q3Page::TargetOf(int game) const
{
  return {SessionKind::Q3Game, {}, {}, Q3ConfigPathOf(game)};
}

QString Q3Page::ChosenProfileName() const
{
  const int profile = ComboQ3Profile->ItemIndex();
  if (m_q3Profiles.size() < 2 || profile < 0)
  {
    return {};
  }
  const GameProfile& chosen = m_q3Profiles[static_cast<std::size_t>(profile)];
  const std::string& name = chosen.name.empty() ? chosen.folder : chosen.name;
  const ColourCodes& codes = *InfoOf(Quake3GameAt(RadioQ3Engine->ItemIndex())).colours;
  return BytesToQString(StripQ3Codes(name, codes), EncodingOf(codes));
}

bool Q3Page::MayShow()
{
  const int game = RadioQ3Engine->ItemIndex();
  return game == -1 || m_session.MayReplace(TargetOf(game));
}

void Q3Page::Show()
{
  ListQ3Games();
  LoadQ3Config();
}

void Q3Page::ListQ3Games()
{
  const int selected = RadioQ3Engine->ItemIndex();
  // The game picked shows the name of the profile chosen.
  std::vector<std::string> paths;
  for (int g = 0; g < static_cast<int>(Quake3EngineGames().size()); ++g)
  {
    paths.push_back(Q3ConfigPathOf(g));
  }
  RadioQ3Engine->ClearItems();
  // The lists read with files of their own: the session's kept state stays.
  GameFiles lister;
  // As for the players: a config that cannot be read is reported after the list.
  std::optional<IoError> failure;
  for (int g = 0; g < static_cast<int>(Quake3EngineGames().size()); ++g)
  {
    const std::string& path = paths[static_cast<std::size_t>(g)];
    const QString title = GameTitleText(Quake3GameAt(g));
    std::string name;
    bool read = false;
    if (RegularFileExists(path))
    {
      try
      {
        read = lister.ReadConfigName(path, name, Quake3GameAt(g));
      }
      catch (const IoError& error)
      {
        failure = failure.value_or(error);
      }
    }
    // Q3 names are stripped as their game's codes: Sam's tag lengths would eat letters.
    const ColourCodes& codes = *InfoOf(Quake3GameAt(g)).colours;
    RadioQ3Engine->AddItem(
        read ? title + " - " + BytesToQString(StripQ3Codes(name, codes), EncodingOf(codes)) : title,
        read);
  }
  SelectGameSilently(selected);
  if (failure)
  {
    throw *failure;
  }
}

void Q3Page::SelectGameSilently(int game)
{
  m_silent = true;
  RadioQ3Engine->SetItemIndex(game);
  m_silent = false;
  m_game = game;
}

void Q3Page::RadioQ3EngineClick()
{
  const int game = RadioQ3Engine->ItemIndex();
  const int profileBefore = ComboQ3Profile->ItemIndex();
  ListQ3Profiles();
  if (game != -1 && !m_session.MayReplace(TargetOf(game)))
  {
    // Cancel: the game and the profile picked before stay picked, and edited.
    SelectGameSilently(m_game);
    ListQ3Profiles();
    ComboQ3Profile->SetItemIndex(profileBefore);
    m_profile = profileBefore;
    return;
  }
  m_game = game;
  LoadQ3Config();
}

void Q3Page::ProfilePicked()
{
  const int game = RadioQ3Engine->ItemIndex();
  if (game != -1 && !m_session.MayReplace(TargetOf(game)))
  {
    ComboQ3Profile->SetItemIndex(m_profile);
    return;
  }
  m_profile = ComboQ3Profile->ItemIndex();
  LoadQ3Config();
  // The game's line shows the name of the profile now chosen.
  ListQ3Games();
}

void Q3Page::ListQ3Profiles()
{
  m_q3Profiles.clear();
  const int game = RadioQ3Engine->ItemIndex();
  const ColourCodes* codes = nullptr; // set whenever there are profiles
  if (game != -1)
  {
    const Game picked = Quake3GameAt(game);
    codes = InfoOf(picked).colours;
    m_q3Profiles = ListProfiles(m_config.GamePath(GamePathOfGame(picked)), picked);
  }
  QStringList names;
  int chosen = -1;
  for (const GameProfile& profile : m_q3Profiles)
  {
    // As the game's menu shows it: the name without its colour codes.
    const std::string& name = profile.name.empty() ? profile.folder : profile.name;
    const QString shown = BytesToQString(StripQ3Codes(name, *codes), EncodingOf(*codes));
    names << (profile.isDefault ? tr("%1 (the game starts with it)").arg(shown) : shown);
    if (profile.isDefault)
    {
      chosen = static_cast<int>(names.size()) - 1;
    }
  }
  ComboQ3Profile->SetItems(names);
  ComboQ3Profile->SetItemIndex(chosen);
  m_profile = chosen;
  const bool several = m_q3Profiles.size() > 1;
  LabelQ3Profile->setVisible(several);
  ComboQ3Profile->setVisible(several);
}

void Q3Page::LoadQ3Config()
{
  const int game = RadioQ3Engine->ItemIndex();
  if (game == -1)
  {
    return;
  }
  const SessionTarget target = TargetOf(game);
  if (m_session.Edits(target) || !m_session.MayReplace(target))
  {
    return;
  }
  m_session.OpenGameConfig(target.config, Quake3GameAt(game), ChosenProfileName());
}

void Q3Page::RadioQ3EngineEnter()
{
  // The focus coming into the games loads the game picked, as a click does;
  // an edit waiting to be saved stays until the user picks another.
  if (!m_session.Modified())
  {
    LoadQ3Config();
  }
}

QString Q3Page::NothingFoundHint() const
{
  for (int i = 0; i < RadioQ3Engine->ItemCount(); ++i)
  {
    if (RadioQ3Engine->ItemActive(i))
    {
      return {};
    }
  }
  return tr("No Quake III engine game found: set the game folders on the Config page.");
}

} // namespace velnor

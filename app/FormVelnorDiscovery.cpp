// Where the game paths came from, shown beside them on the Config page, and
// Find games: every place each game was found, to pick one.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormVelnor.h"
#include "app/NativePath.h"
#include "app/widgets/Prompts.h"
#include "settings/Discovery.h"
#include "settings/Registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

namespace
{

QString Text(std::string_view text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TitleOf(GameLookup game)
{
  return Text(InfoOf(game).title);
}

// A path the user may pick, with the game it is for.
struct Choice
{
  GameLookup game;
  std::string path;
  PathSource source;
};

} // namespace

QLineEdit* FormVelnor::GamePathEdit(GameLookup game) const
{
  return EditConfigPaths[static_cast<std::size_t>(game)];
}

void FormVelnor::ShowPathSource(GameLookup game, PathSource source)
{
  SetPathSourceText(game, Text(SourceText(source)));
}

void FormVelnor::SetPathSourceText(GameLookup game, const QString& text)
{
  LabelConfigSources[static_cast<std::size_t>(game)]->setText(text);
}

void FormVelnor::ButtonConfigBrowseClick(GameLookup game)
{
  QLineEdit* path = GamePathEdit(game);
  const std::optional<QString> chosen = m_prompts.ChooseFolder(
      this, "Folder of " + TitleOf(game), QDir::fromNativeSeparators(path->text()));
  if (!chosen)
  {
    return;
  }
  // A game path ends with the separator: the games' file names follow it.
  QString folder = QDir::toNativeSeparators(*chosen);
  if (!folder.endsWith(QDir::separator()))
  {
    folder += QDir::separator();
  }
  path->setText(folder);
  SetPathSourceText(game, "chosen");
}

void FormVelnor::ConnectDiscoveryParts()
{
  QObject::connect(ButtonFindGames, &QPushButton::clicked, this,
                   [this] { UserEvent(&FormVelnor::ButtonFindGamesClick); });
  for (const GameLookup game : AllGameLookups)
  {
    // A path typed by hand is the user's own: it goes into the settings file
    // at close. Text set from code (start-up, Find games) is no edit.
    QObject::connect(GamePathEdit(game), &QLineEdit::textEdited, this,
                     [this, game](const QString& text)
                     { SetPathSourceText(game, text.isEmpty() ? "" : "typed"); });
    QObject::connect(ButtonConfigBrowse[static_cast<std::size_t>(game)], &QPushButton::clicked,
                     this,
                     [this, game]
                     { m_boundary.Run([this, game] { ButtonConfigBrowseClick(game); }); });
  }
}

void FormVelnor::ButtonFindGamesClick()
{
  const Discovery discovery = DiscoverGames(m_places);
  std::vector<Choice> choices;
  for (const GameLookup game : AllGameLookups)
  {
    if (GamePathEdit(game) == nullptr)
    {
      continue; // no row to put a pick into
    }
    const std::string fromRegistry = LookUpGamePath(m_registry, game);
    if (!fromRegistry.empty())
    {
      choices.push_back({game, fromRegistry, PathSource::Registry});
    }
    for (const FoundPath& found : discovery.found)
    {
      if (found.game == game)
      {
        choices.push_back({game, found.path, found.source});
      }
    }
  }
  // The places that could not be used follow, greyed, so the user sees why a
  // game there was not found.
  std::vector<GameCandidate> rows;
  for (const Choice& choice : choices)
  {
    rows.push_back(
        {TitleOf(choice.game), DisplayPath(choice.path), Text(SourceText(choice.source)), true});
  }
  for (const UnusablePlace& place : discovery.unusable)
  {
    rows.push_back({place.game ? TitleOf(*place.game) : QString(), DisplayPath(place.path),
                    "unusable: " + QString::fromUtf8(place.reason.c_str()), false});
  }

  const std::optional<std::size_t> picked = m_prompts.PickGameCandidate(this, rows);
  if (!picked || *picked >= choices.size())
  {
    return;
  }
  const Choice& choice = choices[*picked];
  GamePathEdit(choice.game)->setText(DisplayPath(choice.path));
  ShowPathSource(choice.game, choice.source);
}

} // namespace velnor

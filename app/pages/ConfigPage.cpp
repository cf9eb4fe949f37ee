// The Config page: the game paths with where they came from, Find games, the
// fade colours of the preview's background and the options.

#include "app/pages/ConfigPage.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Named.h"
#include "app/NativePath.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/Prompts.h"
#include "settings/GamePaths.h"
#include "settings/Registry.h"

#include <algorithm>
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

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption)
{
  return Named(new QLabel(caption, parent), name);
}

// A row of the Config page: a game path's caption and the object names of its
// caption, edit, source and Browse button.
struct PathRow
{
  QString caption;
  QString labelName;
  QString editName;
  QString sourceName;
  QString browseName;
};

// The rows of the game paths the window has always had, in GameLookup order,
// keep their captions and names; a game path added to the table of games gets
// its title and its settings key.
PathRow RowOf(GameLookup game)
{
  static const PathRow Rows[] = {
      {"Serious Sam TFE path", "LabelConfigPathSSTFE", "EditConfigPathSSTFE",
       "LabelConfigSourceSSTFE", "ButtonBrowseSSTFE"},
      {"Serious Sam TSE path", "LabelConfigPathSSTSE", "EditConfigPathSSTSE",
       "LabelConfigSourceSSTSE", "ButtonBrowseSSTSE"},
      {"Quake III path", "LabelConfigQ3APath", "EditConfigQ3APath", "LabelConfigSourceQ3A",
       "ButtonBrowseQ3A"},
      {"Quake III TA path", "LabelConfigQ3TAPath", "EditConfigQ3TAPath", "LabelConfigSourceQ3TA",
       "ButtonBrowseQ3TA"},
      {"Return to Castle Wolfenstein path", "LabelConfigRtCWPath", "EditConfigRtCWPath",
       "LabelConfigSourceRtCW", "ButtonBrowseRtCW"},
  };
  const auto index = static_cast<std::size_t>(game);
  if (index < std::size(Rows))
  {
    return Rows[index];
  }
  const GamePathInfo& info = InfoOf(game);
  const QString key =
      QString::fromLatin1(info.settingsKey.data(), static_cast<qsizetype>(info.settingsKey.size()));
  return {QString::fromUtf8(info.title.data(), static_cast<qsizetype>(info.title.size())) + " path",
          "LabelConfig" + key, "EditConfig" + key, "LabelConfigSource" + key, "ButtonBrowse" + key};
}

} // namespace

ConfigPage::ConfigPage(Prompts& prompts, const RegistryReader& registry, const HomePlaces& places,
                       std::function<void(const std::function<void()>&)> run, QWidget* parent)
    : QWidget(parent), m_prompts(prompts), m_registry(registry), m_places(places)
{
  GroupConfig = Named(new QGroupBox(tr(" Configuration "), this), "GroupConfig");
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(GroupConfig);
  QWidget* group = GroupConfig;
  // A row a game path, each as wide as the page: the caption, the path, where
  // it came from and its folder dialog.
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(4);
  grid->setHorizontalSpacing(6);
  grid->setColumnStretch(1, 1);
  QWidget* previous = nullptr;
  for (const GameLookup game : AllGameLookups)
  {
    const auto index = static_cast<std::size_t>(game);
    const PathRow row = RowOf(game);
    const int at = static_cast<int>(index);
    QLabel* caption = AddLabel(group, row.labelName, row.caption);
    auto* edit = Named(new QLineEdit(group), row.editName);
    edit->setMinimumWidth(200);
    caption->setBuddy(edit);
    QLabel* source = AddLabel(group, row.sourceName, QString());
    source->setForegroundRole(QPalette::PlaceholderText);
    // As wide as the longest source, so that the edits end together.
    source->setMinimumWidth(source->fontMetrics().horizontalAdvance("found: home folder") + 2);
    auto* browse = Named(new QPushButton(tr("Browse..."), group), row.browseName);
    browse->setToolTip(tr("Chooses the folder: %1").arg(row.caption));
    grid->addWidget(caption, at, 0);
    grid->addWidget(edit, at, 1);
    grid->addWidget(source, at, 2);
    grid->addWidget(browse, at, 3);
    EditConfigPaths[index] = edit;
    LabelConfigSources[index] = source;
    ButtonConfigBrowse[index] = browse;
    // Tab goes along each row, then to the next.
    if (previous != nullptr)
    {
      setTabOrder(previous, edit);
    }
    setTabOrder(edit, browse);
    previous = browse;
  }
  const int below = grid->rowCount();

  // Under the paths, the list of every place each game was found, and the
  // colours the preview's background fades between.
  ButtonFindGames = Named(new QPushButton(tr("Find games..."), group), "ButtonFindGames");
  ButtonFindGames->setToolTip(
      tr("Lists where the games were found: the registry, Steam, Proton and the home folders"));
  ButtonFindGames->setMinimumWidth(99);
  auto* findAndFade = new QHBoxLayout;
  findAndFade->addWidget(ButtonFindGames);
  findAndFade->addSpacing(24);
  findAndFade->addWidget(AddLabel(group, "LabelConfigFade1", tr("Fade background between")));
  PanelConfigFade1 = Named(new ColourPanel(group), "PanelConfigFade1");
  findAndFade->addWidget(PanelConfigFade1);
  findAndFade->addWidget(AddLabel(group, "LabelConfigFade2", tr("and")));
  PanelConfigFade2 = Named(new ColourPanel(group), "PanelConfigFade2");
  findAndFade->addWidget(PanelConfigFade2);
  findAndFade->addStretch();
  for (ColourPanel* panel : {PanelConfigFade1, PanelConfigFade2})
  {
    panel->setFixedSize(25, 25);
    // Reached by Tab, chosen with Space; a click leaves the focus where it is.
    panel->setFocusPolicy(Qt::TabFocus);
  }
  grid->addLayout(findAndFade, below, 0, 1, 4);

  CheckConfigDblClickAdd = Named(new QCheckBox(tr("Double-click on function adds function"), group),
                                 "CheckConfigDblClickAdd");
  CheckConfigBackup = Named(new QCheckBox(tr("Make backup"), group), "CheckConfigBackup");
  auto* checks = new QHBoxLayout;
  checks->addWidget(CheckConfigDblClickAdd);
  checks->addSpacing(24);
  checks->addWidget(CheckConfigBackup);
  checks->addStretch();
  grid->addLayout(checks, below + 1, 0, 1, 4);
  grid->setRowStretch(below + 2, 1);

  setTabOrder(previous, ButtonFindGames);
  setTabOrder(ButtonFindGames, PanelConfigFade1);
  setTabOrder(PanelConfigFade1, PanelConfigFade2);
  setTabOrder(PanelConfigFade2, CheckConfigDblClickAdd);
  setTabOrder(CheckConfigDblClickAdd, CheckConfigBackup);

  QObject::connect(ButtonFindGames, &QPushButton::clicked, this,
                   [this, run] { run([this] { ButtonFindGamesClick(); }); });
  for (const GameLookup game : AllGameLookups)
  {
    // A path typed by hand is the user's own: it goes into the settings file
    // at close. Text set from code (start-up, Find games) is no edit.
    QObject::connect(GamePathEdit(game), &QLineEdit::textEdited, this,
                     [this, game](const QString& text)
                     { SetPathSourceText(game, text.isEmpty() ? "" : tr("typed")); });
    QObject::connect(ButtonConfigBrowse[static_cast<std::size_t>(game)], &QPushButton::clicked,
                     this,
                     [this, game, run] { run([this, game] { ButtonConfigBrowseClick(game); }); });
  }
  PanelConfigFade1->OnClick = [this, run] { run([this] { PanelConfigFade1Click(); }); };
  PanelConfigFade2->OnClick = [this, run] { run([this] { PanelConfigFade2Click(); }); };
}

QLineEdit* ConfigPage::GamePathEdit(GameLookup game) const
{
  return EditConfigPaths[static_cast<std::size_t>(game)];
}

void ConfigPage::ShowPathSource(GameLookup game, PathSource source)
{
  SetPathSourceText(game, Text(SourceText(source)));
}

void ConfigPage::SetPathSourceText(GameLookup game, const QString& text)
{
  LabelConfigSources[static_cast<std::size_t>(game)]->setText(text);
}

void ConfigPage::ButtonConfigBrowseClick(GameLookup game)
{
  QLineEdit* path = GamePathEdit(game);
  const std::optional<QString> chosen = m_prompts.ChooseFolder(
      window(), tr("Folder of %1").arg(TitleOf(game)), QDir::fromNativeSeparators(path->text()));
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
  SetPathSourceText(game, tr("chosen"));
}

void ConfigPage::ButtonFindGamesClick()
{
  const Discovery discovery = DiscoverGames(m_places);
  std::vector<Choice> choices;
  for (const GameLookup game : AllGameLookups)
  {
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
                    tr("unusable: %1").arg(QString::fromUtf8(place.reason.c_str())), false});
  }

  const std::optional<std::size_t> picked = m_prompts.PickGameCandidate(window(), rows);
  if (!picked || *picked >= choices.size())
  {
    return;
  }
  const Choice& choice = choices[*picked];
  GamePathEdit(choice.game)->setText(DisplayPath(choice.path));
  ShowPathSource(choice.game, choice.source);
}

void ConfigPage::LoadSettings(const Settings& settings)
{
  for (const GameLookup game : AllGameLookups)
  {
    GamePathEdit(game)->setText(DisplayPath(GamePathOf(settings, game)));
    ShowPathSource(game, settings.PathSources[static_cast<std::size_t>(game)]);
  }
  PanelConfigFade1->SetColour(settings.Fade1);
  PanelConfigFade2->SetColour(settings.Fade2);
  CheckConfigDblClickAdd->setChecked(settings.ActiveDblClick);
  CheckConfigBackup->setChecked(settings.MakeBackup);
}

void ConfigPage::SaveSettings(Settings& settings) const
{
  for (const GameLookup game : AllGameLookups)
  {
    GamePathOf(settings, game) = GamePath(game);
  }
  settings.Fade1 = PanelConfigFade1->Colour();
  settings.Fade2 = PanelConfigFade2->Colour();
  settings.ActiveDblClick = CheckConfigDblClickAdd->isChecked();
  settings.MakeBackup = CheckConfigBackup->isChecked();
}

std::string ConfigPage::GamePath(GameLookup game) const
{
  return NativePath(GamePathEdit(game)->text());
}

bool ConfigPage::AnyGamePath(std::initializer_list<GameLookup> games) const
{
  return std::any_of(games.begin(), games.end(),
                     [this](GameLookup game) { return !GamePathEdit(game)->text().isEmpty(); });
}

bool ConfigPage::AnyGamePath() const
{
  return std::any_of(std::begin(AllGameLookups), std::end(AllGameLookups),
                     [this](GameLookup game) { return !GamePathEdit(game)->text().isEmpty(); });
}

bool ConfigPage::Backups() const
{
  return CheckConfigBackup->isChecked();
}

bool ConfigPage::DblClickAdds() const
{
  return CheckConfigDblClickAdd->isChecked();
}

TColor ConfigPage::Fade1() const
{
  return PanelConfigFade1->Colour();
}

TColor ConfigPage::Fade2() const
{
  return PanelConfigFade2->Colour();
}

void ConfigPage::ChooseColour(ColourPanel& panel)
{
  const auto chosen = m_prompts.ChooseColour(window(), panel.Colour());
  if (chosen)
  {
    panel.SetColour(*chosen);
  }
}

void ConfigPage::PanelConfigFade1Click()
{
  ChooseColour(*PanelConfigFade1);
}

void ConfigPage::PanelConfigFade2Click()
{
  ChooseColour(*PanelConfigFade2);
}

} // namespace velnor

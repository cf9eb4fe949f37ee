#pragma once

// The Config page: the path of every game with where it came from and a folder
// dialog, Find games, the two colours the preview's background fades between,
// and the options of the tools and of saving.

#include <QWidget>

#include "settings/Discovery.h"
#include "settings/HomePlaces.h"
#include "settings/Settings.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velnor
{

class ColourPanel;
class Prompts;
class RegistryReader;

class ConfigPage final : public QWidget
{
  Q_OBJECT

public:
  ConfigPage(Prompts& prompts, const RegistryReader& registry, const HomePlaces& places,
             std::function<void(const std::function<void()>&)> run, QWidget* parent);

  void LoadSettings(const Settings& settings);
  void SaveSettings(Settings& settings) const;

  /// The game's path as the games' files are joined to it; empty when not set.
  std::string GamePath(GameLookup game) const;
  /// Whether the path of any of the games is set.
  bool AnyGamePath(std::initializer_list<GameLookup> games) const;
  /// Whether the path of any game is set.
  bool AnyGamePath() const;
  /// A file is copied to its backup before it is saved.
  bool Backups() const;
  /// A double click on a function adds it.
  bool DblClickAdds() const;
  TColor Fade1() const;
  TColor Fade2() const;

  // Handlers, by name.
  void ButtonFindGamesClick();
  void ButtonConfigBrowseClick(GameLookup game);
  void PanelConfigFade1Click();
  void PanelConfigFade2Click();

private:
  QLineEdit* GamePathEdit(GameLookup game) const;
  void ShowPathSource(GameLookup game, PathSource source);
  void SetPathSourceText(GameLookup game, const QString& text);
  void ChooseColour(ColourPanel& panel);

  Prompts& m_prompts;
  const RegistryReader& m_registry;
  const HomePlaces& m_places;
  QGroupBox* GroupConfig = nullptr;
  std::array<QLineEdit*, std::size(AllGameLookups)> EditConfigPaths{};
  std::array<QLabel*, std::size(AllGameLookups)> LabelConfigSources{};
  std::array<QPushButton*, std::size(AllGameLookups)> ButtonConfigBrowse{};
  QPushButton* ButtonFindGames = nullptr;
  ColourPanel* PanelConfigFade1 = nullptr;
  ColourPanel* PanelConfigFade2 = nullptr;
  QCheckBox* CheckConfigDblClickAdd = nullptr;
  QCheckBox* CheckConfigBackup = nullptr;
};

} // namespace velnor

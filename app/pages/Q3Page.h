#pragma once

// The Q3 Engine page: every Quake III engine game with the name its config
// holds, and the profiles of a game that keeps its config in one. Picking a
// game or a profile makes the session edit that config's name; a pick that
// would drop an edit asks first, and Cancel leaves the lists as they were.

#include <QWidget>

#include "app/session/EditSession.h"
#include "settings/GameProfiles.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace velnor
{

class ActiveRadioGroup;
class ConfigPage;
class PickList;

class Q3Page final : public QWidget
{
  Q_OBJECT

public:
  Q3Page(EditSession& session, const ConfigPage& config,
         std::function<void(const std::function<void()>&)> run, QWidget* parent);

  /// Whether the page may be shown: what it would load may replace the session.
  bool MayShow();
  /// Shown, and again after a save: lists the games and loads the game picked
  /// unless the session edits it already; the profile chosen stays.
  void Show();
  /// What to do when the page finds no game; empty otherwise.
  QString NothingFoundHint() const;

  // Handlers, by name.
  void ListQ3Games();
  void RadioQ3EngineClick();
  void RadioQ3EngineEnter();
  /// Lists the profiles of the game picked, the one the game starts with
  /// chosen and marked; shown only when there are several.
  void ListQ3Profiles();
  /// Loads the config of the game picked, in the profile chosen.
  void LoadQ3Config();

private:
  /// The config of the game at that position: for the game picked, the config
  /// of the profile chosen.
  std::string Q3ConfigPathOf(int game) const;
  SessionTarget TargetOf(int game) const;
  QString ChosenProfileName() const;
  void ProfilePicked();
  void SelectGameSilently(int game);

  EditSession& m_session;
  const ConfigPage& m_config;
  ActiveRadioGroup* RadioQ3Engine = nullptr;
  QLabel* LabelQ3Profile = nullptr;
  PickList* ComboQ3Profile = nullptr;
  // The profiles ComboQ3Profile lists.
  std::vector<GameProfile> m_q3Profiles;
  // What the lists showed before the user's pick, for Cancel.
  int m_game = -1;
  int m_profile = -1;
  bool m_silent = false;
};

} // namespace velnor

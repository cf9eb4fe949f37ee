#pragma once

// The Serious Sam page: the Encounter, and its eight players by the names
// their profiles hold. Picking a player makes the session edit its name and the
// talk texts of its controls file; a pick that would drop an edit asks first,
// and Cancel leaves the lists as they were.

#include <QWidget>

#include "app/session/EditSession.h"
#include "settings/Settings.h"

#include <functional>
#include <optional>
#include <string>

namespace velnor
{

class ActiveRadioGroup;
class ConfigPage;
class PickList;

class SamPage final : public QWidget
{
  Q_OBJECT

public:
  SamPage(EditSession& session, const ConfigPage& config,
          std::function<void(const std::function<void()>&)> run, QWidget* parent);

  void LoadSettings(const Settings& settings);
  void SaveSettings(Settings& settings) const;

  /// Whether the page may be shown: what it would load may replace the session.
  bool MayShow();
  /// Shown, and again after a save: fills the Encounters and the players, and
  /// loads the player picked unless the session edits it already.
  void Show();
  /// What to do when the page finds no game or no player; empty otherwise.
  QString NothingFoundHint() const;

  // Handlers, by name.
  void ComboSamGameSelect();
  void ListSamPlayers();
  void RadioSamPlayerClick();
  void RadioSamPlayerEnter();

private:
  QStringList Encounters() const;
  int EncounterToShow() const;
  std::string EncounterDir(const QString& encounter) const;
  SessionTarget TargetOf(const std::string& dir, int player) const;
  /// The Encounter picked by the user, once the session may be replaced.
  void EncounterPicked();
  void LoadPlayer();
  void SelectPlayerSilently(int player);

  EditSession& m_session;
  const ConfigPage& m_config;
  PickList* ComboSamGame = nullptr;
  ActiveRadioGroup* RadioSamPlayer = nullptr;
  std::string SamGameDir;
  /// The Encounter position parked by the settings until the list is first filled.
  int ComboSamGameTag = 0;
  // What the lists showed before the user's pick, for Cancel.
  int m_encounter = -1;
  int m_player = -1;
  bool m_silent = false;
  /// The talk text the box showed when the focus came into the players: a
  /// pick cancelled by the same press shows it again.
  std::optional<int> m_talkBeforeEnter;
};

} // namespace velnor

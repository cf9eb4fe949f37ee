#pragma once

// What the window edits, as one object: what it is (a Serious Sam player, a
// Quake III engine game's name, a file chosen on the Files page, or a scratch
// name without a file), the files behind it with the state their writers need,
// the name and each talk text as read and as edited with their own undo, and
// whether anything waits to be saved. The pages choose what to edit and the
// editor shows it; none of them keeps a copy of this state.
//
// Every action that would replace a modified session asks first, here and
// nowhere else (MayReplace): Save, Discard or Cancel.

#include <QObject>
#include <QString>
#include <QVector>

#include "app/session/TextEdit.h"
#include "app/widgets/FindingList.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/StartFiles.h"
#include "games/Games.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "running/ProcessList.h"

class QWidget;

namespace velnor
{

class Prompts;

/// What the session edits.
enum class SessionKind
{
  Nothing,      // nothing loaded yet, or a load failed
  SamPlayer,    // a Serious Sam player: the profile's name and the controls' talk texts
  Q3Game,       // the name in a Quake III engine game's config, of a profile where it has them
  ProfileFile,  // a .plr file chosen on the Files page
  ControlsFile, // a .ctl file chosen on the Files page: its talk texts
  ConfigFile,   // a .cfg file chosen on the Files page
  Scratch,      // a name for a game, in no file
};

/// What is loaded, and so what an action would replace.
struct SessionTarget
{
  SessionKind kind = SessionKind::Nothing;
  std::string profile;  // the player's profile, or the .plr file
  std::string controls; // the player's controls file (empty when it has none), or the .ctl file
  std::string config;   // the game's config, or the .cfg file

  bool operator==(const SessionTarget&) const = default;
};

/// Raises, with the refusing findings, for a name the game would drop or crash
/// on; action begins the message ("Nothing was saved").
void RefuseName(Game game, const std::string& name, const char* action);

/// Lists the running processes for the game-running guard.
using ProcessLister = std::function<std::vector<RunningProcess>()>;

class EditSession final : public QObject
{
  Q_OBJECT

public:
  /// What the session needs to ask and to save: the questions go through the
  /// prompts, over the parent, with the caption; a failure is reported through
  /// report; backups tells whether a file is copied before it is written.
  struct Environment
  {
    Prompts& prompts;
    QWidget* parent;
    QString caption;
    ProcessLister processes;
    std::function<bool()> backups;
    std::function<void(const std::string& message)> report;
  };

  explicit EditSession(Environment environment, QObject* parent = nullptr);
  ~EditSession() override;

  SessionKind Kind() const { return m_target.kind; }
  const SessionTarget& Target() const { return m_target; }
  /// Something is loaded that the box can edit: a file's text, or a scratch name.
  bool Loaded() const { return m_target.kind != SessionKind::Nothing; }
  /// Whether this target is the one loaded.
  bool Edits(const SessionTarget& target) const { return Loaded() && m_target == target; }

  /// The game whose name the session holds (Serious Sam for talk texts too).
  Game TargetGame() const { return m_game; }
  /// The text is in Quake III colour codes rather than Sam markup.
  bool Q3Dialect() const;

  // Loading. Each reads its files in full; a read that fails or is refused
  // leaves nothing loaded and raises. Each replaces what was loaded: ask
  // MayReplace first.

  /// A Serious Sam player: the profile, and its controls file when there is one
  /// (an empty path: none). player is its position, 0 to 7.
  void OpenSamPlayer(const std::string& profile, const std::string& controls, int player);
  /// A Quake III engine game's config; profile names its profile where the game
  /// keeps them (empty otherwise).
  void OpenGameConfig(const std::string& config, Game game, const QString& profile);
  /// A file chosen on the Files page, of the kind its extension tells; game is
  /// that of a config file.
  void OpenFile(const std::string& path, SessionKind kind, Game game);
  /// A name for the game that no file holds.
  void OpenScratch(Game game);
  /// Nothing loaded any more; what waited to be saved is dropped.
  void Close();

  /// Asks "Save changes to ...?" when replacing the session by next would
  /// drop an edit: Save saves (true when that worked), Discard drops the
  /// edits (true), Cancel leaves everything (false). True without a question
  /// when nothing is modified or next is what is loaded.
  bool MayReplace(const SessionTarget& next);
  /// The same before the session ends with the window.
  bool MayEnd() { return MayReplace({}); }

  // The edits.

  /// The name, for every kind but a controls file and nothing.
  TextEdit* Name() const { return m_name.get(); }
  /// A controls file is loaded: the talk actions can be edited.
  bool HasControls() const { return m_hasControls; }
  int TalkCount() const { return static_cast<int>(m_talks.size()); }
  TextEdit* Talk(int position) const;

  bool NameModified() const;
  bool ControlsModified() const;
  /// Something waits to be saved.
  bool Modified() const { return NameModified() || ControlsModified(); }

  // What the editing box shows: the name, or the talk text picked.

  /// The box shows a talk text (or, with none picked, nothing).
  bool ShowsTalk() const { return m_showsTalk; }
  /// The talk action picked, -1 when none.
  int TalkPosition() const { return m_talkPosition; }
  /// The edit the box shows; nullptr when it shows none.
  TextEdit* Shown() const;
  /// True when the text shown may be edited: there is one, and it is not a
  /// talk action written by hand, which is kept whole as it was read.
  bool ShownEditable() const;
  /// Why the talk action at the position is kept as read; empty when it can change.
  std::string TalkCarried(int position) const;
  void ShowName();
  /// Shows the talk text at the position (-1: none picked).
  void ShowTalk(int position);

  // Changes of the talk actions.

  /// Binds the talk action picked to the key.
  void SetTalkKey(const std::string& key);
  /// Adds an action "New" bound to no key, with an empty text, and shows it.
  void AddTalk();
  /// Removes the action picked and shows the one before it (the first: the
  /// one after it).
  void DeleteTalk();

  /// A config file's game, as the Files page chooses it.
  void SetConfigGame(Game game);

  /// What the box edits, in words: "Name of Red Sam (Player0.plr)".
  QString Label() const;
  /// The files in the title: those with an edit, each with "*", or else the
  /// file of the text shown; the profile of a game that has them follows.
  /// Empty while no file is loaded.
  QString TitleFiles() const;
  /// Every file behind the session, read in full.
  std::vector<std::string> Files() const;

  /// The config's findings: a later file that sets the name again at start,
  /// and where the engines read the config differently.
  const QVector<ShownFinding>& FileFindings() const { return m_fileFindings; }
  /// The later file that sets the name again, when there is one.
  const std::optional<LaterSetting>& Later() const { return m_later; }

  /// Saves what is modified (the name, the talk actions, or both): checks
  /// every file and backup first, asks when the game runs, then writes each
  /// file after its backup. Raises with the reason when it cannot; nothing is
  /// written then and every edit stays. What was written is said through Said.
  void Save();

  /// The kept state of the files loaded.
  GameFiles& KeptFiles() { return *m_files; }
  const GameFiles& KeptFiles() const { return *m_files; }

signals:
  /// What is loaded, what the box shows, or what is modified changed.
  void Changed();
  /// The text the box shows changed.
  void TextChanged();
  /// A message for the status line: what a save wrote.
  void Said(const QString& message);

private:
  void Reset(SessionTarget target, Game game);
  void SetName(const std::string& read);
  void FillTalks();
  void ConnectTalk(TextEdit& edit);
  void ReadStartFindings();
  bool ConfirmSaveWhileGameRuns(const std::vector<std::string>& paths);
  QString FileName(const std::string& path) const;
  /// The file of the name: the profile or the config.
  const std::string& NamePath() const;
  QString ProfileSuffix() const;

  Environment m_env;
  SessionTarget m_target;
  Game m_game = Game::SeriousSam;
  QString m_playerName; // as listed: the name read, without its tags
  int m_player = -1;
  QString m_profileName;
  std::unique_ptr<GameFiles> m_files;
  std::unique_ptr<TextEdit> m_name;
  std::vector<std::unique_ptr<TextEdit>> m_talks;
  bool m_hasControls = false;
  bool m_talksChanged = false; // an action added, removed or bound to another key
  bool m_showsTalk = false;
  int m_talkPosition = -1;
  QVector<ShownFinding> m_fileFindings;
  std::optional<LaterSetting> m_later;
};

} // namespace velnor

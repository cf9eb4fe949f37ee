#pragma once

// The main window: a thin frame that wires its parts. The pages on top choose
// what to edit (app/pages), the edit session holds it (app/session), the
// editor below shows and changes it (app/editor); the frame holds the page
// control, Save, Exit and the status line, and asks before a close would drop
// an edit.
//
// Every control carries its layout name as its object name. A handler that a
// user event starts runs inside the window's event boundary, which reports an
// error in the error box.

#include <QWidget>

#include "app/Caption.h"
#include "app/EventBoundary.h"
#include "app/session/EditSession.h"
#include "app/widgets/FocusReturningPrompts.h"
#include "settings/HomePlaces.h"
#include "settings/Settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPushButton;
class QSessionManager;

namespace velnor
{

class Clock;
class ConfigPage;
class Editor;
class FilesPage;
class InfoPage;
class PageControl;
class Prompts;
class Q3Page;
class RegistryReader;
class SamPage;
class StatusLine;

class FormVelnor final : public QWidget
{
public:
  /// Creates the window and runs its start-up (settings, the page last shown).
  /// Game paths the settings leave empty come from the registry, else from
  /// discovery in the places. programDir is the directory of the settings file,
  /// ending with a separator. Save asks the processes whether the game of the
  /// file runs.
  FormVelnor(Prompts& prompts, Clock& clock, const RegistryReader& registry, HomePlaces places,
             ProcessLister processes, std::string programDir);
  ~FormVelnor() override;

  static constexpr const char* Title = Caption;

  /// The program's font: the system's face at 11 pixels. The program sets it
  /// for the whole application before it makes its first widget, so that no
  /// widget lays its text out first in another size.
  static QFont WindowFont();

  /// What the window edits.
  EditSession& Session() { return *m_session; }

  // Handlers and operations, by name.
  void PageMenuChange();
  void ButtonSaveClick();
  void ButtonExitClick();
  void LoadSettings();
  void SaveSettings();

  /// The desktop session ends: an edit waiting to be saved is asked about
  /// when the desktop lets the window ask; false cancels the ending.
  bool SessionEnding(bool mayAsk);

  /// Lets the pages take what the screen leaves of the height besides the rest
  /// of the window, at most what keeps the minimum height within 640 pixels;
  /// a page that needs more scrolls. Runs when the window is made, shown and
  /// moved to another screen.
  void FitToScreen();
  /// Puts the window where it was, maximised again if it was, when that place
  /// lies wholly in the room of a screen that is there; otherwise opens it at
  /// the size it asks for, bounded by the room of its screen, in the middle.
  void PlaceWindow(const std::optional<WindowPlace>& saved);
  /// Where the window is, as the settings keep it.
  WindowPlace Place() const;
  /// The screen's available room less the window's frame (before the window
  /// is shown, less TitleBarAllowance at the top).
  QRect Room() const;
  /// What is kept free for a title bar while the frame is not known yet.
  static constexpr int TitleBarAllowance = 32;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildLayout();
  void ConnectHandlers();
  void FormCreate();
  void FormClose();

  /// Runs a handler that a user event started; errors go to the error box.
  /// The status line is cleared first, as it tells what the last action did;
  /// typing in the editing box leaves it.
  void UserEvent(const std::function<void()>& handler, bool clearsStatus = true);
  /// Shows what the session edits: the title with the files and a "*" for an
  /// edit waiting to be saved, the files in the status line, and the views.
  void ShowTarget();
  /// Says in the status line where the game folders are set when the page
  /// shown lists no game or no player, or, at start, when no game is set at all.
  void SayWhenNoGameIsFound(bool starting);
  void ShowError(const std::string& message);
  /// Lists the page shown again after a save, the session left as it is.
  void RefreshPage();
  QMargins FrameMargins() const;
  /// Once the frame is known: moves the window, made no larger than the room,
  /// wholly onto its screen.
  void KeepOnScreen();

  FocusReturningPrompts m_prompts;
  Clock& m_clock;
  const RegistryReader& m_registry;
  HomePlaces m_places;
  std::string ProgramDir;
  EventBoundary m_boundary;
  std::unique_ptr<EditSession> m_session;

  PageControl* PageMenu = nullptr;
  SamPage* m_samPage = nullptr;
  Q3Page* m_q3Page = nullptr;
  FilesPage* m_filesPage = nullptr;
  ConfigPage* m_configPage = nullptr;
  InfoPage* m_infoPage = nullptr;
  Editor* m_editor = nullptr;
  QPushButton* ButtonSave = nullptr;
  QPushButton* ButtonExit = nullptr;
  /// Says what the last action did (a save: what was written, where the backup went).
  StatusLine* LabelStatus = nullptr;

  /// The page shown before the user's pick, for Cancel.
  int m_shownPage = -1;
  bool m_closed = false;
  bool m_shownBefore = false;
};

} // namespace velnor

#pragma once

// The main window. The top half chooses what to edit (a Serious Sam player, a
// Quake III engine game, any file) or shows the configuration and the help;
// the bottom half is the editor shared by all targets: talk actions, the
// editing box, the animated preview and the markup tools.
//
// Controls carry their layout names as members and as object names. Handlers
// are named after the control and the event; a handler started by the user runs
// inside the window's event boundary, which reports an error in the error box.

#include "app/EventBoundary.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/GradientChoice.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/StartFiles.h"
#include "markup/Preview.h"
#include "namecheck/NameCheck.h"
#include "running/ProcessList.h"
#include "settings/Discovery.h"
#include "settings/GameProfiles.h"
#include "settings/HomePlaces.h"
#include "settings/Settings.h"
#include "studio/Favourites.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace velnor
{

struct ColourCodes;
class ActiveRadioGroup;
class Clock;
class ColourPanel;
class ColouredTextStrip;
class DigitSpin;
class DirectoryList;
class DriveList;
class FavouriteBox;
class FileList;
class FilterList;
class FindingList;
class MailLabel;
class NameEdit;
class PageControl;
class PaletteGrid;
class PickList;
class PreviewPanel;
class Prompts;
class RegistryReader;
class StatusLine;
class ValidatorEdit;

/// What the editing box edits.
enum EditTargetKind
{
  NothingLoaded = 0,
  SamPlayer = 1,
  Q3Game = 2,
  ProfileFile = 3,
  ControlsFile = 4,
  ConfigFile = 5,
};

/// Lists the running processes for the game-running guard.
using ProcessLister = std::function<std::vector<RunningProcess>()>;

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

  static constexpr const char* Title = "Velnor v1.4";

  /// The program's font: the system's face at 11 pixels. The program sets it
  /// for the whole application before it makes its first widget, so that no
  /// widget lays its text out first in another size.
  static QFont WindowFont();

  // Controls, by their layout names.
  PageControl* PageMenu = nullptr;
  ActiveRadioGroup* RadioSamPlayer = nullptr;
  PickList* ComboSamGame = nullptr;
  ActiveRadioGroup* RadioQ3Engine = nullptr;
  /// The profiles of the game picked, shown when it has several.
  QLabel* LabelQ3Profile = nullptr;
  PickList* ComboQ3Profile = nullptr;
  QGroupBox* GroupFile = nullptr;
  DriveList* ComboDrive = nullptr;
  DirectoryList* ComboDirectory = nullptr;
  FilterList* ComboFilter = nullptr;
  FileList* ComboFiles = nullptr;
  QGroupBox* GroupConfig = nullptr;
  QLineEdit* EditConfigPathSSTFE = nullptr;
  QLineEdit* EditConfigPathSSTSE = nullptr;
  QLineEdit* EditConfigQ3APath = nullptr;
  QLineEdit* EditConfigQ3TAPath = nullptr;
  QLineEdit* EditConfigRtCWPath = nullptr;
  /// Each game path's edit, where it came from, and its folder dialog's button;
  /// in GameLookup order.
  std::array<QLineEdit*, std::size(AllGameLookups)> EditConfigPaths{};
  std::array<QLabel*, std::size(AllGameLookups)> LabelConfigSources{};
  std::array<QPushButton*, std::size(AllGameLookups)> ButtonConfigBrowse{};
  QPushButton* ButtonFindGames = nullptr;
  ColourPanel* PanelConfigFade1 = nullptr;
  ColourPanel* PanelConfigFade2 = nullptr;
  QCheckBox* CheckConfigDblClickAdd = nullptr;
  QCheckBox* CheckConfigBackup = nullptr;
  QGroupBox* GroupInfo = nullptr;
  QPlainTextEdit* MemoInfo = nullptr;
  MailLabel* EmailInfo = nullptr;
  QGroupBox* GroupTalk = nullptr;
  QToolButton* ButtonTalkAdd = nullptr;
  QToolButton* ButtonTalkDelete = nullptr;
  QLabel* LabelTalkAction = nullptr;
  QLabel* LabelTalkKey = nullptr;
  PickList* ComboTalkAction = nullptr;
  PickList* ComboTalkKeys = nullptr;
  PageControl* PageEdit = nullptr;
  ActiveRadioGroup* GroupFunction = nullptr;
  ValidatorEdit* EditAddColor = nullptr;
  QPushButton* ButtonColor = nullptr;
  DigitSpin* EditAddFlash = nullptr;
  ValidatorEdit* EditAddTrans = nullptr;
  QPushButton* ButtonAddFunction = nullptr;
  QGroupBox* GroupQ3Color = nullptr;
  NameEdit* EditName = nullptr;
  PickList* ComboBackFlash = nullptr;
  PreviewPanel* PanelView = nullptr;
  QPushButton* ButtonKillTags = nullptr;
  QPushButton* ButtonGradient = nullptr;
  QPushButton* ButtonSave = nullptr;
  QPushButton* ButtonExit = nullptr;
  QLabel* LabelBackFlash = nullptr;
  /// Says what the last action did (a save: what was written, where the backup went).
  StatusLine* LabelStatus = nullptr;
  /// The panels of the Q3 palette in GridQ3Color, made by ShowPalette.
  std::vector<ColourPanel*> Q3ColorPanels;
  PaletteGrid* GridQ3Color = nullptr;

  // What the game will make of the edited text (see UpdateNameCheck), and the
  // copy-out of the name.
  ColouredTextStrip* PanelShown = nullptr;
  QLabel* LabelMeter = nullptr;
  FindingList* ListFindings = nullptr;
  QLabel* LabelFileGame = nullptr;
  PickList* ComboFileGame = nullptr;
  QPushButton* ButtonCopy = nullptr;
  /// Opens on the Files page the file that the game runs later at start and
  /// that sets the name again; shown only while there is one.
  QPushButton* ButtonOpenLater = nullptr;
  QAction* ActionCopyMarkup = nullptr;
  QAction* ActionCopyCommand = nullptr;
  QAction* ActionCopyConfigLine = nullptr;

  // The favourite names beside the editing box, kept in Favourites.txt beside
  // the settings file: a pick applies one, the menu's actions change the list.
  FavouriteBox* ComboFavourites = nullptr;
  QToolButton* ButtonFavourites = nullptr;
  QAction* ActionFavouriteAdd = nullptr;
  QAction* ActionFavouriteRename = nullptr;
  QAction* ActionFavouriteRemove = nullptr;
  QAction* ActionFavouriteUp = nullptr;
  QAction* ActionFavouriteDown = nullptr;

  // State that says what the editing box edits.
  int EditTarget = NothingLoaded;
  bool NameModified = false;
  bool ControlsModified = false;
  bool TalkMode = false;
  bool ControlsLoaded = false;
  bool Q3Dialect = false;
  std::string PlayerName;
  std::string SamGameDir;
  std::string ProgramDir;
  /// The Encounter position parked by the settings until the list is first filled.
  int ComboSamGameTag = 0;

  /// The preview's animation state, with BackColor.
  Preview preview;

  /// The routines of the game files with the state they keep from a read to
  /// the following write, the talk list and the free keys included. Exists
  /// from creation to close.
  GameFiles& Files() { return *m_files; }

  /// Draws the preview on another surface instead of PanelView (tests record it).
  void SetPreviewCanvas(DrawingSurface* canvas);

  // Handlers and operations, by name.
  void TimerTimer();
  void DrawPreview();
  void PageMenuChange();
  void ShowEditPage();
  void EnableTalkControls();
  void EditNameChange();
  void ButtonExitClick();
  void LoadSettings();
  void SaveSettings();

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

  void ComboSamGameSelect();
  void ListSamPlayers();
  void RadioSamPlayerClick();
  void RadioSamPlayerEnter();
  void ListQ3Games();
  void RadioQ3EngineClick();
  /// Lists the profiles of the game picked on the Q3 Engine page, the one the
  /// game starts with chosen; shown only when there are several.
  void ListQ3Profiles();
  /// Loads the config of the game picked, in the profile chosen.
  void LoadQ3Config();
  void RadioQ3EngineEnter();
  void ComboFilesClick();
  /// The Files page's list was filled anew (another folder or filter): a file
  /// picked there is no longer the target, and its changes are dropped.
  void FileListRefilled();
  void ButtonOpenLaterClick();
  void ButtonSaveClick();
  void BackupFile(const std::string& path);
  /// Raises what BackupFile would raise before writing anything.
  void CheckBackupTarget(const std::string& path) const;

  void LoadSamControls();
  void ComboTalkActionChange();
  void ComboTalkKeysChange();
  void ButtonTalkAddClick();
  void ButtonTalkDeleteClick();
  void TalkEditNameChange();

  void ButtonAddFunctionClick();
  void GroupFunctionDblClick(int index);
  void Q3ColorPanelClick(int tag);
  /// Makes the palette panels, one per code the tools offer, each with its
  /// code and its colour's name as tooltip; a panel inserts its code.
  void ShowPalette(const ColourCodes& codes);
  void ButtonColorClick();
  void ButtonKillTagsClick();
  /// Opens the gradient dialog for the selection, or for the whole name when
  /// nothing is selected, and lays the gradient chosen as one edit of the box;
  /// what the budget changed, or why nothing was laid, goes to the status line.
  void ButtonGradientClick();
  void PanelConfigFade1Click();
  void PanelConfigFade2Click();

  /// Lists every place each game was found, and puts the one picked into its
  /// game's path.
  void ButtonFindGamesClick();
  /// The game's path edit on the Config page.
  QLineEdit* GamePathEdit(GameLookup game) const;
  /// Shows beside the game's path where it came from.
  void ShowPathSource(GameLookup game, PathSource source);
  /// Opens the folder dialog for the game's path, in the folder the path names;
  /// the folder chosen becomes the path.
  void ButtonConfigBrowseClick(GameLookup game);

  /// The game and kind of text the editing box holds: a talk text, a Serious
  /// Sam name, or the name of the Quake III engine game picked on the Q3 Engine
  /// page or chosen for the .cfg file on the Files page.
  struct CheckSubject
  {
    TextKind kind;
    Game game;
    bool operator==(const CheckSubject&) const = default;
  };
  CheckSubject NameCheckSubject() const;

  /// The files Save writes for the target, each read in full: the player's
  /// profile and, when its talk actions are loaded, its controls file; the
  /// game's config; the file picked on the Files page. Empty while no target
  /// is loaded.
  std::vector<std::string> TargetFiles() const;
  /// Shows what the editing box edits: the target's first file in the title,
  /// with "*" while an edit waits to be saved, and every file in the status
  /// line. Save, the tools and typing work only while a target is loaded.
  void ShowTarget();

  /// The game whose name the target holds, whether or not the box shows a talk text.
  Game TargetGame() const;

  /// The colour codes of the target's game while the box holds Q3 colour
  /// codes; nullptr for Sam markup. The preview and Kill all tags follow them.
  const ColourCodes* TargetColours() const;
  /// How the target's names hold their characters (UTF-8 for ET: Legacy).
  TextEncoding TargetEncoding() const;
  /// Shows the box's bytes in the target's encoding when it holds them in another.
  void FollowTargetEncoding();

  /// Shows what the game makes of the edited text in PanelShown, LabelMeter
  /// and ListFindings; works only when the text or the subject changed since
  /// the last call, so it may run after every event.
  void UpdateNameCheck();

  /// The favourites of Favourites.txt beside the settings file; a line that
  /// could not be read is named in the status line.
  void LoadFavourites();
  /// Replaces the box's text by the favourite picked, as one edit, when it is
  /// written in the markup the box edits.
  void ComboFavouritesChange();
  /// Adds the edited name with its game, and shows it picked.
  void ActionFavouriteAddClick();
  void ActionFavouriteRenameClick();
  void ActionFavouriteRemoveClick();
  void ActionFavouriteUpClick();
  void ActionFavouriteDownClick();
  /// Each of the menu's actions works only when it can.
  void EnableFavouriteActions();

  /// How the copy-out puts the name on the clipboard.
  enum class CopyForm
  {
    Markup,         // the text as it stands
    ConsoleCommand, // /name "..."
    ConfigLine,     // seta name "..."
  };
  /// Copies the edited text; a name the game refuses raises and copies nothing.
  void CopyName(CopyForm form);

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildLayout();
  void BuildMenuPages();
  void BuildConfigPage(QWidget* page);
  void BuildTalkGroup();
  void BuildEditPages();
  void BuildEditor();
  void BuildFavourites();
  void ConnectHandlers();
  void FormCreate();
  void FormClose();

  /// Runs a handler that a user event started; errors go to the error box.
  /// The status line is cleared first, as it tells what the last action did;
  /// typing in the editing box leaves it.
  void UserEvent(void (FormVelnor::*handler)());
  /// Says in the status line where the game folders are set when the page
  /// shown lists no game or no player, or, at start, when no game is set at all.
  void SayWhenNoGameIsFound(bool starting);
  void ShowError(const std::string& message);
  QMargins FrameMargins() const;
  void SetPathSourceText(GameLookup game, const QString& text);
  /// Once the frame is known: moves the window, made no larger than the room,
  /// wholly onto its screen.
  void KeepOnScreen();

  // Helpers of the handlers.
  std::string EditNameText() const;
  void SetEditNameText(const std::string& text);
  std::string ProfilePathOf(int player) const;
  std::string ControlsPathOf(int player) const;
  /// The config of the game at that position of the Q3 Engine page: for the
  /// game picked, the config of the profile chosen.
  std::string Q3ConfigPathOf(int game) const;
  void InsertAtCaret(const std::string& tag);
  bool LoadControlsFile(const std::string& path);
  void RefillTalkActions();
  void RefillTalkKeys();
  void ChooseColour(ColourPanel& panel);
  static NameReport CheckEditedText(const CheckSubject& subject, const std::string& text);
  /// Raises, with the refusing findings, for a name the game would drop or
  /// crash on; action begins the message ("Nothing was saved").
  void RefuseName(Game game, const std::string& name, const char* action) const;
  void EnableCopyForms(const CheckSubject& subject);
  /// Gives the copy-out its menu and the Files page's game choice its items.
  void ConnectNameCheckParts();
  /// Chooses on the Files page the game the config file's name tells.
  void ShowConfigGameOf(const std::string& path);
  /// Shows among the findings what the config read last at configPath tells
  /// (engines that read it differently) and, when a file the game runs later at
  /// start sets the name again, that finding with ButtonOpenLater; an empty
  /// path shows none.
  void ShowStartFindings(const std::string& configPath);
  /// Gives Find games its handler and each path edit its source label's update.
  void ConnectDiscoveryParts();
  /// Gives the gradient and the favourites their handlers.
  void ConnectStudioParts();
  /// What the gradient dialog shows of a choice for the edited text.
  static GradientShown ShownGradient(const GradientRequest& request, const std::string& name,
                                     QSize pictureSize);
  /// Changes the favourites of the file, read afresh under its lock, writes
  /// them and, once written, shows them with the row the change returns
  /// chosen. When the file no longer holds the list shown, it shows the
  /// file's list instead, changes nothing and says so.
  void ChangeFavourites(const std::function<int(Favourites&)>& change);
  std::string FavouritesPath() const;
  /// Moves the favourite picked by step rows, when it can go there.
  void MoveFavourite(int step);
  /// The box edits a name of a game (no talk text) and takes edits.
  bool EditsName() const;
  /// False when the game that rewrites one of the files runs and the user
  /// answers No to saving anyway; true otherwise.
  bool ConfirmSaveWhileGameRuns(const std::vector<std::string>& paths);

  Prompts& m_prompts;
  Clock& m_clock;
  const RegistryReader& m_registry;
  HomePlaces m_places;
  ProcessLister m_processes;
  EventBoundary m_boundary;
  std::unique_ptr<GameFiles> m_files;
  DrawingSurface* m_previewCanvas = nullptr;
  const ColourCodes* m_paletteCodes = nullptr;
  bool m_closed = false;
  bool m_shownBefore = false;
  // The profiles ComboQ3Profile lists.
  std::vector<GameProfile> m_q3Profiles;
  Favourites m_favourites;
  /// What the gradient dialog chose last, offered again.
  GradientChoice m_gradientChoice;

  // The findings about the config file shown (ShowStartFindings), and the
  // later file that sets the name again.
  QVector<ShownFinding> m_fileFindings;
  std::optional<LaterSetting> m_laterSetting;

  // What UpdateNameCheck showed last.
  bool m_checked = false;
  CheckSubject m_checkedSubject{TextKind::Name, Game::Quake3Arena};
  QString m_checkedText;
};

} // namespace velnor

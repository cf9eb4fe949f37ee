#pragma once

// The editor under the pages, shared by every target: the talk actions, the
// label that says what the box edits, the editing box with the favourites,
// the animated preview, what the others see with the meter and the findings,
// and the markup tools. It shows the edit session and changes it; the text and
// its undo live in the session.

#include <QString>
#include <QWidget>

#include "app/widgets/FindingList.h"
#include "app/widgets/GradientChoice.h"
#include "markup/Preview.h"
#include "namecheck/NameCheck.h"
#include "settings/Settings.h"
#include "studio/Favourites.h"

#include <functional>
#include <string>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velnor
{

struct ColourCodes;
class ActiveRadioGroup;
class ColouredTextStrip;
class ConfigPage;
class DigitSpin;
class DrawingSurface;
class EditSession;
class FavouriteBox;
class FindingList;
class NameEdit;
class PageControl;
class PaletteGrid;
class PickList;
class PreviewPanel;
class Prompts;
class TalkGroup;
class ValidatorEdit;

/// Runs a handler that a user event started, inside the window's event boundary.
using Runner = std::function<void(const std::function<void()>& handler)>;

class Editor final : public QWidget
{
  Q_OBJECT

public:
  /// The fade colours and the double-click option come from the Config page;
  /// the favourites live in Favourites.txt in programDir.
  /// Typing runs through runTyped, which leaves the status line as it is.
  Editor(EditSession& session, Prompts& prompts, const ConfigPage& config, Runner run,
         Runner runTyped, std::string programDir, QWidget* parent = nullptr);
  ~Editor() override;

  /// Puts the frame's buttons at the foot of the column of buttons.
  void AddButtons(QPushButton* save, QPushButton* exit);

  /// The settings of the tools and the preview.
  void LoadSettings(const Settings& settings);
  void SaveSettings(Settings& settings) const;

  /// The favourites of Favourites.txt; a line that could not be read is named
  /// in the status line.
  void LoadFavourites();

  /// The preview's animation state, with BackColor.
  Preview preview;
  void TimerTimer();
  void DrawPreview();
  /// Draws the preview on another surface instead of PanelView (tests record it).
  void SetPreviewCanvas(DrawingSurface* canvas);

  /// Shows the session: what the box edits and its text, the tools of its
  /// markup, the talk actions. Works only where something changed.
  void ShowSession();

  // Handlers, by name.
  void EditNameChange();
  void ShowEditPage();
  void ButtonAddFunctionClick();
  void GroupFunctionDblClick(int index);
  void Q3ColorPanelClick(int tag);
  void ButtonColorClick();
  void ButtonKillTagsClick();
  void ButtonGradientClick();
  void ComboFavouritesChange();
  void ActionFavouriteAddClick();
  void ActionFavouriteRenameClick();
  void ActionFavouriteRemoveClick();
  void ActionFavouriteUpClick();
  void ActionFavouriteDownClick();

  /// Makes the palette panels, one per code the tools offer, each with its
  /// code and its colour's name as tooltip; a panel inserts its code.
  void ShowPalette(const ColourCodes& codes);

  /// Shows what the game makes of the edited text in PanelShown, LabelMeter
  /// and ListFindings; works only when the text or the subject changed since
  /// the last call, so it may run after every event.
  void UpdateNameCheck();

  /// How the copy-out puts the name on the clipboard.
  enum class CopyForm
  {
    Markup,         // the text as it stands
    ConsoleCommand, // /name "..."
    ConfigLine,     // seta name "..."
  };
  /// Copies the edited text; a name the game refuses raises and copies nothing.
  void CopyName(CopyForm form);

  /// The game and kind of text the editing box holds.
  struct CheckSubject
  {
    TextKind kind;
    Game game;
    bool operator==(const CheckSubject&) const = default;
  };
  CheckSubject NameCheckSubject() const;

signals:
  /// A message for the status line.
  void Said(const QString& message);
  /// The user asked to open the file that sets the name again at start.
  void OpenLaterRequested(const QString& path);

protected:
  void changeEvent(QEvent* event) override;

private:
  void BuildLayout();
  void BuildEditPages();
  void BuildFavourites();
  void ConnectHandlers();
  void ConnectCopy();
  void ConnectStudio();
  /// The box shows the session's text, with the caret or selection its last
  /// change left.
  void ShowText();
  std::string EditNameText() const;
  /// How the target's names hold their characters (UTF-8 for ET: Legacy).
  TextEncoding TargetEncoding() const;
  /// Shows the box's bytes in the target's encoding when it holds them in another.
  void FollowTargetEncoding();
  /// Replaces length bytes from start on by the text, as one step of the edit's undo.
  void InsertAtCaret(const std::string& tag);
  void ReplaceText(int start, int length, const std::string& text);
  void Undo();
  void Redo();
  const ColourCodes* TargetColours() const;
  void EnableCopyForms(const CheckSubject& subject);
  static NameReport CheckEditedText(const CheckSubject& subject, const std::string& text);
  static GradientShown ShownGradient(const GradientRequest& request, const std::string& name,
                                     QSize pictureSize);
  void ChangeFavourites(const std::function<int(Favourites&)>& change);
  std::string FavouritesPath() const;
  void MoveFavourite(int step);
  bool EditsName() const;
  void EnableFavouriteActions();
  void SetTextAsEdit(const QString& text);

  EditSession& m_session;
  Prompts& m_prompts;
  const ConfigPage& m_config;
  Runner m_run;
  Runner m_runTyped;
  std::string m_programDir;

  TalkGroup* GroupTalk = nullptr;
  QLabel* LabelEditing = nullptr;
  NameEdit* EditName = nullptr;
  FavouriteBox* ComboFavourites = nullptr;
  QToolButton* ButtonFavourites = nullptr;
  QAction* ActionFavouriteAdd = nullptr;
  QAction* ActionFavouriteRename = nullptr;
  QAction* ActionFavouriteRemove = nullptr;
  QAction* ActionFavouriteUp = nullptr;
  QAction* ActionFavouriteDown = nullptr;
  PreviewPanel* PanelView = nullptr;
  ColouredTextStrip* PanelShown = nullptr;
  QLabel* LabelMeter = nullptr;
  FindingList* ListFindings = nullptr;
  QPushButton* ButtonOpenLater = nullptr;
  PageControl* PageEdit = nullptr;
  ActiveRadioGroup* GroupFunction = nullptr;
  ValidatorEdit* EditAddColor = nullptr;
  QPushButton* ButtonColor = nullptr;
  DigitSpin* EditAddFlash = nullptr;
  ValidatorEdit* EditAddTrans = nullptr;
  QPushButton* ButtonAddFunction = nullptr;
  QWidget* GroupQ3Color = nullptr;
  PaletteGrid* GridQ3Color = nullptr;
  QLabel* LabelBackFlash = nullptr;
  PickList* ComboBackFlash = nullptr;
  QPushButton* ButtonKillTags = nullptr;
  QPushButton* ButtonGradient = nullptr;
  QPushButton* ButtonCopy = nullptr;
  QAction* ActionCopyMarkup = nullptr;
  QAction* ActionCopyCommand = nullptr;
  QAction* ActionCopyConfigLine = nullptr;
  QVBoxLayout* m_buttons = nullptr;

  DrawingSurface* m_previewCanvas = nullptr;
  const ColourCodes* m_paletteCodes = nullptr;
  Favourites m_favourites;
  /// What the gradient dialog chose last, offered again.
  GradientChoice m_gradientChoice;
  /// Typing is being taken into the session: the box already shows it.
  bool m_takingTyped = false;

  // What UpdateNameCheck showed last.
  bool m_checked = false;
  CheckSubject m_checkedSubject{TextKind::Name, Game::Quake3Arena};
  QString m_checkedText;
  QVector<ShownFinding> m_checkedFileFindings;
};

} // namespace velnor

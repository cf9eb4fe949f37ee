// Creation and closing of the main window, the page switch, the editing box's
// change handler for names, and the preview clock.

#include "app/FormVelnor.h"

#include "app/CodePage.h"
#include "app/InfoText.h"
#include "app/NativePath.h"
#include "app/QtDrawingSurface.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/Clock.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/MailLabel.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/PreviewPanel.h"
#include "app/widgets/Prompts.h"
#include "app/widgets/StatusLine.h"
#include "games/Games.h"
#include "markup/Markup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace velnor
{

namespace
{

enum MenuPage
{
  MenuSam = 0,
  MenuQ3 = 1,
};

bool AllEmpty(std::initializer_list<const QLineEdit*> paths)
{
  return std::all_of(paths.begin(), paths.end(),
                     [](const QLineEdit* path) { return path->text().isEmpty(); });
}

bool NoActiveItem(const ActiveRadioGroup& list)
{
  for (int i = 0; i < list.ItemCount(); ++i)
  {
    if (list.ItemActive(i))
    {
      return false;
    }
  }
  return true;
}

} // namespace

FormVelnor::FormVelnor(Prompts& prompts, Clock& clock, const RegistryReader& registry,
                       HomePlaces places, ProcessLister processes, std::string programDir)
  : m_prompts(prompts), m_clock(clock), m_registry(registry), m_places(std::move(places)),
    m_processes(std::move(processes)),
    m_boundary([this](const std::string& message) { ShowError(message); })
{
  ProgramDir = std::move(programDir);
  BuildLayout();
  FitToScreen();
  // No controls file is loaded yet: the talk group starts disabled.
  EnableTalkControls();
  ConnectHandlers();
  FormCreate();
  m_clock.Start(50, [this] { TimerTimer(); });
}

FormVelnor::~FormVelnor()
{
  m_clock.Stop();
}

void FormVelnor::FormCreate()
{
  NameModified = false;
  ControlsModified = false;
  TalkMode = false;
  EditTarget = NothingLoaded;

  // The free keys and the talk list live with the game files' kept state.
  m_files = std::make_unique<GameFiles>();

  // The preview draws into PanelView's frame on every tick; ProgramDir came
  // with the constructor.

  // A target that cannot be loaded at start is reported; the window still
  // gets its title and palette.
  m_boundary.Run([this] { LoadSettings(); });
  m_boundary.Run([this] { LoadFavourites(); });
  UpdateNameCheck();
  ShowTarget();
  SayWhenNoGameIsFound(true);

  MemoInfo->moveCursor(QTextCursor::Start);
  MemoInfo->insertPlainText(InfoTitleLine(Title) + "\n");
  MemoInfo->moveCursor(QTextCursor::Start);
  EmailInfo->SetSubject(Title);

  ShowPalette(*InfoOf(Game::Quake3Arena).colours);
}

void FormVelnor::FormClose()
{
  m_clock.Stop();
  GridQ3Color->SetColours({});
  Q3ColorPanels.clear();
  // A settings file that cannot be written is reported; the window still
  // closes. Caught here, as closing may run inside the Exit button's handler
  // and no error may leave a Qt event handler.
  try
  {
    SaveSettings();
  }
  catch (const std::exception& error)
  {
    ShowError(error.what());
  }
  m_files.reset();
}

void FormVelnor::closeEvent(QCloseEvent* event)
{
  if (!m_closed)
  {
    m_closed = true;
    FormClose();
  }
  event->accept();
}

void FormVelnor::ConnectHandlers()
{
  const auto on = [this](void (FormVelnor::*handler)()) {
    return [this, handler] { UserEvent(handler); };
  };
  const auto thenHint = [this](void (FormVelnor::*handler)()) {
    return [this, handler] {
      UserEvent(handler);
      SayWhenNoGameIsFound(false);
    };
  };
  PageMenu->OnChange = thenHint(&FormVelnor::PageMenuChange);
  ComboSamGame->OnChange = thenHint(&FormVelnor::ComboSamGameSelect);
  RadioSamPlayer->OnClick = on(&FormVelnor::RadioSamPlayerClick);
  RadioSamPlayer->OnEnter = on(&FormVelnor::RadioSamPlayerEnter);
  RadioQ3Engine->OnClick = on(&FormVelnor::RadioQ3EngineClick);
  RadioQ3Engine->OnEnter = on(&FormVelnor::RadioQ3EngineEnter);
  ComboQ3Profile->OnChange = on(&FormVelnor::LoadQ3Config);
  ComboFiles->OnClick = on(&FormVelnor::ComboFilesClick);
  ComboDirectory->OnChange = on(&FormVelnor::FileListRefilled);
  ComboFilter->OnChange = on(&FormVelnor::FileListRefilled);
  PanelConfigFade1->OnClick = on(&FormVelnor::PanelConfigFade1Click);
  PanelConfigFade2->OnClick = on(&FormVelnor::PanelConfigFade2Click);
  ComboTalkAction->OnChange = on(&FormVelnor::ComboTalkActionChange);
  ComboTalkKeys->OnChange = on(&FormVelnor::ComboTalkKeysChange);
  EditName->OnChange = on(&FormVelnor::EditNameChange);
  EditName->OnOutsideCharacters = [this](const QString& outside) {
    LabelStatus->SetMessage(
      QString::fromUtf8("\u201C%1\u201D cannot be saved in the games' texts (Windows-1252): "
                        "replaced by \"?\"")
        .arg(outside));
  };
  EmailInfo->OnNotOpened = [this] {
    LabelStatus->SetMessage("No mail program took the link: copy the address " +
                            EmailInfo->Address());
  };
  GridQ3Color->OnPick = [this](int index) {
    m_boundary.Run([this, index] { Q3ColorPanelClick(index); });
  };
  GroupFunction->OnDblClick = [this](int index) {
    m_boundary.Run([this, index] { GroupFunctionDblClick(index); });
  };

  QObject::connect(ButtonTalkAdd, &QToolButton::clicked, this, on(&FormVelnor::ButtonTalkAddClick));
  QObject::connect(ButtonTalkDelete, &QToolButton::clicked, this,
                   on(&FormVelnor::ButtonTalkDeleteClick));
  QObject::connect(ButtonAddFunction, &QPushButton::clicked, this,
                   on(&FormVelnor::ButtonAddFunctionClick));
  QObject::connect(ButtonColor, &QPushButton::clicked, this, on(&FormVelnor::ButtonColorClick));
  QObject::connect(ButtonKillTags, &QPushButton::clicked, this,
                   on(&FormVelnor::ButtonKillTagsClick));
  QObject::connect(ButtonSave, &QPushButton::clicked, this, on(&FormVelnor::ButtonSaveClick));
  QObject::connect(ButtonOpenLater, &QPushButton::clicked, this,
                   on(&FormVelnor::ButtonOpenLaterClick));
  QObject::connect(ButtonExit, &QPushButton::clicked, this, on(&FormVelnor::ButtonExitClick));
  ConnectNameCheckParts();
  ConnectDiscoveryParts();
  ConnectStudioParts();

  // Keys that work wherever the focus is in the window. Save runs also while
  // its button is off, to say why nothing is saved.
  const auto shortcut = [this](QKeySequence keys, auto action)
  { QObject::connect(new QShortcut(keys, this), &QShortcut::activated, this, action); };
  shortcut(QKeySequence::Save, on(&FormVelnor::ButtonSaveClick));
  for (const QKeyCombination next : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown})
  {
    shortcut(next, [this] { PageMenu->StepPage(1); });
  }
  for (const QKeyCombination previous :
       {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp})
  {
    shortcut(previous, [this] { PageMenu->StepPage(-1); });
  }
}

void FormVelnor::UserEvent(void (FormVelnor::*handler)())
{
  // A new action of the user, not a handler that another one runs.
  if (m_boundary.Idle() && handler != &FormVelnor::EditNameChange)
  {
    LabelStatus->SetMessage({});
  }
  m_boundary.Run([this, handler] { (this->*handler)(); });
  // Exit has closed the window: nothing of it is shown any more.
  if (m_closed)
  {
    return;
  }
  // Every change of the text or of the game it is for comes from an event;
  // the check works only when one of them changed.
  UpdateNameCheck();
  ShowTarget();
}

void FormVelnor::SayWhenNoGameIsFound(bool starting)
{
  const bool noSam = AllEmpty({EditConfigPathSSTFE, EditConfigPathSSTSE});
  const bool noQ3 = AllEmpty({EditConfigQ3APath, EditConfigQ3TAPath, EditConfigRtCWPath});
  const int page = PageMenu->ActivePageIndex();
  if (starting && noSam && noQ3)
  {
    LabelStatus->SetMessage("No game found: set the game folders on the Config page.");
  }
  else if (page == MenuSam && noSam)
  {
    LabelStatus->SetMessage("No Serious Sam found: set its folder on the Config page.");
  }
  else if (page == MenuSam && NoActiveItem(*RadioSamPlayer))
  {
    LabelStatus->SetMessage("No player found in " + DisplayPath(SamGameDir) +
                            ": check the Serious Sam folders on the Config page.");
  }
  else if (page == MenuQ3 && NoActiveItem(*RadioQ3Engine))
  {
    LabelStatus->SetMessage(
      "No Quake III engine game found: set the game folders on the Config page.");
  }
}

void FormVelnor::ShowError(const std::string& message)
{
  m_prompts.ShowError(this, Title, QString::fromUtf8(message.c_str()));
}

void FormVelnor::SetPreviewCanvas(DrawingSurface* canvas)
{
  m_previewCanvas = canvas;
}

void FormVelnor::TimerTimer()
{
  preview.AdvanceFlashPhases();
  DrawPreview();
}

void FormVelnor::DrawPreview()
{
  const std::string text = EditNameText();
  const PreviewInputs inputs{text, TargetColours(), ComboBackFlash->ItemIndex(),
                             PanelConfigFade1->Colour(), PanelConfigFade2->Colour()};
  if (m_previewCanvas != nullptr)
  {
    preview.DrawPreview(*m_previewCanvas, inputs);
    return;
  }
  QtDrawingSurface PreviewCanvas(PanelView->Frame());
  preview.DrawPreview(PreviewCanvas, inputs);
  PanelView->update();
}

void FormVelnor::ButtonExitClick()
{
  if (m_prompts.AskYesNo(this, Title, "Do you really want to quit?"))
  {
    close();
  }
}

void FormVelnor::PageMenuChange()
{
  switch (PageMenu->ActivePageIndex())
  {
  case MenuSam:
  {
    EditTarget = SamPlayer;
    Q3Dialect = false;
    // The tools follow the dialect at once: a load below that fails must not
    // leave the other dialect's tools shown.
    ShowEditPage();
    int position = ComboSamGame->ItemIndex();
    if (ComboSamGameTag != 0)
    {
      // The position parked by the settings is used once, by the first fill.
      position = ComboSamGameTag;
      ComboSamGameTag = 0;
    }
    QStringList encounters;
    if (!EditConfigPathSSTFE->text().isEmpty())
    {
      encounters << "First Encounter";
    }
    if (!EditConfigPathSSTSE->text().isEmpty())
    {
      encounters << "Second Encounter";
    }
    ComboSamGame->SetItems(encounters);
    if (!encounters.isEmpty())
    {
      ComboSamGame->SetItemIndex(0);
    }
    if (position >= 0 && position < encounters.size())
    {
      ComboSamGame->SetItemIndex(position);
    }
    ComboSamGameSelect();
    EnableTalkControls();
    break;
  }
  case MenuQ3:
    EditTarget = Q3Game;
    Q3Dialect = true;
    ShowEditPage();
    ListQ3Games();
    EnableTalkControls();
    break;
  default:
    break; // Files, Config and Info leave the target and the editor alone
  }
}

void FormVelnor::ShowEditPage()
{
  PageEdit->SetActivePageIndex(Q3Dialect ? 1 : 0);
}

void FormVelnor::EnableTalkControls()
{
  for (QWidget* control : {static_cast<QWidget*>(GroupTalk), static_cast<QWidget*>(ButtonTalkAdd),
                           static_cast<QWidget*>(ButtonTalkDelete),
                           static_cast<QWidget*>(LabelTalkAction),
                           static_cast<QWidget*>(LabelTalkKey),
                           static_cast<QWidget*>(ComboTalkAction),
                           static_cast<QWidget*>(ComboTalkKeys)})
  {
    control->setEnabled(ControlsLoaded);
  }
}

void FormVelnor::EditNameChange()
{
  // Text assigned from code, as when a target is loaded, is no edit.
  if (!EditName->Modified())
  {
    return;
  }
  switch (EditTarget)
  {
  case SamPlayer:
    if (TalkMode)
    {
      TalkEditNameChange();
    }
    else if (RadioSamPlayer->ItemIndex() != -1)
    {
      NameModified = true;
      PlayerName = EditNameText();
    }
    break;
  case Q3Game:
    if (RadioQ3Engine->ItemIndex() != -1)
    {
      NameModified = true;
    }
    break;
  case ProfileFile:
  case ConfigFile:
    NameModified = true;
    break;
  case ControlsFile:
    TalkEditNameChange();
    break;
  default:
    break;
  }
}

std::string FormVelnor::EditNameText() const
{
  return QStringToBytes(EditName->text(), EditName->Encoding());
}

void FormVelnor::SetEditNameText(const std::string& text)
{
  FollowTargetEncoding();
  EditName->SetText(BytesToQString(text, EditName->Encoding()));
}

void FormVelnor::FollowTargetEncoding()
{
  const TextEncoding encoding = TargetEncoding();
  if (encoding != EditName->Encoding())
  {
    const std::string bytes = QStringToBytes(EditName->text(), EditName->Encoding());
    EditName->SetEncoding(encoding, BytesToQString(bytes, encoding));
  }
}

} // namespace velnor

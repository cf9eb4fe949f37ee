// The editor as a view of the edit session: the box shows the session's text
// and passes the user's edits to it, undo and redo act on the session's edit,
// the label says what is edited, and the tools follow its markup.

#include "app/editor/Editor.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "app/CodePage.h"
#include "app/FavouriteBox.h"
#include "app/QtDrawingSurface.h"
#include "app/editor/TalkGroup.h"
#include "app/pages/ConfigPage.h"
#include "app/session/EditSession.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColourPanel.h"
#include "app/widgets/DigitSpin.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/PaletteGrid.h"
#include "app/widgets/PickList.h"
#include "app/widgets/PreviewPanel.h"
#include "app/widgets/ValidatorEdit.h"
#include "games/Games.h"

namespace velnor
{

// The order of the calls matters: the handlers are attached to widgets, so the layout comes first,
// and ShowSession comes last because it fills those widgets from the session.
Editor::Editor(EditSession& session, Prompts& prompts, const ConfigPage& config, Runner run,
               Runner runTyped, std::string programDir, QWidget* parent)
    : QWidget(parent), m_session(session), m_prompts(prompts), m_config(config),
      m_run(std::move(run)), m_runTyped(std::move(runTyped)), m_programDir(std::move(programDir))
{
  setObjectName("Editor");
  BuildLayout();
  ConnectHandlers();
  ConnectCopy();
  ConnectStudio();
  connect(&m_session, &EditSession::TextChanged, this, [this] { ShowText(); });
  ShowPalette(*InfoOf(Game::Quake3Arena).colours);
  ShowSession();
}

Editor::~Editor() = default;

void Editor::ConnectHandlers()
{
  // Turns a member function into a click handler that runs through m_run. Both lambdas hold the
  // pointer by value, because this helper is gone by the time a click comes.
  const auto on = [this](void (Editor::*handler)())
  { return [this, handler] { m_run([this, handler] { (this->*handler)(); }); }; };
  // Typing goes through its own runner, so the owner can treat keystrokes differently from
  // commands.
  EditName->OnChange = [this] { m_runTyped([this] { EditNameChange(); }); };
  EditName->OnUndo = [this] { m_run([this] { Undo(); }); };
  EditName->OnRedo = [this] { m_run([this] { Redo(); }); };
  // CanUndo and CanRedo ask the same stack that Undo and Redo move, so what the box offers matches
  // what happens. With no text shown both answer false.
  EditName->CanUndo = [this]
  { return m_session.Shown() != nullptr && m_session.Shown()->UndoStack().canUndo(); };
  EditName->CanRedo = [this]
  { return m_session.Shown() != nullptr && m_session.Shown()->UndoStack().canRedo(); };
  EditName->OnOutsideCharacters = [this](const QString& outside)
  {
    emit Said(tr("\u201C%1\u201D cannot be saved in the games' texts (Windows-1252): "
                 "replaced by \"?\"")
                  .arg(outside));
  };
  GridQ3Color->OnPick = [this](int index) { m_run([this, index] { Q3ColorPanelClick(index); }); };
  GroupFunction->OnDblClick = [this](int index)
  { m_run([this, index] { GroupFunctionDblClick(index); }); };
  connect(ButtonAddFunction, &QPushButton::clicked, this, on(&Editor::ButtonAddFunctionClick));
  connect(ButtonColor, &QPushButton::clicked, this, on(&Editor::ButtonColorClick));
  connect(ButtonKillTags, &QPushButton::clicked, this, on(&Editor::ButtonKillTagsClick));
  connect(ButtonOpenLater, &QPushButton::clicked, this,
          [this]
          {
            // Asked again at the click, since the session may have dropped the target after the
            // button was shown.
            if (m_session.Later())
            {
              emit OpenLaterRequested(QString::fromStdString(m_session.Later()->path));
            }
          });
  // The new action's text is typed next.
  connect(GroupTalk, &TalkGroup::TextWanted, this,
          [this] { EditName->setFocus(Qt::OtherFocusReason); });
}

void Editor::LoadSettings(const Settings& settings)
{
  // A stored index the list does not have becomes -1, no selection: with 4 items, 0 to 3 pass,
  // while 4 and -3 give -1.
  const bool flashKnown = settings.FlashBack >= 0 && settings.FlashBack < ComboBackFlash->count();
  ComboBackFlash->SetItemIndex(flashKnown ? settings.FlashBack : -1);
  preview.BackColor = settings.ColorBack;
  EditAddColor->setText(BytesToQString(settings.AddColor));
  EditAddFlash->SetText(BytesToQString(settings.AddFlash));
  EditAddTrans->setText(BytesToQString(settings.AddTrans));
}

// Writes just the five values that LoadSettings reads and leaves the other fields of the settings
// as they are.
void Editor::SaveSettings(Settings& settings) const
{
  settings.FlashBack = ComboBackFlash->ItemIndex();
  settings.ColorBack = preview.BackColor;
  settings.AddColor = QStringToBytes(EditAddColor->text());
  settings.AddFlash = QStringToBytes(EditAddFlash->Text());
  settings.AddTrans = QStringToBytes(EditAddTrans->text());
}

// Brings the whole editor in line with the session. It is needed when the target or its
// editability changes; for a change of text alone, ShowText is enough.
void Editor::ShowSession()
{
  LabelEditing->setText(m_session.Label());
  // Nothing to write, nothing to edit: the text shows, but cannot change.
  const bool editable = m_session.ShownEditable();
  EditName->setReadOnly(!editable);
  for (QWidget* control :
       {static_cast<QWidget*>(ButtonKillTags), static_cast<QWidget*>(ButtonGradient),
        static_cast<QWidget*>(ButtonAddFunction), GroupQ3Color})
  {
    control->setEnabled(editable);
  }
  ShowEditPage();
  GroupTalk->ShowSession();
  ButtonOpenLater->setVisible(m_session.Later().has_value());
  if (m_session.Later())
  {
    ButtonOpenLater->setText(
        tr("Open %1").arg(QFileInfo(QString::fromUtf8(m_session.Later()->file)).fileName()));
  }
  ShowText();
  // ShowText returns early when the text is the same, so these two are refreshed here in any case.
  UpdateNameCheck();
  EnableFavouriteActions();
}

void Editor::ShowText()
{
  // The box already shows what the user typed, with the caret where it is.
  if (m_takingTyped)
  {
    return;
  }
  // Must come before the text is decoded and compared: the same bytes give other characters in
  // another encoding.
  FollowTargetEncoding();
  const TextEdit* shown = m_session.Shown();
  const TextEncoding encoding = EditName->Encoding();
  const QString text = shown != nullptr ? BytesToQString(shown->Text(), encoding) : QString();
  // An equal text is not set again, which leaves the caret and the selection alone.
  if (EditName->text() == text)
  {
    return;
  }
  EditName->SetText(text);
  if (shown != nullptr && shown->HasChanged())
  {
    // An undo gives back the text it takes away, selected; an edit leaves the
    // caret after its text. The session counts bytes, the box characters.
    const auto byteStart = static_cast<std::size_t>(shown->SelectionStart());
    const int start = CharacterPosition(text, byteStart, encoding);
    // The end is converted, not the length: in UTF-8 "aéb", bytes 1 to 3 become characters 1 to 2,
    // a length of 1 where the session counts 2.
    const int length =
        CharacterPosition(text, byteStart + static_cast<std::size_t>(shown->SelectionLength()),
                          encoding) -
        start;
    if (length > 0)
    {
      EditName->setSelection(start, length);
    }
    else
    {
      EditName->setCursorPosition(start);
    }
  }
}

void Editor::EditNameChange()
{
  // Text assigned from code, as when a target is loaded, is no edit.
  TextEdit* shown = m_session.Shown();
  if (!EditName->Modified() || shown == nullptr)
  {
    return;
  }
  // The session's TextChanged leads back to ShowText while TakeTyped is still running; the flag
  // makes it return at once, so the box is not rewritten under the user's typing.
  m_takingTyped = true;
  shown->TakeTyped(EditNameText());
  m_takingTyped = false;
}

// Moves only the session's stack; the box gets the result through TextChanged and ShowText.
void Editor::Undo()
{
  if (TextEdit* shown = m_session.Shown())
  {
    shown->UndoStack().undo();
  }
}

void Editor::Redo()
{
  if (TextEdit* shown = m_session.Shown())
  {
    shown->UndoStack().redo();
  }
}

// Start and length count characters of the box, while the text is already in its encoding. The
// edit goes to the session and not to the box, so it lands on the same undo stack as typing.
void Editor::ReplaceText(int start, int length, const std::string& text)
{
  if (TextEdit* shown = m_session.Shown())
  {
    // The box counts characters, the session bytes: they differ for UTF-8.
    const QString boxText = EditName->text();
    const TextEncoding encoding = EditName->Encoding();
    // For the "é" of "aéb" in UTF-8, start 1 and length 1 give bytes 1 to 3, so two bytes are
    // replaced.
    const std::size_t byteStart = BytePosition(boxText, start, encoding);
    const std::size_t byteEnd = BytePosition(boxText, start + length, encoding);
    shown->Replace(static_cast<int>(byteStart), static_cast<int>(byteEnd - byteStart), text,
                   TextEdit::Way::Tool);
  }
}

// One replacement of the whole text, encoded as the box encodes it.
void Editor::SetTextAsEdit(const QString& text)
{
  ReplaceText(0, static_cast<int>(EditName->text().size()),
              QStringToBytes(text, EditName->Encoding()));
}

std::string Editor::EditNameText() const
{
  return QStringToBytes(EditName->text(), EditName->Encoding());
}

// Keeps the bytes and reads them anew, so the characters may change: "é" is C3 A9 in UTF-8, which
// Windows-1252 shows as "Ã©".
void Editor::FollowTargetEncoding()
{
  const TextEncoding encoding = TargetEncoding();
  if (encoding != EditName->Encoding())
  {
    const std::string bytes = QStringToBytes(EditName->text(), EditName->Encoding());
    EditName->SetEncoding(encoding, BytesToQString(bytes, encoding));
  }
}

void Editor::ShowEditPage()
{
  PageEdit->SetActivePageIndex(m_session.Q3Dialect() ? 1 : 0);
}

// Sends the preview to another surface, which must stay valid while it is set; null goes back to
// the panel.
void Editor::SetPreviewCanvas(DrawingSurface* canvas)
{
  m_previewCanvas = canvas;
}

void Editor::TimerTimer()
{
  // The phases move on first, so that the picture drawn next shows the new step of the flash.
  preview.AdvanceFlashPhases();
  DrawPreview();
}

void Editor::DrawPreview()
{
  // Held in a local so that it outlives the drawing that reads it through the inputs.
  const std::string text = EditNameText();
  const PreviewInputs inputs{text, TargetColours(), ComboBackFlash->ItemIndex(), m_config.Fade1(),
                             m_config.Fade2()};
  if (m_previewCanvas != nullptr)
  {
    preview.DrawPreview(*m_previewCanvas, inputs);
    return;
  }
  // The surface gathers cells and draws the last of them in its destructor, at the end of this
  // function. That is still in time, because update() only schedules the repaint.
  QtDrawingSurface PreviewCanvas(PanelView->Frame());
  preview.DrawPreview(PreviewCanvas, inputs);
  PanelView->update();
}

} // namespace velnor

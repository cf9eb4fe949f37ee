// The name studio in the editor: the gradient tool beside the markup tools,
// and the favourite names beside the editing box.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/Caption.h"
#include "app/CodePage.h"
#include "app/FavouriteBox.h"
#include "app/NamePicture.h"
#include "app/NativePath.h"
#include "app/editor/Editor.h"
#include "app/session/EditSession.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/Prompts.h"
#include "gamefiles/FileLock.h"
#include "studio/NameGradient.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace velnor
{

namespace
{

// As the meter separates its counts.
constexpr std::string_view CountSeparator = " \xB7 ";

// Compares the markup dialect, not the game, so a favourite saved for one game can go into a name
// of another as long as both use Q3 markup or neither does.
bool QuakeMarkup(Game game)
{
  return InfoOf(game).dialect == Dialect::Q3;
}

} // namespace

// Needs the buttons and the box that BuildLayout makes, and must run before
// EnableFavouriteActions, which uses the five actions created here without a null check.
void Editor::ConnectStudio()
{
  // Turns a member handler into a slot that runs it through m_run, so that it stays inside the
  // window's event boundary.
  const auto on = [this](void (Editor::*handler)())
  { return [this, handler] { m_run([this, handler] { (this->*handler)(); }); }; };
  connect(ButtonGradient, &QPushButton::clicked, this, on(&Editor::ButtonGradientClick));
  ComboFavourites->OnChange = on(&Editor::ComboFavouritesChange);
  auto* menu = new QMenu(ButtonFavourites);
  // The table holds the addresses of the action members, since the members themselves are still
  // null; the loop below fills them through these pointers.
  const std::tuple<QAction**, const char*, QString, void (Editor::*)()> actions[] = {
      {&ActionFavouriteAdd, "ActionFavouriteAdd", tr("&Add the name edited"),
       &Editor::ActionFavouriteAddClick},
      {&ActionFavouriteRename, "ActionFavouriteRename", tr("&Rename..."),
       &Editor::ActionFavouriteRenameClick},
      {&ActionFavouriteRemove, "ActionFavouriteRemove", tr("Re&move"),
       &Editor::ActionFavouriteRemoveClick},
      {&ActionFavouriteUp, "ActionFavouriteUp", tr("Move &up"), &Editor::ActionFavouriteUpClick},
      {&ActionFavouriteDown, "ActionFavouriteDown", tr("Move &down"),
       &Editor::ActionFavouriteDownClick},
  };
  for (const auto& [action, name, caption, handler] : actions)
  {
    *action = menu->addAction(caption);
    (*action)->setObjectName(name);
    connect(*action, &QAction::triggered, this, on(handler));
  }
  ButtonFavourites->setMenu(menu);
}

// Works from its arguments alone and touches neither the box nor the session, so the dialog can
// call it for a choice that is only being tried. The note, if there is one, goes on a line below
// the counts.
GradientShown Editor::ShownGradient(const GradientRequest& request, const std::string& name,
                                    QSize pictureSize)
{
  const GradientResult result = ApplyGradient(request, name);
  std::string text = MeterText(result.report, CountSeparator);
  if (!result.note.empty())
  {
    text += "\n" + result.note;
  }
  return {NamePicture(result.text, request.game, pictureSize), BytesToQString(text),
          result.applied};
}

// The name and the selection are taken once, before the dialog opens; the preview and the final
// gradient both work from them, so what is applied is what was shown.
void Editor::ButtonGradientClick()
{
  // With nothing loaded the box takes no edit, from a tool neither.
  if (m_session.Shown() == nullptr)
  {
    return;
  }
  const Game game = NameCheckSubject().game;
  const std::string name = EditNameText();
  // The gradient works on bytes; the box's positions are its characters'.
  const TextEncoding encoding = EditName->Encoding();
  const QString shown = EditName->text();
  const std::size_t start = BytePosition(shown, EditName->SelStart(), encoding);
  // The length is the distance between two byte positions, because SelLength counts characters:
  // two selected characters of two UTF-8 bytes each give 4, not 2.
  const std::size_t length =
      BytePosition(shown, EditName->SelStart() + EditName->SelLength(), encoding) - start;
  // The callback holds copies of the name and the range; only the choice and the picture's size
  // vary from call to call.
  const GradientOffer offer{
      game, length > 0, m_gradientChoice,
      [game, name, start, length](const GradientChoice& choice, QSize size)
      { return ShownGradient(RequestOf(choice, game, start, length), name, size); }};
  const std::optional<GradientChoice> choice = m_prompts.ChooseGradient(window(), offer);
  // Back to the box, for what comes next: typing, another tool, or Ctrl+Z.
  EditName->setFocus();
  if (!choice)
  {
    return;
  }
  // Kept even if the gradient then turns out not to apply, so the next dialog opens with it. A
  // cancelled dialog leaves the earlier choice.
  m_gradientChoice = *choice;
  const GradientResult result = ApplyGradient(RequestOf(*choice, game, start, length), name);
  // Said before the test below, so the note reaches the status line also when the text stays as it
  // is.
  emit Said(BytesToQString(result.note));
  if (!result.applied || result.text == name)
  {
    return;
  }
  // The whole text is replaced as one undo step. The length is the box's character count, not the
  // byte count of name.
  ReplaceText(0, static_cast<int>(EditName->text().size()), result.text);
  // The part coloured stays selected, for another gradient over it.
  if (length > 0)
  {
    // Read again after the replacement, because the inserted codes have moved the characters; the
    // result's range is in bytes and has to be turned back into positions in the box.
    const QString coloured = EditName->text();
    const int from = CharacterPosition(coloured, result.start, encoding);
    EditName->setSelection(
        from, CharacterPosition(coloured, result.start + result.length, encoding) - from);
  }
}

std::string Editor::FavouritesPath() const
{
  return m_programDir + FavouritesFileName;
}

// A row of -1 leaves no favourite picked. If several lines were skipped, only the first is named.
void Editor::LoadFavourites()
{
  m_favourites = ReadFavourites(FavouritesPath());
  ComboFavourites->SetFavourites(m_favourites.Entries(), -1);
  EnableFavouriteActions();
  if (!m_favourites.Skipped().empty())
  {
    const SkippedLine& first = m_favourites.Skipped().front();
    emit Said(tr("%1: line %2 skipped, %3; it stays in the file.")
                  .arg(DisplayPath(FavouritesPath()))
                  .arg(first.line)
                  .arg(BytesToQString(first.reason)));
  }
}

// Every change of the list goes through here. The callback edits a freshly read copy and returns
// the row to pick afterwards, or -1 for none.
void Editor::ChangeFavourites(const std::function<int(Favourites&)>& change)
{
  // Held from the read to the write, as every change of a file, so that what
  // another Velnor (velnor-cli favourites) wrote meanwhile is never lost.
  const FileLock lock(FavouritesPath(), LockOn::LockFileBeside);
  Favourites changed = ReadFavourites(FavouritesPath());
  if (changed.Entries() != m_favourites.Entries())
  {
    // The positions the change means are those of the list shown.
    m_favourites = changed;
    ComboFavourites->SetFavourites(m_favourites.Entries(), -1);
    EnableFavouriteActions();
    emit Said(tr("%1 was changed meanwhile: its favourites are shown now, and "
                 "nothing was changed.")
                  .arg(DisplayPath(FavouritesPath())));
    return;
  }
  // The shown list is replaced only after the write, so if writing throws, m_favourites and the
  // box still hold the old entries.
  const int current = change(changed);
  WriteFavourites(FavouritesPath(), changed);
  m_favourites = changed;
  ComboFavourites->SetFavourites(m_favourites.Entries(), current);
  EnableFavouriteActions();
}

bool Editor::EditsName() const
{
  return m_session.Shown() != nullptr && NameCheckSubject().kind == TextKind::Name;
}

void Editor::ComboFavouritesChange()
{
  // Comes before the early returns, since losing the picked row must also disable the actions that
  // need one.
  EnableFavouriteActions();
  const int row = ComboFavourites->Current();
  if (row == -1 || !EditsName())
  {
    return;
  }
  const Favourite favourite = m_favourites.Entries()[static_cast<std::size_t>(row)];
  if (QuakeMarkup(favourite.game) != QuakeMarkup(m_session.TargetGame()))
  {
    const std::string_view title = GameTitle(favourite.game);
    emit Said(tr("Not applied: %1 is a name of %2, whose markup the name edited here does not use.")
                  .arg(BytesToQString(favourite.name),
                       QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))));
    return;
  }
  const QString text = BytesToQString(favourite.name);
  // Picking the name already in the box adds no undo step.
  if (text == EditName->text())
  {
    return;
  }
  // Back to the box, for what comes next: typing, or Ctrl+Z.
  EditName->setFocus();
  SetTextAsEdit(text);
}

void Editor::ActionFavouriteAddClick()
{
  const std::string name = EditNameText();
  if (!EditsName() || name.empty())
  {
    return;
  }
  ChangeFavourites(
      [&](Favourites& favourites) {
        // The game is stored with the name, for the markup test in ComboFavouritesChange.
        return static_cast<int>(favourites.Add({m_session.TargetGame(), name}));
      });
}

void Editor::ActionFavouriteRenameClick()
{
  const int row = ComboFavourites->Current();
  if (row == -1)
  {
    return;
  }
  const std::string old = m_favourites.Entries()[static_cast<std::size_t>(row)].name;
  const std::optional<QString> renamed = m_prompts.AskText(
      window(), Caption, tr("The favourite's name, with its markup:"), BytesToQString(old));
  // As the file keeps it: a character outside the code page stands as "?".
  const std::string name = renamed ? QStringToBytes(*renamed) : std::string();
  if (name.empty() || name == old)
  {
    return;
  }
  ChangeFavourites(
      [&](Favourites& favourites)
      {
        favourites.Rename(static_cast<std::size_t>(row), name);
        return row;
      });
}

void Editor::ActionFavouriteRemoveClick()
{
  const int row = ComboFavourites->Current();
  if (row == -1)
  {
    return;
  }
  const std::string name = m_favourites.Entries()[static_cast<std::size_t>(row)].name;
  // Asked before ChangeFavourites takes the lock, so the file is not held while the prompt waits.
  if (!m_prompts.AskYesNo(window(), Caption,
                          tr("Remove %1 from the favourites?").arg(BytesToQString(name))))
  {
    return;
  }
  ChangeFavourites(
      [row](Favourites& favourites)
      {
        favourites.Remove(static_cast<std::size_t>(row));
        // Picks the entry that moved into the gap, or the new last one: removing row 2 of 3 gives
        // min(2, 1) = 1, and removing the only entry gives min(0, -1) = -1, no row.
        return std::min(row, static_cast<int>(favourites.Count()) - 1);
      });
}

void Editor::ActionFavouriteUpClick()
{
  MoveFavourite(-1);
}

void Editor::ActionFavouriteDownClick()
{
  MoveFavourite(1);
}

void Editor::MoveFavourite(int step)
{
  const int row = ComboFavourites->Current();
  const int to = row + step;
  // The test for -1 is needed beside the range: with nothing picked, a step of 1 would give 0,
  // which looks like a valid target.
  if (row == -1 || to < 0 || to >= ComboFavourites->count())
  {
    return;
  }
  ChangeFavourites(
      [row, to](Favourites& favourites)
      {
        favourites.Move(static_cast<std::size_t>(row), static_cast<std::size_t>(to));
        return to;
      });
}

// Has to run after each change of the list or of the picked row. Adding depends on the edited
// name, the other actions on the row: with 4 entries, up works for rows 1 to 3 and down for rows 0
// to 2.
void Editor::EnableFavouriteActions()
{
  const int row = ComboFavourites->Current();
  const bool chosen = row != -1;
  ActionFavouriteAdd->setEnabled(EditsName() && !EditName->text().isEmpty());
  ActionFavouriteRename->setEnabled(chosen);
  ActionFavouriteRemove->setEnabled(chosen);
  ActionFavouriteUp->setEnabled(row > 0);
  ActionFavouriteDown->setEnabled(chosen && row + 1 < ComboFavourites->count());
}

} // namespace velnor

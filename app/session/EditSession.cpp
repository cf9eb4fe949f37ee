/*
 * Holds one editing session: Reset empties it, an Open method reads files into m_files and wraps
 * the name and each talk text in a TextEdit with its own undo stack. Each talk edit is written
 * straight into the kept list in m_files, while the name stays in m_name until a save hands it
 * over. m_talks and that list run in parallel, so position i means the same action in both. State
 * is changed first and Changed or TextChanged emitted after. Opening drops unsaved edits without a
 * question, so MayReplace has to be called before it.
 */
#include "app/session/EditSession.h"

#include <QFileInfo>

#include "app/CodePage.h"
#include "app/NativePath.h"
#include "app/widgets/Prompts.h"
#include "gamefiles/IoError.h"
#include "gamefiles/TalkList.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"

#include "running/GameGuard.h"

namespace velnor
{

// m_files is made here and replaced, not emptied, in Reset, so KeptFiles() can dereference it even
// with nothing loaded.
EditSession::EditSession(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)), m_files(std::make_unique<GameFiles>())
{
}

EditSession::~EditSession() = default;

bool EditSession::Q3Dialect() const
{
  return InfoOf(m_game).dialect == Dialect::Q3 && !m_showsTalk;
}

// Emits nothing itself: callers finish loading and then emit, so listeners don't see a half-filled
// session.
void EditSession::Reset(SessionTarget target, Game game)
{
  // The edits go before the kept state they write into.
  m_talks.clear();
  m_name.reset();
  m_files = std::make_unique<GameFiles>();
  m_target = std::move(target);
  m_game = game;
  m_playerName.clear();
  m_player = -1;
  m_profileName.clear();
  m_hasControls = false;
  m_talksChanged = false;
  m_showsTalk = false;
  m_talkPosition = -1;
  m_fileFindings.clear();
  m_later.reset();
}

void EditSession::SetName(const std::string& read)
{
  m_name = std::make_unique<TextEdit>(read);
  connect(m_name.get(), &TextEdit::Changed, this,
          [this]
          {
            // With a talk text in the box, a change of the name leaves the shown text alone, so
            // only Changed goes out.
            if (!m_showsTalk)
            {
              emit TextChanged();
            }
            emit Changed();
          });
}

// Rebuilds m_talks in the order of the kept entries, which is what lets one index address both
// lists.
void EditSession::FillTalks()
{
  m_talks.clear();
  for (const TalkList::Entry& entry : m_files->Talks().Entries())
  {
    m_talks.push_back(std::make_unique<TextEdit>(entry.talk.Text));
    ConnectTalk(*m_talks.back());
  }
}

void EditSession::ConnectTalk(TextEdit& edit)
{
  connect(&edit, &TextEdit::Changed, this,
          [this, &edit]
          {
            // The position is looked up by address at each change, since DeleteTalk shifts the
            // later ones: with position 0 removed, the edit that was at 2 is found at 1. The
            // captured reference survives growth of m_talks because the vector holds pointers, not
            // the edits themselves.
            for (std::size_t i = 0; i < m_talks.size(); ++i)
            {
              if (m_talks[i].get() == &edit)
              {
                // The action's name follows its text, as the game lists it.
                m_files->Talks().ChangeTalk(static_cast<int>(i), TalkNameOf(edit.Text()), NotChange,
                                            edit.Text());
              }
            }
            if (Shown() == &edit)
            {
              emit TextChanged();
            }
            emit Changed();
          });
}

void EditSession::OpenSamPlayer(const std::string& profile, const std::string& controls, int player)
{
  Reset({SessionKind::SamPlayer, profile, controls, {}}, Game::SeriousSam);
  try
  {
    std::string name;
    // A profile the reader rejects is listed as such: nothing is loaded.
    if (!m_files->ReadPlayerFile(profile, name))
    {
      // This path returns without raising, so a caller learns of the rejection from Loaded().
      Close();
      return;
    }
    if (!controls.empty())
    {
      m_hasControls = m_files->ReadControlsFile(controls);
    }
    SetName(name);
    FillTalks();
    m_player = player;
    m_playerName = BytesToQString(StripTags(name));
  }
  catch (...)
  {
    // Reset has already destroyed the edits of the former session, so listeners must hear of it
    // even when loading fails; the error goes on to the caller afterwards.
    Reset({}, Game::SeriousSam);
    emit Changed();
    emit TextChanged();
    throw;
  }
  if (!m_hasControls)
  {
    // Without this, Files() would still list a controls file whose talk actions were not loaded.
    m_target.controls.clear();
  }
  emit Changed();
  emit TextChanged();
}

void EditSession::OpenGameConfig(const std::string& config, Game game, const QString& profile)
{
  // Loaded as ConfigFile because OpenFile stores the path as a config, and keeps the game, for
  // that kind alone. The kind changes afterwards, which also makes SetConfigGame ignore this
  // session. If OpenFile raises, the lines below don't run and nothing stays loaded.
  OpenFile(config, SessionKind::ConfigFile, game);
  m_target.kind = SessionKind::Q3Game;
  m_profileName = profile;
  emit Changed();
}

void EditSession::OpenFile(const std::string& path, SessionKind kind, Game game)
{
  // The path lands in the one field that fits the kind: a controls file gives an empty profile,
  // the path, and an empty config. The game passed in counts for a config file only.
  Reset({kind, kind == SessionKind::ProfileFile ? path : std::string(),
         kind == SessionKind::ControlsFile ? path : std::string(),
         kind == SessionKind::ConfigFile ? path : std::string()},
        kind == SessionKind::ConfigFile ? game : Game::SeriousSam);
  try
  {
    std::string name;
    switch (kind)
    {
    case SessionKind::ProfileFile:
      if (!m_files->ReadPlayerFile(path, name))
      {
        Close();
        return;
      }
      SetName(name);
      break;
    case SessionKind::ControlsFile:
      m_hasControls = m_files->ReadControlsFile(path);
      FillTalks();
      // A controls file shows its first talk text at once.
      m_showsTalk = true;
      m_talkPosition = m_talks.empty() ? -1 : 0;
      break;
    default:
      m_files->ReadConfigName(path, name, game);
      SetName(name);
      ReadStartFindings();
      break;
    }
  }
  catch (...)
  {
    Reset({}, Game::SeriousSam);
    emit Changed();
    emit TextChanged();
    throw;
  }
  emit Changed();
  emit TextChanged();
}

void EditSession::OpenScratch(Game game)
{
  Reset({SessionKind::Scratch, {}, {}, {}}, game);
  // Gives the box an edit to show; NameModified() leaves scratch names out, so replacing one never
  // asks to save.
  SetName({});
  emit Changed();
  emit TextChanged();
}

void EditSession::Close()
{
  Reset({}, Game::SeriousSam);
  emit Changed();
  emit TextChanged();
}

void EditSession::SetConfigGame(Game game)
{
  // Choosing the game already set does nothing. Otherwise the name and its undo steps stay, and
  // the start findings are worked out again.
  if (m_target.kind != SessionKind::ConfigFile || game == m_game)
  {
    return;
  }
  m_game = game;
  ReadStartFindings();
  emit Changed();
}

void EditSession::ReadStartFindings()
{
  // Runs on opening a config, on a change of its game and after saving its name, so the former
  // results are cleared first. If the lookup below fails with an IoError, m_later stays empty and
  // the config's own findings are still listed.
  m_fileFindings.clear();
  m_later.reset();
  const std::string& config = m_target.config;
  try
  {
    m_later = LaterSettingOf(EffectiveName(m_game, config), config);
  }
  catch (const IoError&)
  {
    // The config itself was read just before; one that changed since tells
    // nothing about the files after it.
  }
  if (m_later)
  {
    // The text has to begin with the file name. The two parts are decoded differently: for a name
    // of 12 bytes, bytes 0 to 11 come from file as UTF-8 and the rest from byte 12 on through
    // BytesToQString.
    const std::string& text = m_later->text;
    const std::string& file = m_later->file;
    m_fileFindings.push_back(
        {true, QString::fromUtf8(file) + BytesToQString(text.substr(file.size())),
         tr("The game runs %1 after this config at start").arg(DisplayPath(m_later->path))});
  }
  for (const std::string& finding : m_files->ConfigFindings())
  {
    m_fileFindings.push_back({false, BytesToQString(finding), QString()});
  }
}

// Gives nullptr for -1 and for positions past the end, so other methods use it as their range
// check before touching the kept list.
TextEdit* EditSession::Talk(int position) const
{
  return position >= 0 && position < TalkCount() ? m_talks[static_cast<std::size_t>(position)].get()
                                                 : nullptr;
}

bool EditSession::NameModified() const
{
  return m_name && m_target.kind != SessionKind::Scratch && m_name->Modified();
}

bool EditSession::ControlsModified() const
{
  if (!m_hasControls)
  {
    return false;
  }
  // The undo stacks know only about text. An added, removed or rebound action is remembered in
  // m_talksChanged, which a save or a Reset clears; adding an action and deleting it again still
  // counts as modified.
  return m_talksChanged || std::any_of(m_talks.begin(), m_talks.end(),
                                       [](const auto& talk) { return talk->Modified(); });
}

TextEdit* EditSession::Shown() const
{
  return m_showsTalk ? Talk(m_talkPosition) : m_name.get();
}

bool EditSession::ShownEditable() const
{
  return Shown() != nullptr && !(m_showsTalk && !TalkCarried(m_talkPosition).empty());
}

std::string EditSession::TalkCarried(int position) const
{
  // An empty result also comes back for a position that doesn't exist, so callers test Talk() as
  // well.
  return Talk(position) != nullptr ? m_files->Talks().At(position).carried : std::string();
}

void EditSession::ShowName()
{
  if (!m_name || !m_showsTalk)
  {
    return;
  }
  // m_talkPosition is kept, so the picked action is still known while the name is shown.
  m_showsTalk = false;
  emit Changed();
  emit TextChanged();
}

void EditSession::ShowTalk(int position)
{
  if (!m_hasControls)
  {
    return;
  }
  m_showsTalk = true;
  // An invalid position still switches the box to talk texts, with none picked; Shown() is then
  // nullptr.
  m_talkPosition = Talk(position) != nullptr ? position : -1;
  emit Changed();
  emit TextChanged();
}

void EditSession::SetTalkKey(const std::string& key)
{
  if (Talk(m_talkPosition) == nullptr || !TalkCarried(m_talkPosition).empty())
  {
    return;
  }
  m_files->Talks().ChangeTalk(m_talkPosition, NotChange, key, NotChange);
  // A new key doesn't pass through a TextEdit, so no undo stack would report it.
  m_talksChanged = true;
  m_showsTalk = true;
  emit Changed();
}

void EditSession::AddTalk()
{
  if (!m_hasControls)
  {
    return;
  }
  const int position = m_files->Talks().AddTalk("New", "None", "");
  // The new edit goes to the end, which pairs up only if the kept list appended its action too. It
  // must exist before ShowTalk, which would otherwise find nothing at that position and pick none.
  m_talks.push_back(std::make_unique<TextEdit>(std::string()));
  ConnectTalk(*m_talks.back());
  m_talksChanged = true;
  ShowTalk(position);
}

void EditSession::DeleteTalk()
{
  // Copied because ShowTalk changes m_talkPosition. Of three actions, deleting 2 shows 1, and
  // deleting 0 shows 0, the former 1; deleting the only one leaves -1.
  const int position = m_talkPosition;
  if (Talk(position) == nullptr)
  {
    return;
  }
  m_files->Talks().DeleteTalk(position);
  // Must go together with the kept entry, or later edits would write into the wrong action. The
  // text's undo stack is destroyed too, so the deletion can't be undone.
  m_talks.erase(m_talks.begin() + position);
  m_talksChanged = true;
  // The entry before the removed one; the first removed, the one that followed it.
  ShowTalk(m_talks.empty() ? -1 : std::max(position - 1, 0));
}

QString EditSession::FileName(const std::string& path) const
{
  return QFileInfo(DisplayPath(path)).fileName();
}

const std::string& EditSession::NamePath() const
{
  // Refers into m_target, so the reference holds the path only until the next Reset. It is empty
  // for a controls file or a scratch name.
  return m_target.profile.empty() ? m_target.config : m_target.profile;
}

QString EditSession::ProfileSuffix() const
{
  return m_profileName.isEmpty() ? QString() : tr(" (profile %1)").arg(m_profileName);
}

QString EditSession::Label() const
{
  // The length is passed along, so the title needn't end in a null character.
  const QString game = QString::fromUtf8(InfoOf(m_game).title.data(),
                                         static_cast<qsizetype>(InfoOf(m_game).title.size()));
  if (m_showsTalk)
  {
    const QString file = FileName(m_target.controls);
    if (Talk(m_talkPosition) == nullptr)
    {
      return tr("No talk action picked (%1)").arg(file);
    }
    const std::string& name = m_files->Talks().At(m_talkPosition).name;
    // Both values go into one arg call, so a "%2" inside an action's name stays as it is; chained
    // calls would replace it.
    return tr("Talk text \"%1\" (%2)").arg(BytesToQString(std::string(ShownTalkName(name))), file);
  }
  switch (m_target.kind)
  {
  case SessionKind::SamPlayer:
    // A name that is empty without its tags falls back to the number counted from one: position 0
    // reads "player 1".
    return tr("Name of %1 (%2)")
        .arg(m_playerName.isEmpty() ? tr("player %1").arg(m_player + 1) : m_playerName,
             FileName(m_target.profile));
  case SessionKind::Q3Game:
    if (!m_profileName.isEmpty())
    {
      return tr("Name in %1 (%2, profile %3)").arg(FileName(m_target.config), game, m_profileName);
    }
    return tr("Name in %1 (%2)").arg(FileName(m_target.config), game);
  case SessionKind::ProfileFile:
  case SessionKind::ConfigFile:
    return tr("Name in %1 (%2)").arg(FileName(NamePath()), game);
  case SessionKind::Scratch:
    return tr("Scratch name (not in a file)");
  default:
    return tr("Nothing to edit: pick a player, a game or a file");
  }
}

QString EditSession::TitleFiles() const
{
  if (m_target.kind == SessionKind::Nothing || m_target.kind == SessionKind::Scratch)
  {
    return {};
  }
  QStringList files;
  if (NameModified())
  {
    files << FileName(NamePath()) + "*";
  }
  if (ControlsModified())
  {
    files << FileName(m_target.controls) + "*";
  }
  // With nothing modified, the file of the shown text is named without a star.
  if (files.isEmpty())
  {
    files << FileName(m_showsTalk ? m_target.controls : NamePath());
  }
  return files.join(", ") + ProfileSuffix();
}

std::vector<std::string> EditSession::Files() const
{
  std::vector<std::string> files;
  for (const std::string* path : {&m_target.profile, &m_target.config, &m_target.controls})
  {
    if (!path->empty())
    {
      files.push_back(*path);
    }
  }
  return files;
}

bool EditSession::MayReplace(const SessionTarget& next)
{
  // Reloading the very target that is loaded passes without a question, even with edits waiting.
  if (Edits(next) || !Modified())
  {
    return true;
  }
  QStringList files;
  if (NameModified())
  {
    files << FileName(NamePath());
  }
  if (ControlsModified())
  {
    files << FileName(m_target.controls);
  }
  const QString question = tr("Save changes to %1?").arg(files.join(tr(" and ")) + ProfileSuffix());
  switch (m_env.prompts.AskSaveChanges(m_env.parent, m_env.caption, question))
  {
  case SaveAnswer::Save:
    try
    {
      Save();
    }
    catch (const std::exception& error)
    {
      // The edit stays, and so does everything else: the user reads why.
      m_env.report(error.what());
      return false;
    }
    // A No to saving while the game runs keeps the edit, as Cancel does.
    return !Modified();
  case SaveAnswer::Discard:
    // The edits are dropped at once, so Modified() is false even if the caller then loads nothing.
    Close();
    return true;
  default:
    return false;
  }
}

bool EditSession::ConfirmSaveWhileGameRuns(const std::vector<std::string>& paths)
{
  // Listed once, so all paths are judged against the same processes.
  const std::vector<RunningProcess> processes = m_env.processes();
  for (const std::string& path : paths)
  {
    if (const auto question = CheckGameRunning(path, processes))
    {
      // The files of one save belong to one game: one question covers them all.
      return m_env.prompts.AskYesNoDefaultNo(m_env.parent, m_env.caption,
                                             QString::fromUtf8(question->c_str()));
    }
  }
  return true;
}

} // namespace velnor

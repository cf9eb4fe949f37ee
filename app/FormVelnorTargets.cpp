// Listing, loading and saving the targets: Serious Sam players, Quake III engine
// games and files chosen on the Files page.

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/Quake3Games.h"
#include "app/NativePath.h"
#include "settings/GamePaths.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "namecheck/Game.h"
#include "namecheck/NameCheck.h"
#include "gamefiles/CopyFileBlocks.h"
#include "gamefiles/FileLock.h"
#include "gamefiles/IoError.h"
#include "gamefiles/SafeFile.h"
#include "markup/ColourCodes.h"
#include "markup/Markup.h"
#include "markup/Text.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velnor
{

namespace
{

// The extension of the file name: from its last full stop on, or empty.
std::string ExtensionOf(const std::string& path)
{
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos || dot < nameStart ? std::string() : path.substr(dot);
}

const char* const NothingSaved = "Nothing was saved";

// Why a file picked on the Files page loads nothing. The list shows names
// without regard to case, but only the extensions as the games write them are
// read: one that differs only in case is named as such.
QString NotLoadedMessage(const std::string& path, const std::string& extension)
{
  const QString name = QFileInfo(DisplayPath(path)).fileName();
  for (const char* known : {".plr", ".ctl", ".cfg"})
  {
    if (EqualsIgnoringCase(extension, known))
    {
      return name +
             " was not loaded: only the lower-case extensions .plr, .ctl and .cfg are read.";
    }
  }
  return name + " was not loaded: only .plr, .ctl and .cfg files can be edited.";
}

// What a save says: each file written, with where its backup copy went.
QString SavedMessage(const std::vector<std::string>& written, bool backups)
{
  QStringList files;
  for (const std::string& path : written)
  {
    const QFileInfo file(DisplayPath(path));
    files << file.fileName() + " in " + QDir::toNativeSeparators(file.path()) +
               (backups ? " (backup: " + file.fileName() + "_Backup)" : QString());
  }
  return "Saved " + files.join(" and ") +
         (backups ? "." : "; no backup (\"Make backup\" is off).");
}

// What a save adds when the game will change the name it wrote: how many
// warnings, and the first.
QString WarningsNote(Game game, const std::string& name)
{
  QStringList warnings;
  for (const Finding& finding : CheckName(game, name).findings)
  {
    if (finding.weight == Weight::Warn)
    {
      warnings << BytesToQString(finding.text);
    }
  }
  if (warnings.isEmpty())
  {
    return {};
  }
  return warnings.size() == 1
             ? " With a warning: " + warnings.front()
             : QString(" With %1 warnings, the first: %2").arg(warnings.size()).arg(warnings.front());
}

void RequirePath(const std::string& path, const char* what)
{
  if (path.empty())
  {
    throw std::runtime_error(std::string(NothingSaved) + ": " + what);
  }
}

} // namespace

std::string FormVelnor::ProfilePathOf(int player) const
{
  return ProfilePath(SamGameDir, player);
}

std::string FormVelnor::ControlsPathOf(int player) const
{
  return ControlsPath(SamGameDir, player);
}

std::string FormVelnor::Q3ConfigPathOf(int game) const
{
  const int profile = ComboQ3Profile->ItemIndex();
  if (game == RadioQ3Engine->ItemIndex() && profile >= 0 &&
      static_cast<std::size_t>(profile) < m_q3Profiles.size())
  {
    return m_q3Profiles[static_cast<std::size_t>(profile)].configPath;
  }
  const Game listed = Quake3GameAt(game);
  return GameConfigPath(NativePath(GamePathEdit(GamePathOfGame(listed))->text()), listed);
}

void FormVelnor::ComboSamGameSelect()
{
  SamGameDir.clear();
  const QString encounter = ComboSamGame->Text();
  if (encounter == "First Encounter")
  {
    SamGameDir = NativePath(EditConfigPathSSTFE->text());
  }
  else if (encounter == "Second Encounter")
  {
    SamGameDir = NativePath(EditConfigPathSSTSE->text());
  }
  ListSamPlayers();
  RadioSamPlayerClick();
}

void FormVelnor::ListSamPlayers()
{
  const int selected = RadioSamPlayer->ItemIndex();
  RadioSamPlayer->ClearItems();
  // A profile that cannot be read (too large, say) is listed as rejected and
  // reported once the list is whole, so the other players stay reachable.
  std::optional<IoError> failure;
  for (int p = 0; p < 8; ++p)
  {
    const QString number = QString("&%1").arg(p + 1);
    const std::string path = ProfilePathOf(p);
    std::string name;
    bool accepted = false;
    if (!RegularFileExists(path))
    {
      RadioSamPlayer->AddItem(number + " not found", false);
      continue;
    }
    try
    {
      accepted = m_files->ReadPlayerFile(path, name);
    }
    catch (const IoError& error)
    {
      failure = failure.value_or(error);
    }
    if (accepted)
    {
      RadioSamPlayer->AddItem(number + " : " + BytesToQString(StripTags(name)), true);
    }
    else
    {
      RadioSamPlayer->AddItem(number + " not found!", false);
    }
  }
  // Selecting the former item again loads it as a click does, so the kept
  // state belongs to the selected player once more.
  RadioSamPlayer->SetItemIndex(selected);
  if (failure)
  {
    throw *failure;
  }
}

void FormVelnor::RadioSamPlayerClick()
{
  TalkMode = false;
  ControlsModified = false;
  try
  {
    LoadSamControls();
  }
  catch (...)
  {
    // The profile of the player just picked is not read then: nothing of the
    // previous player may be saved under this one.
    NameModified = false;
    PlayerName.clear();
    throw;
  }
  const int player = RadioSamPlayer->ItemIndex();
  if (player == -1)
  {
    return;
  }
  // The player read is the one shown: an edit of the one before is dropped,
  // and a profile that cannot be read leaves nothing to save.
  NameModified = false;
  m_files->ReadPlayerFile(ProfilePathOf(player), PlayerName);
  SetEditNameText(PlayerName);
}

void FormVelnor::RadioSamPlayerEnter()
{
  SetEditNameText(PlayerName);
  TalkMode = false;
}

void FormVelnor::ListQ3Games()
{
  const int selected = RadioQ3Engine->ItemIndex();
  RadioQ3Engine->ClearItems();
  // As for the players: a config that cannot be read is reported after the list.
  std::optional<IoError> failure;
  for (int g = 0; g < static_cast<int>(Quake3EngineGames().size()); ++g)
  {
    const std::string path = Q3ConfigPathOf(g);
    const QString title = GameTitleText(Quake3GameAt(g));
    std::string name;
    bool read = false;
    if (RegularFileExists(path))
    {
      try
      {
        read = m_files->ReadConfigName(path, name, Quake3GameAt(g));
      }
      catch (const IoError& error)
      {
        failure = failure.value_or(error);
      }
    }
    // Q3 names are stripped as their game's codes: Sam's tag lengths would eat letters.
    const ColourCodes& codes = *InfoOf(Quake3GameAt(g)).colours;
    RadioQ3Engine->AddItem(
        read ? title + " - " + BytesToQString(StripQ3Codes(name, codes), EncodingOf(codes)) : title,
        read);
  }
  RadioQ3Engine->SetItemIndex(selected);
  if (failure)
  {
    throw *failure;
  }
}

void FormVelnor::RadioQ3EngineClick()
{
  ListQ3Profiles();
  LoadQ3Config();
}

void FormVelnor::ListQ3Profiles()
{
  m_q3Profiles.clear();
  const int game = RadioQ3Engine->ItemIndex();
  const ColourCodes* codes = nullptr; // set whenever there are profiles
  if (game != -1)
  {
    const Game picked = Quake3GameAt(game);
    codes = InfoOf(picked).colours;
    m_q3Profiles = ListProfiles(NativePath(GamePathEdit(GamePathOfGame(picked))->text()), picked);
  }
  QStringList names;
  int chosen = -1;
  for (const GameProfile& profile : m_q3Profiles)
  {
    // As the game's menu shows it: the name without its colour codes.
    const std::string& name = profile.name.empty() ? profile.folder : profile.name;
    names << BytesToQString(StripQ3Codes(name, *codes), EncodingOf(*codes));
    if (profile.isDefault)
    {
      chosen = static_cast<int>(names.size()) - 1;
    }
  }
  ComboQ3Profile->SetItems(names);
  ComboQ3Profile->SetItemIndex(chosen);
  const bool several = m_q3Profiles.size() > 1;
  LabelQ3Profile->setVisible(several);
  ComboQ3Profile->setVisible(several);
}

void FormVelnor::LoadQ3Config()
{
  ControlsLoaded = false;
  ShowStartFindings("");
  const int game = RadioQ3Engine->ItemIndex();
  if (game == -1)
  {
    return;
  }
  const std::string path = Q3ConfigPathOf(game);
  std::string name;
  try
  {
    m_files->ReadConfigName(path, name, TargetGame());
  }
  catch (...)
  {
    NameModified = false;
    throw;
  }
  SetEditNameText(name);
  NameModified = false;
  EnableTalkControls();
  ShowStartFindings(path);
}

void FormVelnor::RadioQ3EngineEnter()
{
  RadioQ3EngineClick();
}

void FormVelnor::ComboFilesClick()
{
  SetEditNameText("");
  ShowStartFindings("");
  const std::string path = NativePath(ComboFiles->FileName());
  const std::string extension = ExtensionOf(path);
  // Whatever the click loads, nothing the user has not edited since waits to
  // be saved; a file of another kind leaves no target at all.
  NameModified = false;
  ControlsModified = false;
  if (extension == ".plr")
  {
    EditTarget = ProfileFile;
    ControlsLoaded = false;
    TalkMode = false;
    Q3Dialect = false;
  }
  else if (extension == ".ctl")
  {
    EditTarget = ControlsFile;
    ControlsLoaded = true;
    TalkMode = true;
    Q3Dialect = false;
  }
  else if (extension == ".cfg")
  {
    EditTarget = ConfigFile;
    ControlsLoaded = false;
    TalkMode = false;
    Q3Dialect = true;
  }
  else
  {
    EditTarget = NothingLoaded;
    ControlsLoaded = false;
    LabelStatus->SetMessage(NotLoadedMessage(path, extension));
  }
  // The editor shows the kind of file picked before it is read, so that a read
  // that fails leaves the tools and the talk controls matching the new target.
  ComboFileGame->setEnabled(EditTarget == ConfigFile);
  EnableTalkControls();
  ShowEditPage();
  std::string name;
  switch (EditTarget)
  {
  case ProfileFile:
    m_files->ReadPlayerFile(path, name);
    SetEditNameText(name);
    break;
  case ControlsFile:
    LoadControlsFile(path);
    RefillTalkActions();
    RefillTalkKeys();
    if (m_files->Talks().Count() > 0)
    {
      ComboTalkAction->SetItemIndex(0);
    }
    ComboTalkActionChange();
    break;
  case ConfigFile:
    ShowConfigGameOf(path);
    m_files->ReadConfigName(path, name, TargetGame());
    SetEditNameText(name);
    ShowStartFindings(path);
    break;
  default:
    break;
  }
}

void FormVelnor::ButtonSaveClick()
{
  std::vector<std::string> written;
  QString warnings;
  // Each save checks its files, asks about a running game, then holds the
  // files' locks from a second check (the file still as it was read, so that
  // no other program's change is undone) through the backup to the write.
  // The lock is never held while the user thinks: an edit lasts as long as
  // the user likes, a save a moment.
  switch (EditTarget)
  {
  case SamPlayer:
  {
    const int player = RadioSamPlayer->ItemIndex();
    if (player == -1)
    {
      break;
    }
    const std::string profile = ProfilePathOf(player);
    const std::string controls = ControlsPathOf(player);
    // Both files and their backups are checked before either is written, so
    // that a refusal of the second leaves the first as it was too.
    const auto check = [&] {
      if (NameModified)
      {
        // A name the game would drop or crash on is refused before the backup copy.
        RefuseName(Game::SeriousSam, PlayerName, NothingSaved);
        m_files->CheckPlayerWritable(profile, PlayerName);
        CheckBackupTarget(profile);
      }
      if (ControlsModified)
      {
        m_files->CheckControlsWritable(controls);
        CheckBackupTarget(controls);
      }
    };
    check();
    std::vector<std::string> toWrite;
    if (NameModified)
    {
      toWrite.push_back(profile);
    }
    if (ControlsModified)
    {
      toWrite.push_back(controls);
    }
    // A No leaves everything as it was, the edits waiting to be saved.
    if (!ConfirmSaveWhileGameRuns(toWrite))
    {
      return;
    }
    std::deque<FileLock> locks;
    for (const std::string& path : toWrite)
    {
      locks.emplace_back(path);
    }
    check();
    if (NameModified)
    {
      BackupFile(profile);
      m_files->WritePlayerFile(profile, PlayerName);
      NameModified = false;
      written.push_back(profile);
      warnings = WarningsNote(Game::SeriousSam, PlayerName);
    }
    if (ControlsModified)
    {
      BackupFile(controls);
      m_files->WriteControlsFile(controls);
      ControlsModified = false;
      written.push_back(controls);
    }
    break;
  }
  case Q3Game:
    if (NameModified)
    {
      const int game = RadioQ3Engine->ItemIndex();
      const std::string path = game == -1 ? std::string() : Q3ConfigPathOf(game);
      RequirePath(path, "no game is selected.");
      const std::string name = EditNameText();
      RefuseName(TargetGame(), name, NothingSaved);
      m_files->CheckConfigWritable(path, name);
      if (!ConfirmSaveWhileGameRuns({path}))
      {
        return;
      }
      const FileLock lock(path);
      m_files->CheckConfigWritable(path, name);
      BackupFile(path);
      m_files->WriteConfigName(path, name);
      NameModified = false;
      written.push_back(path);
      warnings = WarningsNote(TargetGame(), name);
      ShowStartFindings(path);
    }
    break;
  case ProfileFile:
  case ConfigFile:
    if (NameModified)
    {
      const std::string path = NativePath(ComboFiles->FileName());
      RequirePath(path, "no file is selected on the Files page.");
      const std::string name = EditNameText();
      RefuseName(TargetGame(), name, NothingSaved);
      const bool profile = EditTarget == ProfileFile;
      const auto check = [&] {
        profile ? m_files->CheckPlayerWritable(path, name)
                : m_files->CheckConfigWritable(path, name);
      };
      check();
      if (!ConfirmSaveWhileGameRuns({path}))
      {
        return;
      }
      const FileLock lock(path);
      check();
      BackupFile(path);
      profile ? m_files->WritePlayerFile(path, name) : m_files->WriteConfigName(path, name);
      NameModified = false;
      written.push_back(path);
      warnings = WarningsNote(TargetGame(), name);
      if (!profile)
      {
        ShowStartFindings(path);
      }
    }
    break;
  case ControlsFile:
    if (ControlsModified)
    {
      const std::string path = NativePath(ComboFiles->FileName());
      RequirePath(path, "no file is selected on the Files page.");
      m_files->CheckControlsWritable(path);
      if (!ConfirmSaveWhileGameRuns({path}))
      {
        return;
      }
      const FileLock lock(path);
      m_files->CheckControlsWritable(path);
      BackupFile(path);
      m_files->WriteControlsFile(path);
      ControlsModified = false;
      written.push_back(path);
    }
    break;
  default:
    break;
  }
  EditName->SetModified(false);
  // Said before the page is read again, so that a failing read does not hide
  // what was written.
  if (!written.empty())
  {
    QString message = SavedMessage(written, CheckConfigBackup->isChecked());
    if (m_laterSetting)
    {
      message += " But " + QString::fromUtf8(m_laterSetting->file) + " overrides it at start.";
    }
    LabelStatus->SetMessage(message + warnings);
  }
  else if (EditTarget == NothingLoaded)
  {
    LabelStatus->SetMessage("Nothing to save: pick a player, a game or a file first.");
  }
  else
  {
    LabelStatus->SetMessage("Nothing to save: nothing was changed since it was read.");
  }
  PageMenuChange();
}

void FormVelnor::CheckBackupTarget(const std::string& path) const
{
  if (CheckConfigBackup->isChecked())
  {
    velnor::CheckBackupTarget(path, path + "_Backup");
  }
}

void FormVelnor::BackupFile(const std::string& path)
{
  if (CheckConfigBackup->isChecked())
  {
    CopyFileBlocks(path, path + "_Backup");
  }
}

} // namespace velnor

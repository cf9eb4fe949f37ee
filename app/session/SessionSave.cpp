// Saving the session: what is modified, each file checked with its backup
// before any is written, the running-game guard asked, then each file written
// after its backup under its lock.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/CodePage.h"
#include "app/NativePath.h"
#include "app/session/EditSession.h"
#include "gamefiles/CopyFileBlocks.h"
#include "gamefiles/FileLock.h"
#include "namecheck/NameCheck.h"

#include <deque>
#include <stdexcept>

namespace velnor
{

namespace
{

QString Tr(const char* text)
{
  return QCoreApplication::translate("EditSession", text);
}

// What a save says: each file written, with where its backup copy went.
QString SavedMessage(const std::vector<std::string>& written, bool backups)
{
  QStringList files;
  for (const std::string& path : written)
  {
    const QFileInfo file(DisplayPath(path));
    files << (backups ? Tr("%1 in %2 (backup: %1_Backup)") : Tr("%1 in %2"))
                 .arg(file.fileName(), QDir::toNativeSeparators(file.path()));
  }
  return (backups ? Tr("Saved %1.") : Tr("Saved %1; no backup (\"Make backup\" is off)."))
      .arg(files.join(Tr(" and ")));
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
             ? Tr(" With a warning: %1").arg(warnings.front())
             : Tr(" With %1 warnings, the first: %2").arg(warnings.size()).arg(warnings.front());
}

} // namespace

void RefuseName(Game game, const std::string& name, const char* action)
{
  const NameReport report = CheckName(game, name);
  if (!report.Refused())
  {
    return;
  }
  std::string message = std::string(action) + ": " + std::string(GameTitle(game)) +
                        " would drop or crash on this name.";
  for (const Finding& finding : report.findings)
  {
    if (finding.weight == Weight::Refuse)
    {
      message += "\n" + finding.text;
    }
  }
  throw std::runtime_error(message);
}

void EditSession::Save()
{
  const bool name = NameModified();
  const bool controls = ControlsModified();
  if (!name && !controls)
  {
    return;
  }
  const bool backups = m_env.backups();
  const bool profile = !m_target.profile.empty();
  const std::string& namePath = NamePath();
  const std::string text = name ? m_name->Text() : std::string();
  // Every file and its backup is checked before any is written, so that a
  // refusal of the second leaves the first as it was too.
  const auto check = [&]
  {
    if (name)
    {
      // A name the game would drop or crash on is refused before the backup copy.
      RefuseName(m_game, text, "Nothing was saved");
      profile ? m_files->CheckPlayerWritable(namePath, text)
              : m_files->CheckConfigWritable(namePath, text);
      if (backups)
      {
        CheckBackupTarget(namePath, namePath + "_Backup");
      }
    }
    if (controls)
    {
      m_files->CheckControlsWritable(m_target.controls);
      if (backups)
      {
        CheckBackupTarget(m_target.controls, m_target.controls + "_Backup");
      }
    }
  };
  check();
  std::vector<std::string> toWrite;
  if (name)
  {
    toWrite.push_back(namePath);
  }
  if (controls)
  {
    toWrite.push_back(m_target.controls);
  }
  // A No leaves everything as it was, the edits waiting to be saved.
  if (!ConfirmSaveWhileGameRuns(toWrite))
  {
    return;
  }
  // The locks are held from a second check (the files still as they were
  // read, so that no other program's change is undone) through the backups to
  // the writes; never while the user thinks.
  std::deque<FileLock> locks;
  for (const std::string& path : toWrite)
  {
    locks.emplace_back(path);
  }
  check();
  std::vector<std::string> written;
  QString warnings;
  if (name)
  {
    if (backups)
    {
      CopyFileBlocks(namePath, namePath + "_Backup");
    }
    profile ? m_files->WritePlayerFile(namePath, text) : m_files->WriteConfigName(namePath, text);
    m_name->MarkSaved();
    written.push_back(namePath);
    warnings = WarningsNote(m_game, text);
    if (!profile)
    {
      ReadStartFindings();
    }
  }
  if (controls)
  {
    if (backups)
    {
      CopyFileBlocks(m_target.controls, m_target.controls + "_Backup");
    }
    m_files->WriteControlsFile(m_target.controls);
    for (const auto& talk : m_talks)
    {
      talk->MarkSaved();
    }
    m_talksChanged = false;
    written.push_back(m_target.controls);
  }
  QString message = SavedMessage(written, backups);
  if (name && m_later)
  {
    message += Tr(" But %1 overrides it at start.").arg(QString::fromUtf8(m_later->file));
  }
  emit Said(message + warnings);
  emit Changed();
}

} // namespace velnor

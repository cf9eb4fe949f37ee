// What the window shows of its target: the file being edited in the title and
// the status line, a "*" in the title while an edit waits to be saved, and
// Save, the tools and typing only while a target is loaded.

#include "app/FormVelnor.h"

#include "app/NativePath.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FileList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

namespace velnor
{

namespace
{

// "q3config.cfg in /games/quake3/baseq3", or for files in several folders
// their paths from the folder they share: "Players/Player0.plr and
// Controls/controls0.ctl in /games/sam".
QString Described(const std::vector<std::string>& files)
{
  QStringList paths;
  for (const std::string& file : files)
  {
    paths << QDir::cleanPath(DisplayPath(file));
  }
  QString folder = QFileInfo(paths.front()).path();
  const auto inside = [&folder](const QString& path)
  { return path.startsWith(folder.endsWith('/') ? folder : folder + '/'); };
  while (!std::all_of(paths.begin(), paths.end(), inside) && folder != QFileInfo(folder).path())
  {
    folder = QFileInfo(folder).path();
  }
  QStringList names;
  for (const QString& path : paths)
  {
    names << QDir::toNativeSeparators(QDir(folder).relativeFilePath(path));
  }
  return names.join(" and ") + " in " + QDir::toNativeSeparators(folder);
}

} // namespace

std::vector<std::string> FormVelnor::TargetFiles() const
{
  std::vector<std::string> files;
  const auto add = [&files](bool read, const std::string& path)
  {
    if (read)
    {
      files.push_back(path);
    }
  };
  const std::string picked = NativePath(ComboFiles->FileName());
  switch (EditTarget)
  {
  case SamPlayer:
  {
    const int player = RadioSamPlayer->ItemIndex();
    if (player != -1 && m_files->HoldsProfile(ProfilePathOf(player)))
    {
      files.push_back(ProfilePathOf(player));
      add(ControlsLoaded && m_files->HoldsControls(ControlsPathOf(player)),
          ControlsPathOf(player));
    }
    break;
  }
  case Q3Game:
  {
    const int game = RadioQ3Engine->ItemIndex();
    add(game != -1 && m_files->HoldsConfig(Q3ConfigPathOf(game)),
        game != -1 ? Q3ConfigPathOf(game) : std::string());
    break;
  }
  case ProfileFile:
    add(m_files->HoldsProfile(picked), picked);
    break;
  case ControlsFile:
    add(m_files->HoldsControls(picked), picked);
    break;
  case ConfigFile:
    add(m_files->HoldsConfig(picked), picked);
    break;
  default:
    break;
  }
  return files;
}

void FormVelnor::ShowTarget()
{
  const std::vector<std::string> files = TargetFiles();
  const bool loaded = !files.empty();
  const QString name = loaded ? QFileInfo(DisplayPath(files.front())).fileName() : QString();
  setWindowTitle(loaded ? name + QString::fromUtf8("[*] \u2014 ") + Title : QString(Title));
  setWindowModified(loaded && (NameModified || ControlsModified));
  LabelStatus->SetTarget(loaded ? "Editing " + Described(files) : QString());
  // Nothing to write, nothing to edit: the text shows, but cannot change.
  EditName->setReadOnly(!loaded);
  for (QWidget* control : {static_cast<QWidget*>(ButtonSave),
                           static_cast<QWidget*>(ButtonKillTags),
                           static_cast<QWidget*>(ButtonGradient),
                           static_cast<QWidget*>(ButtonAddFunction),
                           static_cast<QWidget*>(GroupQ3Color)})
  {
    control->setEnabled(loaded);
  }
  EnableFavouriteActions();
}

void FormVelnor::FileListRefilled()
{
  if (EditTarget != ProfileFile && EditTarget != ControlsFile && EditTarget != ConfigFile)
  {
    return;
  }
  // The file picked there no longer shows, so it is no longer the target.
  const bool unsaved = NameModified || ControlsModified;
  EditTarget = NothingLoaded;
  NameModified = false;
  ControlsModified = false;
  ControlsLoaded = false;
  TalkMode = false;
  SetEditNameText("");
  ComboFileGame->setEnabled(false);
  EnableTalkControls();
  if (unsaved)
  {
    LabelStatus->SetMessage("The changes to the file picked before were not saved: it is no "
                            "longer picked on the Files page.");
  }
}

} // namespace velnor

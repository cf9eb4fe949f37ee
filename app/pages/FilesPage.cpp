// The Files page: the file browser and the loading of the file clicked.

#include "app/pages/FilesPage.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Named.h"
#include "app/NativePath.h"
#include "app/Quake3Games.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/DriveList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/PickList.h"
#include "markup/Text.h"
#include "namecheck/Game.h"
#include "settings/GamePaths.h"

namespace velnor
{

namespace
{

const char* const FileFilter = "All game files|*.plr;*.ctl;*.cfg|Sam Player files (*.plr)|*.plr|"
                               "Sam Control files (*.ctl)|*.ctl|Q3 Config files (*.cfg)|*.cfg|"
                               "All files (*.*)|*.*";

// The extension of the file name: from its last full stop on, or empty.
std::string ExtensionOf(const std::string& path)
{
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos || dot < nameStart ? std::string() : path.substr(dot);
}

// What the extension, compared as the games write it, loads.
SessionKind KindOf(const std::string& extension)
{
  if (extension == ".plr")
  {
    return SessionKind::ProfileFile;
  }
  if (extension == ".ctl")
  {
    return SessionKind::ControlsFile;
  }
  if (extension == ".cfg")
  {
    return SessionKind::ConfigFile;
  }
  return SessionKind::Nothing;
}

} // namespace

FilesPage::FilesPage(EditSession& session, std::function<void(const std::function<void()>&)> run,
                     QWidget* parent)
    : QWidget(parent), m_session(session)
{
  GroupFile = Named(new QGroupBox(tr(" Choose file to manipulate "), this), "GroupFile");
  ComboDrive = Named(new DriveList(GroupFile), "ComboDrive");
  ComboDirectory = Named(new DirectoryList(GroupFile), "ComboDirectory");
  ComboFilter = Named(new FilterList(GroupFile), "ComboFilter");
  ComboFilter->SetFilter(FileFilter);
  ComboFiles = Named(new FileList(GroupFile), "ComboFiles");
  ComboFiles->SetMask("*.plr;*.ctl;*.cfg");
  LinkFileControls(*ComboDrive, *ComboDirectory, *ComboFilter, *ComboFiles);
  ComboDirectory->setMinimumWidth(193);
  ComboFiles->setMinimumWidth(177);
  auto* browser = new QGridLayout(GroupFile);
  browser->addWidget(ComboDrive, 0, 0);
  browser->addWidget(ComboFilter, 0, 1);
  browser->addWidget(ComboDirectory, 1, 0);
  browser->addWidget(ComboFiles, 1, 1);
  // What the game of a .cfg file is: told by its name, changed here.
  LabelFileGame = Named(new QLabel(tr("A .cfg file is for"), GroupFile), "LabelFileGame");
  ComboFileGame = Named(new PickList(GroupFile), "ComboFileGame");
  QStringList titles;
  for (const Game game : Quake3EngineGames())
  {
    titles << GameTitleText(game);
  }
  ComboFileGame->SetItems(titles);
  ComboFileGame->SetItemIndex(0);
  ComboFileGame->setEnabled(false);
  auto* fileGame = new QHBoxLayout;
  fileGame->addWidget(LabelFileGame);
  fileGame->addWidget(ComboFileGame);
  fileGame->addStretch();
  browser->addLayout(fileGame, 2, 0, 1, 2);
  // Tab goes along the rows, as they read.
  setTabOrder(ComboDrive, ComboFilter);
  setTabOrder(ComboFilter, ComboDirectory);
  setTabOrder(ComboDirectory, ComboFiles);
  setTabOrder(ComboFiles, ComboFileGame);
  browser->setRowStretch(1, 1);
  browser->setColumnStretch(0, 1);
  browser->setColumnStretch(1, 1);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(GroupFile);

  ComboFiles->OnClick = [this, run] { run([this] { ComboFilesClick(); }); };
  ComboFileGame->OnChange = [this, run] { run([this] { ComboFileGameChange(); }); };
  // Another folder or filter lists other files: the one edited stays edited,
  // and stays picked where it shows.
  ComboDirectory->OnChange = [this] { SelectSessionFile(); };
  ComboFilter->OnChange = [this] { SelectSessionFile(); };
}

void FilesPage::LoadSettings(const Settings& settings)
{
  // A directory that does not exist leaves the browser where it is; the drive
  // and the file list follow the directory list.
  ComboDirectory->SetDirectory(DisplayPath(settings.LastOpenPath));
}

void FilesPage::SaveSettings(Settings& settings) const
{
  settings.LastOpenPath = NativePath(ComboDirectory->Directory());
}

void FilesPage::ShowSession()
{
  const bool config = m_session.Kind() == SessionKind::ConfigFile;
  ComboFileGame->setEnabled(config);
  if (config)
  {
    ComboFileGame->SetItemIndex(Quake3GameIndex(m_session.TargetGame()));
  }
}

void FilesPage::SelectSessionFile()
{
  const std::vector<std::string> files = m_session.Files();
  const bool fromHere = m_session.Kind() == SessionKind::ProfileFile ||
                        m_session.Kind() == SessionKind::ControlsFile ||
                        m_session.Kind() == SessionKind::ConfigFile;
  const QString path = fromHere && !files.empty() ? DisplayPath(files.front()) : QString();
  const QFileInfo file(path);
  QListWidgetItem* item = nullptr;
  if (!path.isEmpty() &&
      file.absolutePath() == QFileInfo(ComboFiles->Directory()).absoluteFilePath())
  {
    const QList<QListWidgetItem*> found =
        ComboFiles->findItems(file.fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    item = found.isEmpty() ? nullptr : found.first();
  }
  ComboFiles->setCurrentItem(item);
  if (item == nullptr)
  {
    ComboFiles->clearSelection();
  }
}

void FilesPage::ComboFilesClick()
{
  const std::string path = NativePath(ComboFiles->FileName());
  const std::string extension = ExtensionOf(path);
  const SessionKind kind = KindOf(extension);
  if (kind == SessionKind::Nothing)
  {
    // The list shows names without regard to case, but only the extensions as
    // the games write them are read: one that differs only in case is named
    // as such. What is edited stays edited.
    const QString name = QFileInfo(DisplayPath(path)).fileName();
    bool otherCase = false;
    for (const char* known : {".plr", ".ctl", ".cfg"})
    {
      otherCase = otherCase || EqualsIgnoringCase(extension, known);
    }
    emit Said(
        otherCase
            ? tr("%1 was not loaded: only the lower-case extensions .plr, .ctl and "
                 ".cfg are read.")
                  .arg(name)
            : tr("%1 was not loaded: only .plr, .ctl and .cfg files can be edited.").arg(name));
    SelectSessionFile();
    return;
  }
  const SessionTarget target{kind, kind == SessionKind::ProfileFile ? path : std::string(),
                             kind == SessionKind::ControlsFile ? path : std::string(),
                             kind == SessionKind::ConfigFile ? path : std::string()};
  if (m_session.Edits(target))
  {
    return;
  }
  if (!m_session.MayReplace(target))
  {
    // Cancel: the file edited stays picked.
    SelectSessionFile();
    return;
  }
  const int game = Quake3GameIndex(GameOfConfigPath(path));
  m_session.OpenFile(
      path, kind, game != -1 ? GameOfConfigPath(path) : Quake3GameAt(ComboFileGame->ItemIndex()));
}

void FilesPage::ComboFileGameChange()
{
  m_session.SetConfigGame(Quake3GameAt(ComboFileGame->ItemIndex()));
}

void FilesPage::ShowFile(const QString& path)
{
  const QFileInfo file(path);
  ComboDirectory->SetDirectory(file.absolutePath());
  if (!FileList::MatchesMask(file.fileName(), ComboFiles->Mask()))
  {
    // The last filter lists every file.
    ComboFilter->setCurrentIndex(ComboFilter->count() - 1);
    ComboFiles->SetMask(ComboFilter->Mask());
  }
  const QList<QListWidgetItem*> found =
      ComboFiles->findItems(file.fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty())
  {
    return;
  }
  ComboFiles->setCurrentItem(found.first());
  ComboFilesClick();
}

} // namespace velnor

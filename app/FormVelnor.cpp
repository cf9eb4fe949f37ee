// The frame: creation and closing, the page switch, Save and Exit, and what
// the title and the status line say of the edit session.

#include "app/FormVelnor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>

#include "app/NativePath.h"
#include "app/editor/Editor.h"
#include "app/pages/ConfigPage.h"
#include "app/pages/FilesPage.h"
#include "app/pages/InfoPage.h"
#include "app/pages/Q3Page.h"
#include "app/pages/SamPage.h"
#include "app/widgets/Clock.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/StatusLine.h"

#include <algorithm>
#include <exception>

namespace velnor
{

namespace
{

enum MenuPage
{
  MenuSam = 0,
  MenuQ3 = 1,
};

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
  return QObject::tr("%1 in %2")
      .arg(names.join(QObject::tr(" and ")), QDir::toNativeSeparators(folder));
}

} // namespace

FormVelnor::FormVelnor(Prompts& prompts, Clock& clock, const RegistryReader& registry,
                       HomePlaces places, ProcessLister processes, std::string programDir)
    : m_prompts(prompts), m_clock(clock), m_registry(registry), m_places(std::move(places)),
      ProgramDir(std::move(programDir)),
      m_boundary([this](const std::string& message) { ShowError(message); })
{
  m_session = std::make_unique<EditSession>(EditSession::Environment{
      m_prompts, this, Title, std::move(processes), [this] { return m_configPage->Backups(); },
      [this](const std::string& message) { ShowError(message); }});
  BuildLayout();
  FitToScreen();
  ConnectHandlers();
  FormCreate();
  m_clock.Start(50, [this] { m_editor->TimerTimer(); });
}

FormVelnor::~FormVelnor()
{
  m_clock.Stop();
  // The pages and the editor go before the session they show.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void FormVelnor::FormCreate()
{
  // A target that cannot be loaded at start is reported; the window still
  // gets its title.
  m_boundary.Run([this] { LoadSettings(); });
  m_boundary.Run([this] { m_editor->LoadFavourites(); });
  ShowTarget();
  SayWhenNoGameIsFound(true);
}

void FormVelnor::FormClose()
{
  m_clock.Stop();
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
}

void FormVelnor::closeEvent(QCloseEvent* event)
{
  if (!m_closed)
  {
    // The close button, or the desktop closing the window: an edit waiting to
    // be saved is asked about first, and Cancel keeps the window.
    if (!m_session->MayEnd())
    {
      event->ignore();
      return;
    }
    m_closed = true;
    FormClose();
  }
  event->accept();
}

bool FormVelnor::SessionEnding(bool mayAsk)
{
  // Without leave to ask, nothing is written unasked: the desktop ends.
  return !mayAsk || m_session->MayEnd();
}

void FormVelnor::ConnectHandlers()
{
  const auto on = [this](void (FormVelnor::*handler)())
  { return [this, handler] { UserEvent([this, handler] { (this->*handler)(); }); }; };
  PageMenu->OnChange = [this]
  {
    UserEvent([this] { PageMenuChange(); });
    SayWhenNoGameIsFound(false);
  };
  QObject::connect(ButtonSave, &QPushButton::clicked, this, on(&FormVelnor::ButtonSaveClick));
  QObject::connect(ButtonExit, &QPushButton::clicked, this, on(&FormVelnor::ButtonExitClick));
  connect(m_session.get(), &EditSession::Changed, this, [this] { ShowTarget(); });
  connect(m_session.get(), &EditSession::Said, LabelStatus, &StatusLine::SetMessage);
  connect(m_editor, &Editor::Said, LabelStatus, &StatusLine::SetMessage);
  connect(m_filesPage, &FilesPage::Said, LabelStatus, &StatusLine::SetMessage);
  connect(m_infoPage, &InfoPage::Said, LabelStatus, &StatusLine::SetMessage);
  connect(m_editor, &Editor::OpenLaterRequested, this,
          [this](const QString& path)
          {
            UserEvent(
                [this, path]
                {
                  PageMenu->SetActivePageIndex(2);
                  m_shownPage = 2;
                  m_filesPage->ShowFile(DisplayPath(path.toStdString()));
                });
          });
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager)
          {
            const bool mayAsk = manager.allowsInteraction();
            if (!SessionEnding(mayAsk))
            {
              manager.cancel();
            }
            if (mayAsk)
            {
              manager.release();
            }
          });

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

void FormVelnor::UserEvent(const std::function<void()>& handler, bool clearsStatus)
{
  // A new action of the user, not a handler that another one runs.
  if (m_boundary.Idle() && clearsStatus)
  {
    LabelStatus->SetMessage({});
  }
  m_boundary.Run(handler);
  // Exit has closed the window: nothing of it is shown any more.
  if (!m_closed)
  {
    ShowTarget();
  }
}

void FormVelnor::ShowTarget()
{
  const QString files = m_session->TitleFiles();
  setWindowTitle(files.isEmpty() ? QString(Title) : files + QString::fromUtf8(" \u2014 ") + Title);
  const std::vector<std::string> paths = m_session->Files();
  LabelStatus->SetTarget(paths.empty() ? QString() : tr("Editing %1").arg(Described(paths)));
  // Nothing to write: Save is off.
  ButtonSave->setEnabled(!paths.empty());
  m_editor->ShowSession();
  m_filesPage->ShowSession();
}

void FormVelnor::SayWhenNoGameIsFound(bool starting)
{
  QString hint;
  const int page = PageMenu->ActivePageIndex();
  if (starting && !m_configPage->AnyGamePath())
  {
    hint = tr("No game found: set the game folders on the Config page.");
  }
  else if (page == MenuSam)
  {
    hint = m_samPage->NothingFoundHint();
  }
  else if (page == MenuQ3)
  {
    hint = m_q3Page->NothingFoundHint();
  }
  if (!hint.isEmpty())
  {
    LabelStatus->SetMessage(hint);
  }
}

void FormVelnor::ShowError(const std::string& message)
{
  m_prompts.ShowError(this, Title, QString::fromUtf8(message.c_str()));
}

void FormVelnor::ButtonExitClick()
{
  // With an edit waiting, the question about it is the one asked.
  if (m_session->Modified() ? !m_session->MayEnd()
                            : !m_prompts.AskYesNo(this, Title, tr("Do you really want to quit?")))
  {
    return;
  }
  close();
}

void FormVelnor::PageMenuChange()
{
  const int page = PageMenu->ActivePageIndex();
  // A page whose list has a pick loads it: Cancel stays on the page before.
  const bool may = page == MenuSam  ? m_samPage->MayShow()
                   : page == MenuQ3 ? m_q3Page->MayShow()
                                    : true;
  if (!may)
  {
    PageMenu->SetActivePageIndex(m_shownPage);
    return;
  }
  m_shownPage = page;
  RefreshPage();
}

void FormVelnor::RefreshPage()
{
  switch (PageMenu->ActivePageIndex())
  {
  case MenuSam:
    m_samPage->Show();
    break;
  case MenuQ3:
    m_q3Page->Show();
    break;
  default:
    break; // Files, Config and Info leave the session and the editor alone
  }
}

void FormVelnor::ButtonSaveClick()
{
  if (m_session->Files().empty())
  {
    LabelStatus->SetMessage(tr("Nothing to save: pick a player, a game or a file first."));
  }
  else if (!m_session->Modified())
  {
    LabelStatus->SetMessage(tr("Nothing to save: nothing was changed since it was read."));
  }
  else
  {
    // Says what was written itself; the session stays where the player was.
    m_session->Save();
  }
  // The lists show the names as saved.
  RefreshPage();
}

} // namespace velnor

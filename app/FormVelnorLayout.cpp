// The frame's layout: the pages on top take the height the window gains, the
// editor below them the width; Save and Exit end the editor's column of
// buttons, and the status line is the window's foot.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FormVelnor.h"
#include "app/Named.h"
#include "app/editor/Editor.h"
#include "app/pages/ConfigPage.h"
#include "app/pages/FilesPage.h"
#include "app/pages/InfoPage.h"
#include "app/pages/Q3Page.h"
#include "app/pages/SamPage.h"
#include "app/widgets/PageControl.h"
#include "app/widgets/StatusLine.h"

namespace velnor
{

namespace
{

// Puts the part on the page, filling it.
template <typename Part> Part* Fill(QWidget* page, Part* part)
{
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(part);
  return part;
}

} // namespace

QFont FormVelnor::WindowFont()
{
  QFont font = QApplication::font();
  font.setPixelSize(11);
  return font;
}

void FormVelnor::BuildLayout()
{
  setObjectName("FormVelnor");
  setWindowTitle("Velnor");
  setFont(WindowFont());
  const auto run = [this](const std::function<void()>& handler) { UserEvent(handler); };

  PageMenu = Named(new PageControl(true, this, PageControl::Pages::Scrolling), "PageMenu");
  // Accelerators apart from those of Save (S), Copy (C), Kill all tags (K),
  // Gradient (G), Exit (X), the profile (P) and the players (1 to 8).
  QWidget* pageSam = PageMenu->AddPage("PageMenuSam", tr("Serious Sa&m"));
  QWidget* pageQ3 = PageMenu->AddPage("PageMenuQ3", tr("&Q3 Engine"));
  QWidget* pageFiles = PageMenu->AddPage("PageMenuFiles", tr("&Files"));
  QWidget* pageConfig = PageMenu->AddPage("PageMenuConfig", tr("C&onfig"));
  QWidget* pageInfo = PageMenu->AddPage("PageMenuInfo", tr("&Info"));
  PageMenu->SetActivePageIndex(0);

  m_configPage = new ConfigPage(m_prompts, m_registry, m_places, run, nullptr);
  m_samPage = Fill(pageSam, new SamPage(*m_session, *m_configPage, run, nullptr));
  m_q3Page = Fill(pageQ3, new Q3Page(*m_session, *m_configPage, run, nullptr));
  m_filesPage = Fill(pageFiles, new FilesPage(*m_session, run, nullptr));
  Fill(pageConfig, m_configPage);
  m_infoPage = Fill(pageInfo, new InfoPage(Title, nullptr));

  m_editor = new Editor(
      *m_session, m_prompts, *m_configPage, run,
      [this](const std::function<void()>& handler) { UserEvent(handler, false); }, ProgramDir,
      this);
  ButtonSave = Named(new QPushButton(tr("&Save"), this), "ButtonSave");
  ButtonSave->setToolTip(tr("Writes the changes to the file (Ctrl+S)"));
  ButtonExit = Named(new QPushButton(tr("E&xit"), this), "ButtonExit");
  m_editor->AddButtons(ButtonSave, ButtonExit);
  LabelStatus = Named(new StatusLine(this), "LabelStatus");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 4, 8, 4);
  column->setSpacing(4);
  column->addWidget(PageMenu, 1);
  column->addWidget(m_editor);
  column->addWidget(LabelStatus);
}

} // namespace velnor

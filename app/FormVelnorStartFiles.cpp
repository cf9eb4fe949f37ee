// The files a game runs after its config at start: the findings about the
// config read, the one for a later file that sets the name again, and its
// button, which opens that file on the Files page.

#include <QFileInfo>
#include <QPushButton>

#include "app/CodePage.h"
#include "app/FormVelnor.h"
#include "app/NativePath.h"
#include "app/widgets/DirectoryList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "app/widgets/PageControl.h"
#include "gamefiles/IoError.h"

namespace velnor
{

namespace
{

constexpr int MenuFiles = 2;

} // namespace

void FormVelnor::ShowStartFindings(const std::string& configPath)
{
  m_fileFindings.clear();
  m_laterSetting.reset();
  if (!configPath.empty())
  {
    try
    {
      m_laterSetting = LaterSettingOf(EffectiveName(TargetGame(), configPath), configPath);
    }
    catch (const IoError&)
    {
      // The config itself was read just before; one that changed since
      // tells nothing about the files after it.
    }
    if (m_laterSetting)
    {
      const std::string& text = m_laterSetting->text;
      const std::string& file = m_laterSetting->file;
      m_fileFindings.push_back(
        {true, QString::fromUtf8(file) + BytesToQString(text.substr(file.size())), QString()});
    }
    for (const std::string& finding : m_files->ConfigFindings())
    {
      m_fileFindings.push_back({false, BytesToQString(finding), QString()});
    }
  }
  if (m_laterSetting)
  {
    ButtonOpenLater->setText(
      "Open " + QFileInfo(QString::fromUtf8(m_laterSetting->file)).fileName());
  }
  ButtonOpenLater->setVisible(m_laterSetting.has_value());
  m_checked = false;
  UpdateNameCheck();
}

void FormVelnor::ButtonOpenLaterClick()
{
  if (!m_laterSetting)
  {
    return;
  }
  const QFileInfo file(DisplayPath(m_laterSetting->path));
  PageMenu->SetActivePageIndex(MenuFiles);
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

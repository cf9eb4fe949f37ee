#include "app/widgets/FileList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/widgets/DirectoryList.h"
#include "app/widgets/DriveList.h"
#include "app/widgets/FilterList.h"

#include <algorithm>

namespace velnor
{

namespace
{

constexpr int PathRole = Qt::UserRole;

bool SameLetter(QChar a, QChar b)
{
  return a.toCaseFolded() == b.toCaseFolded();
}

// "*" matches any run of characters, "?" any one; other characters match
// themselves without regard to case.
bool Wildcard(QStringView name, QStringView mask)
{
  qsizetype n = 0;
  qsizetype m = 0;
  qsizetype starMask = -1;
  qsizetype starName = 0;
  while (n < name.size())
  {
    if (m < mask.size() && mask[m] == u'*')
    {
      starMask = m++;
      starName = n;
    }
    else if (m < mask.size() && (mask[m] == u'?' || SameLetter(mask[m], name[n])))
    {
      ++m;
      ++n;
    }
    else if (starMask >= 0)
    {
      // Let the last star take one more character and try again.
      m = starMask + 1;
      n = ++starName;
    }
    else
    {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*')
  {
    ++m;
  }
  return m == mask.size();
}

} // namespace

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::SetDirectory(const QString& directory)
{
  m_directory = directory;
  Refresh();
}

void FileList::SetMask(const QString& masks)
{
  m_masks = masks;
  Refresh();
}

void FileList::Refresh()
{
  clear();
  if (m_directory.isEmpty())
  {
    return;
  }
  // Without QDir::System and QDir::Hidden: regular files only, no dot-files.
  const QDir directory(m_directory);
  QStringList names;
  for (const QString& name : directory.entryList(QDir::Files, QDir::Unsorted))
  {
    if (MatchesMask(name, m_masks))
    {
      names << name;
    }
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  for (const QString& name : names)
  {
    auto* entry = new QListWidgetItem(name, this);
    entry->setData(PathRole, QDir::cleanPath(QFileInfo(directory, name).absoluteFilePath()));
  }
}

QString FileList::FileName() const
{
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->data(PathRole).toString();
}

bool FileList::MatchesMask(const QString& name, const QString& masks)
{
  bool any = false;
  for (const QString& part : masks.split(u';'))
  {
    const QString mask = part.trimmed();
    if (mask.isEmpty())
    {
      continue;
    }
    any = true;
    if (Wildcard(name, mask) || (mask.endsWith(QStringLiteral(".*")) && Wildcard(name, mask.chopped(2))))
    {
      return true;
    }
  }
  return !any;
}

void FileList::mousePressEvent(QMouseEvent* event)
{
  // Only the left button picks a file.
  if (event->button() != Qt::LeftButton)
  {
    event->accept();
    return;
  }
  m_pressedOnFile = itemAt(event->position().toPoint()) != nullptr;
  QListWidget::mousePressEvent(event);
}

void FileList::mouseReleaseEvent(QMouseEvent* event)
{
  QListWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && m_pressedOnFile)
  {
    m_pressedOnFile = false;
    Picked();
  }
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The first click of a double click has picked its file already; the second
  // picks only when it lands on another file.
  const QListWidgetItem* entry = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && entry && !entry->isSelected())
  {
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers());
    QListWidget::mousePressEvent(&press);
    Picked();
  }
  event->accept();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
  const QString before = FileName();
  QListWidget::keyPressEvent(event);
  const QString after = FileName();
  if (!after.isEmpty() && after != before)
  {
    Picked();
  }
}

void FileList::focusInEvent(QFocusEvent* event)
{
  QListWidget::focusInEvent(event);
  // Qt makes the first row current when the list gets the focus. With nothing
  // selected that row is no pick, and the first arrow key must select it.
  if (selectedItems().isEmpty())
  {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

QItemSelectionModel::SelectionFlags FileList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
  // Ctrl+click would unselect the selected file; a pick always selects.
  QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
  if (flags & QItemSelectionModel::Deselect)
  {
    flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  }
  return flags;
}

void FileList::Picked()
{
  if (!FileName().isEmpty() && OnClick)
  {
    OnClick();
  }
}

void LinkFileControls(DriveList& drives, DirectoryList& directories, FilterList& filters,
                      FileList& files)
{
  directories.OnDirectorySet = [&drives, &directories, &files,
                                own = std::move(directories.OnDirectorySet)] {
    files.SetDirectory(directories.Directory());
    drives.SetDriveFor(directories.Directory());
    if (own)
    {
      own();
    }
  };
  filters.OnMaskSet = [&filters, &files, own = std::move(filters.OnMaskSet)] {
    files.SetMask(filters.Mask());
    if (own)
    {
      own();
    }
  };
  drives.OnChange = [&drives, &directories, own = std::move(drives.OnChange)] {
    if (directories.SetDirectory(drives.Drive()))
    {
      if (directories.OnChange)
      {
        directories.OnChange();
      }
    }
    else
    {
      // A drive that cannot be opened leaves the browser where it was.
      drives.SetDriveFor(directories.Directory());
    }
    if (own)
    {
      own();
    }
  };
  files.SetMask(filters.Mask());
  files.SetDirectory(directories.Directory());
  drives.SetDriveFor(directories.Directory());
}

} // namespace velnor

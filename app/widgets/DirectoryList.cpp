/*
 * Shows a path as an indented chain of folders, root first, followed by the subdirectories of the
 * last one. SetDirectory checks and normalises the path, stores it, lets Fill rebuild the entries
 * from it and then runs OnDirectorySet. Double clicks and Enter go through Open, which calls
 * SetDirectory and adds OnChange when the directory really changed. Each entry carries its full
 * path and depth under two item roles: Open and EntryPath read the path, the delegate reads the
 * depth.
 */
#include "app/widgets/DirectoryList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace velnor
{

namespace
{

constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPixels = 10;

// The open and closed folder icons. Asking the icon theme for them reads many
// files, so it is done once a process, when an entry is first drawn or
// measured; the icons go with the application object.
struct FolderIcons
{
  QIcon open;
  QIcon closed;
};

FolderIcons* folderIcons = nullptr;

void FreeFolderIcons()
{
  delete folderIcons;
  // Back to null, so that a later application object in the same process loads the icons again and
  // registers this routine anew.
  folderIcons = nullptr;
}

const QIcon& FolderIcon(bool open)
{
  if (folderIcons == nullptr)
  {
    const QStyle* style = QApplication::style();
    folderIcons = new FolderIcons{style->standardIcon(QStyle::SP_DirOpenIcon),
                                  style->standardIcon(QStyle::SP_DirIcon)};
    qAddPostRoutine(FreeFolderIcons);
  }
  return open ? folderIcons->open : folderIcons->closed;
}

// An entry shows the open folder for an ancestor or the directory itself, the
// closed one for a subdirectory.
class FolderEntry final : public QListWidgetItem
{
public:
  FolderEntry(const QString& text, bool open, QListWidget* list)
    : QListWidgetItem(text, list), m_open(open)
  {
  }

  // The icon is answered on request instead of being stored in the item, so filling the list loads
  // no icons.
  QVariant data(int role) const override
  {
    return role == Qt::DecorationRole ? QVariant(FolderIcon(m_open)) : QListWidgetItem::data(role);
  }

private:
  bool m_open;
};

// Indents each entry by its depth, so the list reads as a path chain.
class DepthDelegate final : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    QStyleOptionViewItem indented = option;
    // Only the left edge moves, so the right edge stays within the row: depth 3 starts the entry
    // 30 pixels further in.
    indented.rect.adjust(Indent(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    // Widened by the same amount that paint shifts, or deep entries would be measured too narrow
    // for their text.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
  }

private:
  static int Indent(const QModelIndex& index) { return index.data(DepthRole).toInt() * IndentPixels; }
};

} // namespace

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent)
{
  // The view does not own its delegate; the parent given here deletes it with the list.
  setItemDelegate(new DepthDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  SetDirectory(QDir::currentPath());
}

bool DirectoryList::SetDirectory(const QString& path)
{
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isDir())
  {
    return false;
  }
  // Open compares entry paths with this string, so both are kept in the same clean form:
  // "/srv/maps/../games" becomes "/srv/games".
  m_directory = QDir::cleanPath(info.absoluteFilePath());
  // Fill reads m_directory, so it runs after the assignment, and the callback after both sees the
  // new state.
  Fill();
  if (OnDirectorySet)
  {
    OnDirectorySet();
  }
  return true;
}

QString DirectoryList::EntryPath(int index) const
{
  const QListWidgetItem* entry = item(index);
  return entry ? entry->data(PathRole).toString() : QString();
}

void DirectoryList::mouseDoubleClickEvent(QMouseEvent* event)
{
  const QListWidgetItem* entry = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && entry)
  {
    event->accept();
    // Open can refill the list and delete the entry, so nothing may use it afterwards.
    Open(entry);
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

void DirectoryList::keyPressEvent(QKeyEvent* event)
{
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem())
  {
    event->accept();
    Open(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryList::Open(const QListWidgetItem* item)
{
  // A copy, because SetDirectory clears the list and deletes the item while the path is still
  // needed.
  const QString path = item->data(PathRole).toString();
  // Opening the directory already shown, or one that has gone since it was listed, runs no
  // callback.
  if (path == m_directory || !SetDirectory(path))
  {
    return;
  }
  if (OnChange)
  {
    OnChange();
  }
}

void DirectoryList::Fill()
{
  clear();
  QStringList chain;
  // Climbs from the directory to the root, prepending each step: "/srv/games" gives "/", "/srv",
  // "/srv/games". The parent == path test ends the climb where no higher parent exists.
  for (QString path = m_directory;;)
  {
    chain.prepend(path);
    const QString parent = QFileInfo(path).absolutePath();
    if (QDir(path).isRoot() || parent == path)
    {
      break;
    }
    path = parent;
  }
  auto add = [this](const QString& path, const QString& text, bool open, int depth) {
    // Constructing the entry with the list appends it and makes the list its owner.
    auto* entry = new FolderEntry(text, open, this);
    entry->setData(PathRole, path);
    entry->setData(DepthRole, depth);
    return entry;
  };
  int depth = 0;
  QListWidgetItem* current = nullptr;
  for (const QString& path : chain)
  {
    const QString name = QFileInfo(path).fileName();
    // A root has no file name, so its path is shown. After the loop depth equals the chain's
    // length: for "/srv/games" the chain has depths 0 to 2 and the subdirectories get 3.
    current = add(path, name.isEmpty() ? QDir::toNativeSeparators(path) : name, true, depth++);
  }
  const QFileInfoList subdirectories = QDir(m_directory).entryInfoList(
    QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& subdirectory : subdirectories)
  {
    add(QDir::cleanPath(subdirectory.absoluteFilePath()), subdirectory.fileName(), false, depth);
  }
  // The chain holds at least m_directory, so current is set here and the keyboard starts from the
  // open directory.
  setCurrentItem(current);
}

} // namespace velnor

#include "app/widgets/DirectoryList.h"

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

// Indents each entry by its depth, so the list reads as a path chain.
class DepthDelegate final : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    QStyleOptionViewItem indented = option;
    indented.rect.adjust(Indent(index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
  }

private:
  static int Indent(const QModelIndex& index) { return index.data(DepthRole).toInt() * IndentPixels; }
};

} // namespace

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent)
{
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
  m_directory = QDir::cleanPath(info.absoluteFilePath());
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
  const QString path = item->data(PathRole).toString();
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
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
  auto add = [this](const QString& path, const QString& text, const QIcon& icon, int depth) {
    auto* entry = new QListWidgetItem(icon, text, this);
    entry->setData(PathRole, path);
    entry->setData(DepthRole, depth);
    return entry;
  };
  int depth = 0;
  QListWidgetItem* current = nullptr;
  for (const QString& path : chain)
  {
    const QString name = QFileInfo(path).fileName();
    current = add(path, name.isEmpty() ? QDir::toNativeSeparators(path) : name, open, depth++);
  }
  const QFileInfoList subdirectories = QDir(m_directory).entryInfoList(
    QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& subdirectory : subdirectories)
  {
    add(QDir::cleanPath(subdirectory.absoluteFilePath()), subdirectory.fileName(), closed, depth);
  }
  setCurrentItem(current);
}

} // namespace velnor

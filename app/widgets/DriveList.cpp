/*
 * Fills a combo box with the places a user can browse and finds the one that holds a given
 * directory. DrivePaths gathers the roots, Refresh turns them into entries with the native path as
 * text and the "/" path as data, and SetDriveFor matches on that data.
 */
#include "app/widgets/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace velnor
{

namespace
{

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity PathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;
#endif

bool HoldsFiles(const QStorageInfo& volume)
{
  // Kernel and memory file systems hold no game files.
  static const QList<QByteArray> pseudo = {
    "autofs",  "binfmt_misc", "bpf",        "cgroup",  "cgroup2",  "configfs", "debugfs",
    "devpts",  "devtmpfs",    "efivarfs",   "fusectl", "hugetlbfs", "mqueue",  "nsfs",
    "overlay", "proc",        "pstore",     "ramfs",   "rpc_pipefs", "securityfs", "squashfs",
    "sysfs",   "tmpfs",       "tracefs"};
  return volume.isValid() && volume.isReady() && !pseudo.contains(volume.fileSystemType()) &&
         QFileInfo(volume.rootPath()).isDir();
}

QStringList DrivePaths()
{
  QStringList paths;
#ifdef Q_OS_WIN
  for (const QFileInfo& drive : QDir::drives())
  {
    paths << drive.absolutePath();
  }
#else
  paths << QStringLiteral("/") << QDir::cleanPath(QDir::homePath());
  QStringList volumes;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
  {
    if (HoldsFiles(volume))
    {
      volumes << QDir::cleanPath(volume.rootPath());
    }
  }
  volumes.sort();
  paths << volumes;
  // The first occurrence stays, so the root and the home folder keep their leading places even
  // when they are mounted volumes too.
  paths.removeDuplicates();
#endif
  return paths;
}

// True when the path is the root itself or lies below it.
bool Below(const QString& path, const QString& root)
{
  if (!path.startsWith(root, PathCase))
  {
    return false;
  }
  // The match must end at a path boundary: "/media/usb2" starts with "/media/usb" but is not below
  // it. A root that ends in "/" has its boundary already.
  return path.size() == root.size() || root.endsWith(u'/') || path[root.size()] == u'/';
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
  Refresh();
  // Qt emits activated for the user's choice only, so the setCurrentIndex calls below never run
  // OnChange.
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange)
    {
      OnChange();
    }
  });
}

void DriveList::Refresh()
{
  const QString selected = Drive();
  clear();
  for (const QString& path : DrivePaths())
  {
    addItem(QDir::toNativeSeparators(path), path);
  }
  // Adding to an empty combo box selects its first entry; this restores the old choice, or none
  // when findData gives -1.
  setCurrentIndex(findData(selected));
}

QString DriveList::Drive() const
{
  return currentData().toString();
}

void DriveList::SetDriveFor(const QString& directory)
{
  const QString path = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
  int best = -1;
  qsizetype bestLength = -1;
  for (int index = 0; index < count(); ++index)
  {
    const QString root = itemData(index).toString();
    // For "/media/usb/maps" both "/" (length 1) and "/media/usb" (length 10) match, and the longer
    // one wins.
    if (root.size() > bestLength && Below(path, root))
    {
      best = index;
      bestLength = root.size();
    }
  }
  setCurrentIndex(best);
}

} // namespace velnor

#pragma once

// The directory list of the file browser: the chain of the current directory's
// ancestors down to it, then its subdirectories. A double click or Enter opens
// the directory of an entry. It never changes the process's working directory.

#include <QListWidget>

#include <functional>

namespace velnor
{

class DirectoryList : public QListWidget
{
  Q_OBJECT

public:
  /// Starts in the process's working directory.
  explicit DirectoryList(QWidget* parent = nullptr);

  /// The current directory, absolute, with "/" separators.
  QString Directory() const { return m_directory; }

  /// Shows the directory; one that does not exist leaves the list as it is and
  /// gives false. Runs OnDirectorySet only.
  bool SetDirectory(const QString& path);

  /// The directory of an entry, "" for an index out of range.
  QString EntryPath(int index) const;

  /// The user opened another directory; runs after OnDirectorySet.
  std::function<void()> OnChange;

  /// The directory changed, from code or by the user. LinkFileControls uses it
  /// to keep the file list and the drive in line.
  std::function<void()> OnDirectorySet;

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Open(const QListWidgetItem* item);
  void Fill();

  QString m_directory;
};

} // namespace velnor

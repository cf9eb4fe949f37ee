#pragma once

// The file list of the file browser: the regular files of a directory whose
// names match the masks, and the full path of the one the user picked.

#include <QListWidget>

#include <functional>

namespace velnor
{

class DirectoryList;
class DriveList;
class FilterList;

class FileList : public QListWidget
{
  Q_OBJECT

public:
  /// Starts without a directory and with the mask "*.*".
  explicit FileList(QWidget* parent = nullptr);

  /// Lists the directory; a refill leaves nothing selected and runs no callback.
  void SetDirectory(const QString& directory);
  QString Directory() const { return m_directory; }

  /// Wildcard masks separated by ";" ("*" any run, "?" one character), matched
  /// without regard to case. As on Windows, a mask ending in ".*" also matches
  /// names without a dot, so "*.*" matches every name. No mask matches every name.
  void SetMask(const QString& masks);
  QString Mask() const { return m_masks; }

  /// Reads the directory again.
  void Refresh();

  /// The full path of the selected file, "" when none is selected.
  QString FileName() const;

  /// Whether a file name matches one of the ";"-separated masks.
  static bool MatchesMask(const QString& name, const QString& masks);

  /// Once per pick by the user: a click on a file (also on the selected one),
  /// or a key that selects another file. Never when the list gets the focus.
  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

private:
  void Picked();

  QString m_directory;
  QString m_masks = QStringLiteral("*.*");
  bool m_pressedOnFile = false;
};

/// Links the file browser's controls as the user expects: the directory, set
/// from code or opened by the user, is listed by the file list and selects its
/// drive; the filter's mask, set from code or picked, becomes the file list's
/// mask; a drive picked by the user opens its root as if the user had opened
/// it there (DirectoryList::OnChange runs). Callbacks set before the call still
/// run, after the link's own work; OnChange and OnClick stay free for the
/// window. Brings the file list and the drive in line at once.
void LinkFileControls(DriveList& drives, DirectoryList& directories, FilterList& filters,
                      FileList& files);

} // namespace velnor

#pragma once

// The drive selector of the file browser. On Windows it lists the drive
// letters; elsewhere the root, the home folder and the mounted volumes that
// hold files (no pseudo file systems).

#include <QComboBox>

#include <functional>

namespace velnor
{

class DriveList : public QComboBox
{
  Q_OBJECT

public:
  /// Lists the drives and selects none.
  explicit DriveList(QWidget* parent = nullptr);

  /// Lists the drives anew; keeps the selected one when it is still there.
  void Refresh();

  /// The selected drive's root path with "/" separators, "" when none.
  QString Drive() const;

  /// Silently selects the drive whose path is the longest leading part of the
  /// directory; none when no drive holds it.
  void SetDriveFor(const QString& directory);

  /// The user picked a drive.
  std::function<void()> OnChange;
};

} // namespace velnor

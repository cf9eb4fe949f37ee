#pragma once

// The Files page: a file browser for any profile, controls file or config.
// Clicking a file makes the session edit it; a click that would drop an edit
// asks first, and Cancel leaves the list as it was. Browsing other folders
// leaves the session as it is. A config's game is told by its name and can be
// changed here.

#include <QWidget>

#include "app/session/EditSession.h"
#include "settings/Settings.h"

#include <functional>
#include <string>

class QGroupBox;
class QLabel;

namespace velnor
{

class DirectoryList;
class DriveList;
class FileList;
class FilterList;
class PickList;

class FilesPage final : public QWidget
{
  Q_OBJECT

public:
  FilesPage(EditSession& session, std::function<void(const std::function<void()>&)> run,
            QWidget* parent);

  void LoadSettings(const Settings& settings);
  void SaveSettings(Settings& settings) const;

  /// Shows the session: the file it edits picked in the list when it is
  /// there, and the game of a config.
  void ShowSession();

  /// Opens the file's folder and picks the file, as a click does.
  void ShowFile(const QString& path);

  // Handlers, by name.
  void ComboFilesClick();
  void ComboFileGameChange();

signals:
  /// A message for the status line.
  void Said(const QString& message);

private:
  void SelectSessionFile();

  EditSession& m_session;
  QGroupBox* GroupFile = nullptr;
  DriveList* ComboDrive = nullptr;
  DirectoryList* ComboDirectory = nullptr;
  FilterList* ComboFilter = nullptr;
  FileList* ComboFiles = nullptr;
  QLabel* LabelFileGame = nullptr;
  PickList* ComboFileGame = nullptr;
};

} // namespace velnor

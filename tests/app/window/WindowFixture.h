#pragma once

// Starts the real main window on the offscreen platform over a temporary
// program directory, with questions and dialogs answered from a script and a
// clock that the test steps by hand.

#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include "app/FormVelnor.h"
#include "app/editor/Editor.h"
#include "app/session/EditSession.h"
#include "app/widgets/Clock.h"
#include "gamefiles/DemoTree.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "tests/support/FakeRegistry.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace velnor
{
class ColourPanel;
}

namespace velnor::test
{

/// What the session edits, by the names the window's tests use.
inline constexpr SessionKind NothingLoaded = SessionKind::Nothing;
inline constexpr SessionKind SamPlayer = SessionKind::SamPlayer;
inline constexpr SessionKind Q3Game = SessionKind::Q3Game;
inline constexpr SessionKind ProfileFile = SessionKind::ProfileFile;
inline constexpr SessionKind ControlsFile = SessionKind::ControlsFile;
inline constexpr SessionKind ConfigFile = SessionKind::ConfigFile;

/// The window's control by its object name.
template <typename Widget> Widget* Find(const QObject& window, const char* name)
{
  auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

/// The panels of the palette, in order.
std::vector<ColourPanel*> Palette(const QObject& window);

/// The player's name as edited; empty when no name is loaded.
std::string PlayerName(FormVelnor& window);

/// The text the box shows has an edit waiting to be saved.
bool ShownModified(FormVelnor& window);

/// The game path's edit on the Config page.
QLineEdit* GamePathEdit(const QObject& window, GameLookup game);

class WindowTest : public ::testing::Test
{
protected:
  void TearDown() override;

  /// The program directory, ending with "/".
  std::string ProgramDir() const { return dir.path().string() + "/"; }

  /// Writes Velnor.ini with the lines of section "Editor".
  void WriteSettings(const std::string& editorLines);

  /// Writes the demo game tree below the test folder and Velnor.ini naming its
  /// game paths, the page last shown and the further lines; returns the paths.
  /// The First Encounter's players are 1, 2 and 5; their controls, 1's with talk actions.
  DemoGamePaths WriteDemoSettings(int lastPage, const std::string& moreLines = "");
  /// The settings lines of every game path of the demo tree: "SamTSEPath=...\r\n" ...
  static std::string GamePathLines(const DemoGamePaths& games);

  /// The bytes of Velnor.ini.
  std::string SettingsFile() const;

  /// Creates the window, which loads the settings and the page last shown.
  FormVelnor& Start();

  /// Closes the window through its close box, an edit left unsaved dropped.
  void Close();

  /// The child control by its object name.
  template <typename Widget> Widget* Control(const char* name) const
  {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  /// Clicks a page tab of PageMenu as the user does.
  void ChooseMenuPage(int index);

  /// Types text at the editing box's caret as the user does.
  void Type(const QString& text);

  /// The entries of a drop-down, in order.
  static QStringList Items(const QComboBox* list);

  /// Presses the keys as the user does, in the window made active, on the
  /// widget that has the focus.
  void Press(QKeyCombination keys);

  TempDir dir;
  ScriptedPrompts prompts;
  ManualClock clock;
  FakeRegistry registry;
  HomePlaces places; // none: start-up finds no game unless a test gives a fake home
  /// The programs the test started under a game's name: of the running
  /// processes, the window's game-running guard sees only these, so that no
  /// program of another test or of the user ever asks.
  std::vector<long> gameProcesses;
  std::unique_ptr<FormVelnor> window;
};

} // namespace velnor::test

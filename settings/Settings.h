#pragma once

// Velnor's own settings: the file Velnor.ini beside the program, section
// "Editor", read once at start and written once at close. A game path the file
// leaves empty is looked up in the registry, and when that gives nothing, where
// today's installs keep the game.

#include "settings/Discovery.h"
#include "settings/HomePlaces.h"
#include "settings/Registry.h"
#include "markup/Markup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace velnor
{

/// The settings file's name, put after the program's directory.
inline constexpr const char* SettingsFileName = "Velnor.ini";

/// The section that holds every key.
inline constexpr const char* SettingsSection = "Editor";

/// A settings file that cannot be written; the message names the file and the
/// reason, as "Cannot write settings file /x/Velnor.ini: Permission denied".
class SettingsError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

/// Where the window was when it closed: its place on the desktop without the
/// frame, in logical pixels, as it is when not maximised, and whether it was
/// maximised.
struct WindowPlace
{
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool maximized = false;

  bool operator==(const WindowPlace&) const = default;
};

/// The values, each with its default, and the window's place. Texts are byte
/// strings (paths native).
struct Settings
{
  /// The game paths in GameLookup order, each under the settings key the table
  /// of games gives it. The two Serious Sam keys run crosswise to their
  /// content: SamTSEPath holds the First Encounter path, SamTFEPath the Second;
  /// stored files rely on that pairing.
  std::array<std::string, std::size(AllGameLookups)> GamePaths{};
  std::string LastOpenPath;        // directory of the Files page
  std::int32_t SamGame = 0;        // position in the Encounter list, -1 for none
  std::int32_t FlashBack = 0;      // item index: 0 no flash, 1 to 10 the speeds 0 to 9
  TColor ColorBack = 20480;        // the preview background, a dark green
  std::string AddColor = "000000";
  std::string AddFlash = "0";
  std::string AddTrans = "ff";
  TColor Fade1 = 20480;
  TColor Fade2 = 20480;
  bool ActiveDblClick = true;
  bool MakeBackup = true;
  std::int32_t LastPage = 4;       // 0 Serious Sam, 1 Q3 Engine, 2 Files, 3 Config, 4 Info
  /// Keys WindowLeft, WindowTop, WindowWidth, WindowHeight and WindowMaximized;
  /// none until a window has closed (a file without them, or with a width or
  /// height that is not above 0).
  std::optional<WindowPlace> Window;

  /// Where each game path came from at start, in GameLookup order; never
  /// written to the file.
  std::array<PathSource, std::size(AllGameLookups)> PathSources{};

  bool operator==(const Settings&) const = default;
};

/// The settings key of the game's path (SamTSEPath, SamTFEPath, Q3APath ...),
/// from the table of games.
std::string_view GamePathKey(GameLookup game);

/// The game's path in the settings.
const std::string& GamePathOf(const Settings& settings, GameLookup game);
std::string& GamePathOf(Settings& settings, GameLookup game);

/// The settings of the file, in the order start-up reads them. A missing or
/// unreadable file, a missing or empty key and a number that cannot be read give
/// the defaults; nothing is reported, but when unreadable is given it receives
/// why a file that is there could not be read (for example it is no regular
/// file, or larger than the 64 MiB a settings file may hold). The file is read
/// as every game file is (InputFile.h), so it never blocks on a FIFO. Each game
/// path that reads empty is looked up once in the registry, in GameLookup order
/// (a game whose installer writes no key is not looked up); a path the file
/// holds is never compared with the registry.
/// A path still empty then is the one ChooseFoundPath takes from the discovery
/// in the places, which runs only when such a path is left. An empty
/// LastOpenPath becomes the First Encounter path (as just filled) followed by
/// "Players" and the separator.
Settings ReadSettingsFile(const std::string& iniPath, const RegistryReader& registry,
                          const HomePlaces& places, std::string* unreadable = nullptr);

/// Writes every value in the order SamTSEPath, SamTFEPath, Q3APath, Q3TAPath,
/// RtCWPath, OAPath, ETPath, ETLPath, UrTPath, WoPPath, LastOpenPath, SamGame,
/// FlashBack, ColorBack, AddColor, AddFlash, AddTrans, Fade1, Fade2, LastPage,
/// ActiveDblClick, MakeBackup, then, when the window's place is known,
/// WindowLeft, WindowTop, WindowWidth, WindowHeight, WindowMaximized (else their
/// lines stay as they are). Keys already in the file are replaced where they
/// stand and every other line is kept; a new file lists the keys in this order.
/// Empty texts are written as empty values.
/// The file is replaced at once, never left half written, by the writer of every
/// game file (SafeFile.h), so a read-only file stays as it is; the file's lock
/// (FileLock.h) is held from the read to the write. Throws
/// SettingsError when the file cannot be read back or written, and after
/// writing the rest when a text holds CR, LF or a zero byte: that value is not
/// written and the key's line in the file stays as it was.
void WriteSettingsFile(const std::string& iniPath, const Settings& settings);

} // namespace velnor

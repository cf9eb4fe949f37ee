// Where Velnor.ini lies: beside the program for portable use and wherever the
// user may write the program's folder, else in the user's settings folder.

#include "settings/SettingsLocation.h"

#include "platform/Paths.h"
#include "platform/Program.h"
#include "tests/support/FakeHome.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace velnor
{
namespace
{

namespace fs = std::filesystem;

const std::string Program = std::string("/opt/velnor") + PathSeparator;
const std::string Sep(1, PathSeparator);

HomePlaces LinuxPlaces(const std::string& configHome)
{
  HomePlaces places;
  places.configHome = configHome;
  return places;
}

HomePlaces WindowsPlaces(const std::string& appData)
{
  HomePlaces places;
  places.appData = appData;
  return places;
}

struct LocationCase
{
  const char* name;
  bool holdsSettings;
  bool userMayWrite;
  HomePlaces places;
  std::string expected;
};

TEST(ChooseSettingsDirectory, PortableFileAndWritableFolderStayBesideTheProgram)
{
  const LocationCase cases[] = {
      {"writable, no file", false, true, LinuxPlaces("/home/u/.config"), Program},
      {"writable, with file", true, true, LinuxPlaces("/home/u/.config"), Program},
      {"read-only, with file", true, false, LinuxPlaces("/home/u/.config"), Program},
      {"read-only, no file", false, false, LinuxPlaces("/home/u/.config"),
       "/home/u/.config" + Sep + "Velnor" + Sep},
      {"read-only, no file, Windows", false, false, WindowsPlaces("C:\\Users\\u\\AppData"),
       "C:\\Users\\u\\AppData" + Sep + "Velnor" + Sep},
      {"read-only, no file, no home", false, false, HomePlaces(), Program},
  };
  for (const LocationCase& c : cases)
  {
    const ProgramFolder folder{Program, c.holdsSettings, c.userMayWrite};
    EXPECT_EQ(ChooseSettingsDirectory(folder, c.places), c.expected) << c.name;
  }
}

TEST(LookAtProgramFolder, SeesTheSettingsFileAndWhetherTheUserMayWrite)
{
  const test::TempDir dir;
  const std::string folder = Utf8FromPath(dir.path()) + PathSeparator;
  const ProgramFolder empty = LookAtProgramFolder(folder);
  EXPECT_EQ(empty.directory, folder);
  EXPECT_FALSE(empty.holdsSettings);
#ifdef _WIN32
  EXPECT_EQ(empty.userMayWrite, MayKeepOwnFilesIn(folder));
#else
  // The superuser may write every folder, the system's too: that says nothing.
  EXPECT_EQ(empty.userMayWrite, ::geteuid() != 0);
#endif
  EXPECT_TRUE(fs::is_empty(dir.path())) << "the look leaves nothing behind";

  dir.Write("Velnor.ini", "");
  EXPECT_TRUE(LookAtProgramFolder(folder).holdsSettings);
  // A link that leads nowhere is still the settings file: reading and writing
  // it say what is wrong, rather than the settings moving elsewhere unseen.
  fs::remove(dir.path() / "Velnor.ini");
#ifndef _WIN32
  fs::create_symlink(dir.path() / "gone", dir.path() / "Velnor.ini");
  EXPECT_TRUE(LookAtProgramFolder(folder).holdsSettings);
#endif

  EXPECT_FALSE(LookAtProgramFolder("").userMayWrite);
}

#ifndef _WIN32
TEST(LookAtProgramFolder, AFolderWithoutWritePermissionIsNotTheUsers)
{
  const test::TempDir dir;
  const fs::path program = dir.path() / "bin";
  fs::create_directories(program);
  fs::permissions(program, fs::perms::owner_write | fs::perms::group_write |
                             fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_FALSE(LookAtProgramFolder(Utf8FromPath(program) + "/").userMayWrite);
  fs::permissions(program, fs::perms::owner_all);
}

// An install below /usr: the settings go to $XDG_CONFIG_HOME/Velnor, by
// default ~/.config/Velnor, which is made before the window writes there.
TEST(SettingsDirectory, AReadOnlyInstallUsesTheUsersSettingsFolder)
{
  test::FakeHome fake;
  const std::string program = fake.Folder("usr/bin") + "/";
  fs::permissions(program, fs::perms::owner_write | fs::perms::group_write |
                             fs::perms::others_write,
                  fs::perm_options::remove);
  const std::string home = Utf8FromPath(fake.home());

  const std::string byDefault = SettingsDirectory(program, HomePlacesOfThisUser());
  EXPECT_EQ(byDefault, home + "/.config/Velnor/");
  MakeSettingsDirectory(byDefault);
  EXPECT_TRUE(fs::is_directory(byDefault));

  fake.Set("XDG_CONFIG_HOME", home + "/settings");
  EXPECT_EQ(SettingsDirectory(program, HomePlacesOfThisUser()), home + "/settings/Velnor/");

  // Portable use: a settings file beside the program wins even so.
  fs::permissions(program, fs::perms::owner_all);
  fake.dir().Write("usr/bin/Velnor.ini", "");
  fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(SettingsDirectory(program, HomePlacesOfThisUser()), program);
  fs::permissions(program, fs::perms::owner_all);
}
#endif

} // namespace
} // namespace velnor

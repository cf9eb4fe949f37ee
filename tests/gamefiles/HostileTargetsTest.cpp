// Hostile targets: every reader and writer of velnor-cli, and the settings
// writer that the window runs at close, meets a directory, a FIFO, devices,
// links to them, broken links, read-only and immutable files, files far too
// large and a backup that another user owns. Each refuses with a clear error
// naming the path, returns at once (a FIFO never makes it wait), and leaves
// every file as it was: same bytes, same inode, same mode and owner, no
// temporary file, no folder touched. After the table: what backups take from
// the file they copy, a signal during a large write, and changes made at once.

#ifdef _WIN32

#include <gtest/gtest.h>

TEST(HostileTargets, EveryReaderAndWriterRefusesAndTouchesNothing)
{
  GTEST_SKIP() << "devices, FIFOs, links, immutable files and permission bits as Linux has them; "
                  "WindowsTargetsTest covers what Windows has";
}

#else

#include "settings/Settings.h"
#include "tests/gamefiles/Support.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <spawn.h>
#include <sys/file.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#include <utility>
#include <vector>

namespace velnor
{
namespace
{

namespace fs = std::filesystem;
using test::Result;

// The unprivileged user of the permission cases: root ignores modes.
constexpr uid_t Nobody = 65534;
// A hang is cut off here and fails the case; a sound call returns at once.
constexpr int TimeoutSeconds = 20;

bool IsRoot()
{
  return ::geteuid() == 0;
}

// --- What is compared before and after ----------------------------------------

// Every entry below the folder, the folder itself included, by its path: type,
// mode, owner, inode, size, modification time, device number, link target and
// the bytes of a regular file up to 1 MiB. A write, a replacement, a new or a
// removed file (a temporary file made and removed changes its folder's time)
// all show as a difference.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
  std::map<std::string, std::string> entries;
  const auto describe = [&](const fs::path& path) {
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0)
    {
      entries[path.string()] = "unreadable";
      return;
    }
    std::string text = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid) + ":" +
                       std::to_string(status.st_gid) + " ino " + std::to_string(status.st_ino) +
                       " size " + std::to_string(status.st_size) + " mtime " +
                       std::to_string(status.st_mtim.tv_sec) + "." +
                       std::to_string(status.st_mtim.tv_nsec) + " rdev " +
                       std::to_string(status.st_rdev);
    if (S_ISLNK(status.st_mode))
    {
      text += " -> " + fs::read_symlink(path).string();
    }
    else if (S_ISREG(status.st_mode) && status.st_size <= 1024 * 1024)
    {
      text += " bytes " + test::ReadBytes(path);
    }
    entries[path.string()] = text;
  };
  describe(folder);
  for (const auto& entry : fs::recursive_directory_iterator(folder))
  {
    describe(entry.path());
  }
  return entries;
}

// --- The uses: every reader and writer that can meet a file ---------------------

enum Role
{
  Reads,    // reads the file and refuses it
  Writes,   // reads it (when it can), then refuses to write it
  Replaces, // writes it without reading it
  BacksUp,  // copies another file to it
};

struct Use
{
  const char* name;
  const char* place; // the file the use meets, below the work folder
  Role role;
  std::string content;  // of the place, where a target keeps it a readable file
  bool warnsOnly;       // the start-up readers: defaults and a warning, status 0
  bool missingIsFine;   // a missing file is no error for this use
  // velnor-cli's arguments; empty for the settings writer, run in the process.
  std::function<std::vector<std::string>(const fs::path& work, const std::string& place)> args;
};

std::string Profile(const std::string& name)
{
  std::string bytes = "PLC4";
  bytes += static_cast<char>(name.size());
  bytes += std::string(3, '\0') + name + std::string(52, '\x07');
  return bytes;
}

const std::string Config = "bind x y\r\nseta name \"^1Sarge\"\r\n";
const std::string Controls =
  "Button\n Name: ZARQ Talk hi\n Key1: H\n Key2: None\r\n Pressed:  say(\"hi\");\r\n"
  " Released: ;\r\n";
const std::string Ini = "[Editor]\r\nLastPage=1\r\n";

std::vector<Use> Uses()
{
  using Args = std::vector<std::string>;
  const auto none = [](const fs::path& work) { return (work / "none.ini").string(); };
  return {
    {"name get (profile)", "Player0.plr", Reads, Profile("Sam"), false, false,
     [](const fs::path&, const std::string& p) { return Args{"name", "get", p}; }},
    {"name get (config)", "q3config.cfg", Reads, Config, false, false,
     [](const fs::path&, const std::string& p) { return Args{"name", "get", p}; }},
    {"talk list", "controls0.ctl", Reads, Controls, false, false,
     [](const fs::path&, const std::string& p) { return Args{"talk", "list", p}; }},
    {"games (settings file)", "Velnor.ini", Reads, Ini, true, true,
     [](const fs::path&, const std::string& p) { return Args{"games", "--ini", p}; }},
    {"games (registry file)", "prefix/system.reg", Reads, "WINE REGISTRY Version 2\n", true, true,
     [none](const fs::path& w, const std::string&) { return Args{"games", "--ini", none(w)}; }},
    {"name set (profile)", "Player0.plr", Writes, Profile("Sam"), false, false,
     [](const fs::path&, const std::string& p) { return Args{"name", "set", p, "Serious"}; }},
    {"name set (config)", "q3config.cfg", Writes, Config, false, false,
     [](const fs::path&, const std::string& p) { return Args{"name", "set", p, "^2Doom"}; }},
    {"talk add", "controls0.ctl", Writes, Controls, false, false,
     [](const fs::path&, const std::string& p) { return Args{"talk", "add", p, "G", "gg"}; }},
    {"settings writer", "Velnor.ini", Writes, Ini, false, true, nullptr},
    {"name set --backup", "q3config.cfg_Backup", BacksUp, "older backup", false, true,
     [](const fs::path& w, const std::string&) {
       return Args{"name", "set", (w / "q3config.cfg").string(), "^2Doom", "--backup"};
     }},
#ifdef VELNOR_CLI_PNG
    {"render --png", "preview.png", Replaces, "older image", false, true,
     [](const fs::path&, const std::string& p) { return Args{"render", "--png", p, "^1Hi"}; }},
#endif
  };
}

// --- The targets ------------------------------------------------------------------

bool SetInodeFlag(const fs::path& path, int flag, bool on)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    return false;
  }
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | flag : flags & ~flag;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// Clears an inode flag again when a case ends, however it ends: the folder
// could not be removed otherwise.
class FlagClearer
{
public:
  FlagClearer(fs::path path, int flag) : m_path(std::move(path)), m_flag(flag) {}
  ~FlagClearer()
  {
    if (m_flag != 0)
    {
      SetInodeFlag(m_path, m_flag, false);
    }
  }
  FlagClearer(const FlagClearer&) = delete;
  FlagClearer& operator=(const FlagClearer&) = delete;

private:
  fs::path m_path;
  int m_flag;
};

// Makes the target at the place; returns why it cannot be made here, or nothing.
using Maker = std::function<std::string(const fs::path& place, const Use& use)>;

std::string MakeNode(const fs::path& path, mode_t type, unsigned minor)
{
  if (type != S_IFIFO && !IsRoot())
  {
    return "making a device node needs root";
  }
  // Character devices 1:3 and 1:5 are the null device and the endless zeros,
  // made here inside the test's own folder.
  return ::mknod(path.c_str(), type | 0666, type == S_IFIFO ? 0 : makedev(1, minor)) == 0
           ? ""
           : std::string("mknod: ") + std::strerror(errno);
}

std::string MakeLink(const fs::path& place, const fs::path& to)
{
  fs::create_symlink(to, place);
  return "";
}

std::string MakeFile(const fs::path& place, const std::string& bytes)
{
  test::WriteBytes(place, bytes);
  return "";
}

struct Target
{
  const char* name;
  Maker make;
  // The part of the message; empty where the target is harmless for that role.
  std::string followed; // a reader, or a writer that follows links
  std::string backedUp; // the backup copy, which never follows a link
  bool missing = false; // the use meets no file at all
  bool asNobody = false;
  int inodeFlag = 0;     // to clear again before the folder is removed
  bool readable = false; // readers take it: only writers refuse it
  bool tooLarge = false; // only a use that reads it refuses it
};

std::vector<Target> Targets()
{
  const std::string link = "not a regular file but a symbolic link";
  const std::string folder = "not a regular file but a directory";
  const std::string fifo = "not a regular file but a FIFO";
  const std::string device = "not a regular file but a character device";
  const std::string readOnly = "the file is read-only";
  const auto beside = [](const fs::path& place, const char* name) {
    return place.parent_path() / name;
  };
  const auto makeFolder = [](const fs::path& p) {
    fs::create_directory(p);
    return MakeFile(p / "in", "x");
  };
  return {
    {"directory", [=](const fs::path& p, const Use&) { return makeFolder(p); }, folder, folder},
    {"FIFO", [](const fs::path& p, const Use&) { return MakeNode(p, S_IFIFO, 0); }, fifo, fifo},
    {"character device", [](const fs::path& p, const Use&) { return MakeNode(p, S_IFCHR, 3); },
     device, device},
    {"device of endless zeros",
     [](const fs::path& p, const Use&) { return MakeNode(p, S_IFCHR, 5); }, device, device},
    {"link to a directory",
     [=](const fs::path& p, const Use&) {
       makeFolder(beside(p, "elsewhere"));
       return MakeLink(p, "elsewhere");
     },
     folder, link},
    {"link to a FIFO",
     [=](const fs::path& p, const Use&) {
       const std::string made = MakeNode(beside(p, "fifo"), S_IFIFO, 0);
       return made.empty() ? MakeLink(p, "fifo") : made;
     },
     fifo, link},
    {"link to a device",
     [=](const fs::path& p, const Use&) {
       const std::string made = MakeNode(beside(p, "null"), S_IFCHR, 3);
       return made.empty() ? MakeLink(p, "null") : made;
     },
     device, link},
    {"dangling link", [](const fs::path& p, const Use&) { return MakeLink(p, "missing"); },
     "No such file or directory", link, true},
    {"link loop",
     [=](const fs::path& p, const Use&) {
       fs::create_symlink(p.filename(), beside(p, "loop"));
       return MakeLink(p, "loop");
     },
     "Too many levels of symbolic links", link},
    {"link to a regular file",
     [=](const fs::path& p, const Use& use) {
       MakeFile(beside(p, "other.txt"), use.content);
       return MakeLink(p, "other.txt");
     },
     "", link},
    {"read-only file (0444)",
     [](const fs::path& p, const Use& use) {
       MakeFile(p, use.content);
       fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       // Nobody's own file, so that only its mode stands in the way.
       return !IsRoot() || ::chown(p.c_str(), Nobody, Nobody) == 0 ? "" : "cannot give it away";
     },
     readOnly, readOnly, false, true},
    {"file of another owner",
     [](const fs::path& p, const Use& use) {
       return IsRoot() ? MakeFile(p, use.content) : "only root can make a file of another owner";
     },
     readOnly, readOnly, false, true},
    // A player's read-only config stays so for the superuser too.
    {.name = "read-only file (0444) met by its owner or root",
     .make =
       [](const fs::path& p, const Use& use) {
         MakeFile(p, use.content);
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return "";
       },
     .followed = readOnly,
     .backedUp = readOnly,
     .readable = true},
    // Anyone may write it; a backup would give the copy to its owner.
    {.name = "backup of another user (0666)",
     .make =
       [](const fs::path& p, const Use& use) {
         MakeFile(p, use.content);
         fs::permissions(p, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                               fs::perms::others_exec));
         return !IsRoot()                                ? "only root can give a file away"
                : ::chown(p.c_str(), Nobody, Nobody) == 0 ? ""
                                                          : "cannot give it away";
       },
     .followed = "",
     .backedUp = "it belongs to user 65534",
     .readable = true},
    {"immutable file",
     [](const fs::path& p, const Use& use) {
       MakeFile(p, use.content);
       return SetInodeFlag(p, FS_IMMUTABLE_FL, true) ? "" : "the file system keeps no immutable flag";
     },
     readOnly + " (immutable)", readOnly + " (immutable)", false, false, FS_IMMUTABLE_FL},
    {"append-only file",
     [](const fs::path& p, const Use& use) {
       MakeFile(p, use.content);
       return SetInodeFlag(p, FS_APPEND_FL, true) ? "" : "the file system keeps no append-only flag";
     },
     readOnly + " (append-only)", readOnly + " (append-only)", false, false, FS_APPEND_FL},
    {.name = "2 GB sparse file",
     .make =
       [](const fs::path& p, const Use& use) {
         MakeFile(p, use.content);
         fs::resize_file(p, std::uintmax_t{2} << 30);
         return "";
       },
     .followed = "it holds 2147483648 bytes, and",
     .backedUp = "",
     .tooLarge = true},
  };
}

// The message a target gives for a use; empty when it is no refusal there.
std::string Expected(const Target& target, const Use& use)
{
  if (target.missing && use.missingIsFine && use.role != BacksUp)
  {
    return "";
  }
  if (target.tooLarge && use.role == Replaces)
  {
    return "";
  }
  if (target.asNobody || target.inodeFlag != 0 || target.readable)
  {
    // Reading needs no write access: only the writers refuse these.
    return use.role == Reads ? "" : use.role == BacksUp ? target.backedUp : target.followed;
  }
  return use.role == BacksUp ? target.backedUp : target.followed;
}

// --- Running a use ------------------------------------------------------------------

Result RunCli(const test::TempDir& dir, const std::vector<std::string>& args, bool asNobody,
              const fs::path& prefix)
{
  std::vector<std::string> command = {"-s", "KILL", std::to_string(TimeoutSeconds)};
  if (asNobody)
  {
    for (const char* arg : {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"})
    {
      command.emplace_back(arg);
    }
  }
  command.push_back("env");
  command.push_back("WINEPREFIX=" + prefix.string());
  command.push_back(VELNOR_CLI);
  command.insert(command.end(), args.begin(), args.end());
  return test::RunProgram("timeout", command, dir);
}

// Runs the call in a child process, as nobody when asked; status 0 when it
// returned, 1 with its message when it threw, -1 when it had to be killed.
Result RunInChild(const std::function<void()>& call, bool asNobody)
{
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0)
  {
    return {-2, "", "no pipe"};
  }
  const pid_t child = ::fork();
  if (child == 0)
  {
    ::close(pipeEnds[0]);
    std::string message;
    int status = 0;
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                     ::setresuid(Nobody, Nobody, Nobody) != 0))
    {
      message = "cannot become nobody";
      status = 3;
    }
    else
    {
      try
      {
        call();
      }
      catch (const std::exception& error)
      {
        message = error.what();
        status = 1;
      }
    }
    const ssize_t ignored = ::write(pipeEnds[1], message.data(), message.size());
    (void)ignored;
    ::_exit(status);
  }
  ::close(pipeEnds[1]);
  std::string message;
  pollfd wait = {pipeEnds[0], POLLIN, 0};
  bool killed = false;
  for (;;)
  {
    if (::poll(&wait, 1, TimeoutSeconds * 1000) <= 0)
    {
      ::kill(child, SIGKILL);
      killed = true;
      break;
    }
    char buffer[4096];
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0)
    {
      break;
    }
    message.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {killed || !WIFEXITED(status) ? -1 : WEXITSTATUS(status), "", message};
}

// --- The table ----------------------------------------------------------------------

TEST(HostileTargets, EveryReaderAndWriterRefusesAndTouchesNothing)
{
  int run = 0;
  for (const Target& target : Targets())
  {
    for (const Use& use : Uses())
    {
      const std::string expected = Expected(target, use);
      if (expected.empty())
      {
        continue;
      }
      SCOPED_TRACE(std::string(target.name) + " met by " + use.name);
      test::TempDir dir;
      const fs::path work = dir.path() / "work";
      fs::create_directories(work / "prefix");
      const fs::path place = work / use.place;
      if (use.role == BacksUp)
      {
        test::WriteBytes(work / "q3config.cfg", Config);
      }
      const std::string skip = target.make(place, use);
      const FlagClearer clearer(place, skip.empty() ? target.inodeFlag : 0);
      if (!skip.empty())
      {
        std::cout << "skipped " << target.name << " met by " << use.name << ": " << skip << "\n";
        continue;
      }
      // As any other user than root the test is itself the unprivileged one.
      const bool asNobody = target.asNobody && IsRoot();
      if (asNobody)
      {
        // Nobody may pass the test's folder, write in the work folder and write
        // the file backed up, so only the target's own permission stands in the way.
        fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
        std::vector<fs::path> owned = {work, work / "prefix"};
        if (use.role == BacksUp)
        {
          owned.push_back(work / "q3config.cfg");
        }
        for (const fs::path& path : owned)
        {
          ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
        }
      }
      const auto before = Snapshot(work);

      Result result;
      if (use.args)
      {
        result = RunCli(dir, use.args(work, place.string()), asNobody, work / "prefix");
      }
      else
      {
        result = RunInChild([&] { WriteSettingsFile(place.string(), Settings()); }, asNobody);
      }
      ++run;

      EXPECT_EQ(result.status, use.warnsOnly ? 0 : 1) << result.err;
      EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(place.string()), std::string::npos) << result.err;
      EXPECT_EQ(Snapshot(work), before);
    }
  }
  EXPECT_GT(run, 0);
}

// --- Backups ------------------------------------------------------------------------

struct Owner
{
  uid_t user;
  gid_t group;
};

struct Status
{
  mode_t mode;
  uid_t user;
  gid_t group;
};

Status StatusOf(const fs::path& path)
{
  struct stat status = {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return {status.st_mode & 07777, status.st_uid, status.st_gid};
}

// A backup takes the mode bits, owner and group of the file it copies, never
// those of the backup it replaces: a private config never gets a backup that
// others may read. A backup that another user owns is refused before anything
// is written; one the process may not give the file's group has the group's
// bits of others. The set-user-ID and set-group-ID bits stay where the
// writer may keep them.
TEST(HostileTargets, BackupsTakeTheModeAndOwnerOfTheFileTheyCopy)
{
  if (!IsRoot())
  {
    GTEST_SKIP() << "owners other than the test's own need root";
  }
  const Owner root{0, 0};
  const Owner nobody{Nobody, Nobody};
  struct Case
  {
    const char* name;
    mode_t mode;                   // of the config
    Owner owner;                   // of the config
    std::optional<Status> old;     // the backup there before
    bool asNobody;                 // velnor-cli runs as nobody
    std::optional<Status> backup;  // the backup after; nothing: refused
  } const cases[] = {
      {"private config, no backup yet", 0600, root, {}, false, Status{0600, 0, 0}},
      {"private config, an old backup open to all", 0600, root, Status{0666, 0, 0}, false,
       Status{0600, 0, 0}},
      {"config of another user, no backup yet",
       0640,
       nobody,
       {},
       false,
       Status{0640, Nobody, Nobody}},
      {"config and backup of another user", 0604, nobody, Status{0666, Nobody, Nobody}, false,
       Status{0604, Nobody, Nobody}},
      {"backup of another user than the config's",
       0600,
       root,
       Status{0666, Nobody, Nobody},
       false,
       {}},
      // Nobody owns the config but is no member of its group, root's.
      {"group the writer may not give",
       0640,
       Owner{Nobody, 0},
       {},
       true,
       Status{0600, Nobody, Nobody}},
      // A write by an unprivileged process clears these bits; the owner may set them again.
      {"set-user-ID config of an ordinary user",
       04600,
       nobody,
       {},
       true,
       Status{04600, Nobody, Nobody}},
      {"set-group-ID config of an ordinary user", 02640, nobody, Status{0600, Nobody, Nobody}, true,
       Status{02640, Nobody, Nobody}},
      {"set-group-ID of a group the writer may not give",
       02640,
       Owner{Nobody, 0},
       {},
       true,
       Status{0600, Nobody, Nobody}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    const fs::path work = dir.path() / "work";
    fs::create_directory(work);
    ASSERT_EQ(::chown(work.c_str(), c.asNobody ? Nobody : 0, c.asNobody ? Nobody : 0), 0);
    const fs::path config = work / "q3config.cfg";
    const fs::path backup = work / "q3config.cfg_Backup";
    test::WriteBytes(config, Config);
    ASSERT_EQ(::chown(config.c_str(), c.owner.user, c.owner.group), 0);
    ASSERT_EQ(::chmod(config.c_str(), c.mode), 0);
    if (c.old)
    {
      test::WriteBytes(backup, "older backup");
      ASSERT_EQ(::chown(backup.c_str(), c.old->user, c.old->group), 0);
      ASSERT_EQ(::chmod(backup.c_str(), c.old->mode), 0);
    }
    const auto before = Snapshot(work);

    // --force: a Quake III server running on the machine is no matter here.
    const Result result = RunCli(
      dir, {"name", "set", config.string(), "^2Doom", "--backup", "--force"}, c.asNobody, work);

    if (!c.backup)
    {
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find("Cannot write " + backup.string() + ": it belongs to user 65534"),
                std::string::npos)
        << result.err;
      EXPECT_EQ(Snapshot(work), before) << "nothing written";
      continue;
    }
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(test::ReadBytes(backup), Config);
    // The config, replaced by the same writer, ends the same way.
    for (const fs::path& file : {backup, config})
    {
      const Status made = StatusOf(file);
      EXPECT_EQ(made.mode, c.backup->mode) << file;
      EXPECT_EQ(made.user, c.backup->user) << file;
      EXPECT_EQ(made.group, c.backup->group) << file;
    }
  }
}

// --- Links of other users ----------------------------------------------------------

// A user id that no account has: the owner of the links another user made.
// Nothing outside the test's folder names it, so nothing is left to remove.
uid_t UnusedUser()
{
  uid_t user = 61000;
  while (::getpwuid(user) != nullptr)
  {
    ++user;
  }
  return user;
}

// Root, given a path through a link another user made, writes only a file
// that user owns: a link of a user who is neither root nor the file's owner
// is refused, whatever --force says, with both users named.
TEST(HostileTargets, NoWriteThroughAnotherUsersLink)
{
  if (!IsRoot())
  {
    GTEST_SKIP() << "links owned by another user can only be made by root; as an ordinary user "
                    "this test cannot make one";
  }
  const uid_t other = UnusedUser();
  struct Case
  {
    const char* name;
    const char* path;   // below the work folder
    bool otherOwnsFile; // srv/q3config.cfg belongs to the other user, not root
    bool refused;
  } const cases[] = {
      {"the other user's link to root's file", "home/baseq3/q3config.cfg", false, true},
      {"the other user's linked folder to root's", "home/srvlink/q3config.cfg", false, true},
      {"root's link to the other user's link", "rootlink.cfg", false, true},
      {"the other user's link to the other user's file", "home/baseq3/q3config.cfg", true, false},
      {"root's link to the other user's file", "rootdirect.cfg", true, false},
      {"root's own file, named directly", "srv/q3config.cfg", false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path work = dir.path() / "work";
    fs::create_directories(work / "home" / "baseq3");
    fs::create_directories(work / "srv");
    const fs::path file = work / "srv" / "q3config.cfg";
    test::WriteBytes(file, Config);
    if (c.otherOwnsFile)
    {
      ASSERT_EQ(::chown(file.c_str(), other, other), 0);
    }
    const auto link = [&](const fs::path& target, const fs::path& at, uid_t owner)
    {
      fs::create_symlink(target, at);
      ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
    };
    ASSERT_EQ(::chown((work / "home").c_str(), other, other), 0);
    link(file, work / "home" / "baseq3" / "q3config.cfg", other);
    link(work / "srv", work / "home" / "srvlink", other);
    link(work / "home" / "baseq3" / "q3config.cfg", work / "rootlink.cfg", 0);
    link(file, work / "rootdirect.cfg", 0);
    const auto before = Snapshot(work);
    const std::string path = (work / c.path).string();
    const Result result = RunCli(dir, {"name", "set", "--force", path, "Pwned"}, false, work);
    if (!c.refused)
    {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_NE(test::ReadBytes(file).find("Pwned"), std::string::npos);
      continue;
    }
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("Cannot write " + path + ": it is reached through "),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(", a link of user " + std::to_string(other) +
                              ", to a file of user 0 (root)"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(Snapshot(work), before);
  }
}

// --- Interrupted and concurrent writes ----------------------------------------------

// The signals that end a program that a user, a shell, a closed pipe or a
// script sends.
constexpr int EndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                 SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

// velnor-cli started without a shell, its output in a file of the folder, with
// the default action for the signals that end a program (a test run in the
// background may have them ignored).
pid_t StartCli(const fs::path& folder, const std::vector<std::string>& args)
{
  std::vector<std::string> all = {VELNOR_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all)
  {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string output = (folder / "output.txt").string();
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (const int signal : EndingSignals)
  {
    sigaddset(&signals, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // SIGQUIT dumps the core of what it ends: into the test's folder, if anywhere.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = -1;
  EXPECT_EQ(::posix_spawn(&child, VELNOR_CLI, &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return child;
}

// The names in the folder that begin with the prefix.
std::vector<std::string> NamesBeginningWith(const fs::path& folder, const std::string& prefix)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
  {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix))
    {
      names.push_back(name);
    }
  }
  return names;
}

// A signal that ends velnor-cli while it writes a large file removes the
// temporary file first; the file stays whole, its old content or, had the
// write finished, the new.
TEST(HostileTargets, ASignalDuringALargeWriteLeavesNoTemporaryFile)
{
  std::string original = Controls;
  while (original.size() < 55 * 1024 * 1024)
  {
    original += "bind \"Some Key\" \"a command long enough to make a line of a config file\"\r\n";
  }
  test::TempDir dir;
  const fs::path work = dir.path() / "work";
  fs::create_directory(work);
  const fs::path file = work / "controls0.ctl";
  const std::vector<std::string> args = {"talk", "add", file.string(), "G", "gg"};
  test::WriteBytes(file, original);
  int status = 0;
  ASSERT_EQ(::waitpid(StartCli(dir.path(), args), &status, 0) > 0 && status == 0, true);
  const std::string written = test::ReadBytes(file);
  ASSERT_NE(written, original);

  // No core file of the SIGQUIT case: the limit passes to the program started.
  rlimit core = {};
  ASSERT_EQ(::getrlimit(RLIMIT_CORE, &core), 0);
  core.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_CORE, &core), 0);
  for (const int signal : EndingSignals)
  {
    SCOPED_TRACE(strsignal(signal));
    // The signal must meet the write: a try whose write ended before the
    // signal came is made again.
    bool met = false;
    for (int attempt = 0; attempt < 20 && !met; ++attempt)
    {
      test::WriteBytes(file, original);
      const pid_t child = StartCli(dir.path(), args);
      bool sent = false;
      while (!sent && ::waitpid(child, &status, WNOHANG) == 0)
      {
        if (!NamesBeginningWith(work, ".controls0.ctl.velnor-").empty())
        {
          ::kill(child, signal);
          sent = true;
        }
      }
      if (sent)
      {
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        met = WIFSIGNALED(status);
        EXPECT_TRUE(!met || WTERMSIG(status) == signal) << status;
      }
      EXPECT_EQ(test::Entries(work), (std::set<std::string>{"controls0.ctl"}));
      const std::string after = test::ReadBytes(file);
      EXPECT_TRUE(after == original || after == written) << after.size() << " bytes";
    }
    EXPECT_TRUE(met) << "no try was caught writing";
  }
}

// The talk list of a controls file, one text a line.
std::set<std::string> TalkTexts(const fs::path& file)
{
  std::set<std::string> texts;
  const std::string bytes = test::ReadBytes(file);
  const std::string start = " Pressed:  say(\"";
  for (std::size_t at = bytes.find(start); at != std::string::npos; at = bytes.find(start, at + 1))
  {
    const std::size_t from = at + start.size();
    texts.insert(bytes.substr(from, bytes.find('"', from) - from));
  }
  return texts;
}

// Fifty adds and fifty removes of the first action, all started at once on one
// controls file of fifty actions, and fifty favourites added at the same time:
// each waits for the one before, so all succeed and the fifty new actions,
// only they, remain, and every favourite.
TEST(HostileTargets, ChangesAtOnceAllStay)
{
  test::TempDir dir;
  const fs::path work = dir.path() / "work";
  fs::create_directory(work);
  const fs::path file = work / "controls0.ctl";
  const fs::path favourites = work / "Favourites.txt";
  std::string controls;
  std::set<std::string> added;
  std::set<std::string> favoured;
  std::vector<std::vector<std::string>> changes;
  for (int i = 0; i < 50; ++i)
  {
    favoured.insert("name" + std::to_string(i));
    changes.push_back({"favourites", "add", "--ini", (work / "Velnor.ini").string(), "--raw",
                       "name" + std::to_string(i)});
    const std::string text = "old" + std::to_string(i);
    controls += "Button\n Name: ZARQ Talk " + text + "\n Key1: H\n Key2: None\r\n" +
                " Pressed:  say(\"" + text + "\");\r\n Released: ;\r\n";
    added.insert("new" + std::to_string(i));
    changes.push_back({"talk", "add", file.string(), "G", "new" + std::to_string(i)});
    changes.push_back({"talk", "remove", file.string(), "0"});
  }
  test::WriteBytes(file, controls);
  test::WriteBytes(favourites, "");
  std::vector<pid_t> children;
  for (const auto& args : changes)
  {
    children.push_back(StartCli(dir.path(), args));
  }
  int failed = 0;
  for (const pid_t child : children)
  {
    int status = 0;
    ::waitpid(child, &status, 0);
    failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
  }
  EXPECT_EQ(failed, 0) << test::ReadBytes(dir.path() / "output.txt");
  EXPECT_EQ(TalkTexts(file), added);
  std::set<std::string> names;
  const std::string list = test::ReadBytes(favourites);
  for (std::size_t at = 0; (at = list.find("q3a\t", at)) != std::string::npos;)
  {
    at += 4;
    names.insert(list.substr(at, list.find('\n', at) - at));
  }
  EXPECT_EQ(names, favoured) << list;
  EXPECT_EQ(test::Entries(work),
            (std::set<std::string>{"Favourites.txt", "Favourites.txt.lock", "controls0.ctl"}));
}

// The first two favourites added at once, while there is no Favourites.txt
// yet, wait for each other like any two changes: both stay.
TEST(HostileTargets, TwoFirstFavouritesAtOnceBothStay)
{
  for (int round = 0; round < 20; ++round)
  {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempDir dir;
    const std::string ini = (dir.path() / "Velnor.ini").string();
    const pid_t first = StartCli(dir.path(), {"favourites", "add", "--ini", ini, "First"});
    const pid_t second = StartCli(dir.path(), {"favourites", "add", "--ini", ini, "Second"});
    for (const pid_t child : {first, second})
    {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string list = test::ReadBytes(dir.path() / "Favourites.txt");
    EXPECT_TRUE(list == "q3a\tFirst\nq3a\tSecond\n" || list == "q3a\tSecond\nq3a\tFirst\n") << list;
  }
}

// A change waits while another holds the file's lock, and gives up after a
// while with status 5 and nothing written.
TEST(HostileTargets, AChangeWaitsForTheLockThenGivesUp)
{
  test::TempDir dir;
  const fs::path work = dir.path() / "work";
  fs::create_directory(work);
  const fs::path file = work / "controls0.ctl";
  test::WriteBytes(file, Controls);
  const std::vector<std::string> args = {"talk", "add", file.string(), "G", "gg"};

  const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const pid_t waiting = StartCli(dir.path(), args);
  ::usleep(300 * 1000);
  EXPECT_EQ(test::ReadBytes(file), Controls) << "nothing written while the lock is held";
  ::close(holder);
  int status = 0;
  ASSERT_EQ(::waitpid(waiting, &status, 0), waiting);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(TalkTexts(file), (std::set<std::string>{"hi", "gg"}));

  const std::string before = test::ReadBytes(file);
  const int keeper = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(keeper, LOCK_EX), 0);
  const Result busy = RunCli(dir, args, false, work);
  ::close(keeper);
  EXPECT_EQ(busy.status, 5);
  EXPECT_NE(busy.err.find("Cannot change " + file.string() + ": the file is busy"),
            std::string::npos)
    << busy.err;
  EXPECT_EQ(test::ReadBytes(file), before);
  EXPECT_EQ(test::Entries(work), (std::set<std::string>{"controls0.ctl"}));
}

} // namespace
} // namespace velnor

#endif

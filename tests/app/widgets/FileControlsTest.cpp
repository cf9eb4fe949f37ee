/*
 * Drives the file, directory, drive and filter lists with simulated keys and clicks on a real
 * directory tree, then compares what they show and report. The fixture builds the tree and the
 * window anew for each test and collects file picks through OnClick. Tests that care about
 * directory changes set their own OnChange. The last test links all four controls, so that a
 * choice in one carries over to the others.
 */
#include "app/widgets/DirectoryList.h"
#include "app/widgets/DriveList.h"
#include "app/widgets/FileList.h"
#include "app/widgets/FilterList.h"
#include "tests/app/widgets/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

// With an empty relative part the joined path ends in a separator, which cleanPath removes, so the
// result compares equal as a string to the paths the controls report.
QString PathOf(const test::TempDir& dir, const char* relative = "")
{
  return QDir::cleanPath(QString::fromStdString((dir.path() / relative).string()));
}

QStringList Texts(const QListWidget& list)
{
  QStringList texts;
  for (int row = 0; row < list.count(); ++row)
  {
    texts << list.item(row)->text();
  }
  return texts;
}

class FileControlsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The tree holds the cases the lists must tell apart: mixed case, no extension, two
    // extensions, hidden entries, and a directory whose own name matches *.plr.
    for (const char* name : {"a.plr", "B.PLR", "c.ctl", "noext", "Zed.cfg", ".hidden.plr",
                             "x.plr.bak", "dir.plr/inner.txt", "Sub/Players/Player0.plr",
                             "apple/keep", ".git/keep"})
    {
      dir.Write(name, "");
    }
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* widget : {static_cast<QWidget*>(other), static_cast<QWidget*>(drives),
                            static_cast<QWidget*>(directories), static_cast<QWidget*>(filters),
                            static_cast<QWidget*>(files)})
    {
      layout->addWidget(widget);
    }
    // The name is read inside the callback, so a recorded pick also shows that FileName was
    // already up to date when OnClick ran.
    files->OnClick = [this] { picks << files->FileName(); };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts on a neutral line edit, so that a test can move it to the file list and see
    // what that alone does.
    other->setFocus();
  }

  // The point is in viewport coordinates, so the mouse event must go to files->viewport(), and row
  // must be one the list holds.
  QPoint RowCentre(int row) const { return files->visualItemRect(files->item(row)).center(); }

  // The window owns the controls as its children. It is declared after dir and is therefore
  // destroyed first, while the directory object still exists.
  test::TempDir dir;
  QWidget window;
  QLineEdit* other = new QLineEdit(&window);
  DriveList* drives = new DriveList(&window);
  DirectoryList* directories = new DirectoryList(&window);
  FilterList* filters = new FilterList(&window);
  FileList* files = new FileList(&window);
  QStringList picks;
};

TEST_F(FileControlsTest, MasksMatchWithoutRegardToCase)
{
  struct Case
  {
    QString masks;
    QStringList expected;
  };
  // A mask must cover the whole name, so *.pl finds nothing, yet *.* and noext.* also match a name
  // without a dot. The expected order ignores case: B.PLR stands between a.plr and c.ctl, where a
  // plain byte order would put it first. The hidden file and the directory dir.plr appear in no
  // row.
  const Case cases[] = {
    {"*.plr", {"a.plr", "B.PLR"}},
    {"*.PLR; *.cfg", {"a.plr", "B.PLR", "Zed.cfg"}},
    {"*.plr;*.ctl;*.cfg", {"a.plr", "B.PLR", "c.ctl", "Zed.cfg"}},
    {"*.*", {"a.plr", "B.PLR", "c.ctl", "noext", "x.plr.bak", "Zed.cfg"}},
    {"noext.*", {"noext"}},
    {"?.ctl", {"c.ctl"}},
    {"*.pl", {}},
    {"", {"a.plr", "B.PLR", "c.ctl", "noext", "x.plr.bak", "Zed.cfg"}},
  };
  files->SetDirectory(PathOf(dir));
  for (const Case& entry : cases)
  {
    files->SetMask(entry.masks);
    EXPECT_EQ(Texts(*files), entry.expected) << entry.masks.toStdString();
  }
}

TEST_F(FileControlsTest, EachUserPickClicksOnceWithTheFullPath)
{
  files->SetDirectory(PathOf(dir));
  files->SetMask("*.plr;*.ctl;*.cfg");
  EXPECT_EQ(files->FileName(), "");
  // The focus must neither select a file nor shift the starting point: the Down key sent next
  // still lands on row 0.
  files->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(picks.isEmpty()) << "getting the focus is no pick";
  EXPECT_EQ(files->FileName(), "");

  // The rows are a.plr, B.PLR, c.ctl and Zed.cfg. Down picks row 0, the three left clicks pick row
  // 2 each time, even with Ctrl held, and End picks row 3. The right click on row 1 and the second
  // End add nothing, which leaves five picks.
  QTest::keyClick(files, Qt::Key_Down); // selects the first file
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(2));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(2)); // the same file again
  QTest::mouseClick(files->viewport(), Qt::RightButton, {}, RowCentre(1));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
  QTest::keyClick(files, Qt::Key_End);
  QTest::keyClick(files, Qt::Key_End); // nothing moves
  EXPECT_EQ(picks, QStringList({PathOf(dir, "a.plr"), PathOf(dir, "c.ctl"), PathOf(dir, "c.ctl"),
                                PathOf(dir, "c.ctl"), PathOf(dir, "Zed.cfg")}));

  picks.clear();
  // Zed.cfg, selected until now, matches the new mask too, but a refill drops the selection
  // instead of carrying it over.
  files->SetMask("*.*"); // a refill
  EXPECT_EQ(files->FileName(), "");
  EXPECT_TRUE(picks.isEmpty());
}

TEST_F(FileControlsTest, DoubleClickIsOnePick)
{
  // No mask is set here, so every visible file is listed, and rows 1 and 2 are B.PLR and c.ctl.
  files->SetDirectory(PathOf(dir));
  // The platform sends a click before the double click.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(1));
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, RowCentre(1));
  QTest::mouseRelease(files->viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_EQ(picks, QStringList({PathOf(dir, "B.PLR")}));
  // A double click whose first click went elsewhere picks its file at once.
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, RowCentre(2));
  QTest::mouseRelease(files->viewport(), Qt::LeftButton, {}, RowCentre(2));
  EXPECT_EQ(picks, QStringList({PathOf(dir, "B.PLR"), PathOf(dir, "c.ctl")}));
}

TEST_F(FileControlsTest, DirectoryListShowsTheChainAndTheSubdirectories)
{
  const QString start = QDir::currentPath();
  EXPECT_EQ(directories->Directory(), start);
  // A missing path and a path to a file are both refused, and a refusal leaves the current
  // directory as it was.
  EXPECT_FALSE(directories->SetDirectory(PathOf(dir, "missing")));
  EXPECT_FALSE(directories->SetDirectory(PathOf(dir, "a.plr")));
  EXPECT_EQ(directories->Directory(), start);

  ASSERT_TRUE(directories->SetDirectory(PathOf(dir)));
  EXPECT_EQ(directories->Directory(), PathOf(dir));
  const QStringList texts = Texts(*directories);
  // The rows run from the root down to the current directory and go on with its subdirectories.
  // The root takes row 0, so here must be at least 1; the assertion also catches the -1 of a name
  // not found.
  const int here = static_cast<int>(texts.indexOf(dir.path().filename().c_str()));
  ASSERT_GE(here, 1);
  EXPECT_EQ(directories->EntryPath(0), QDir::rootPath());
  EXPECT_EQ(directories->currentRow(), here);
  EXPECT_EQ(texts.mid(here + 1), QStringList({"apple", "dir.plr", "Sub"}));
  EXPECT_EQ(QDir::currentPath(), start) << "the working directory stays";
}

TEST_F(FileControlsTest, UserOpensDirectoriesByDoubleClickOrEnter)
{
  int changes = 0;
  directories->OnChange = [&changes] { ++changes; };
  // The handler is already in place, so the count of 1 after the double click also shows that
  // SetDirectory from code does not run OnChange.
  directories->SetDirectory(PathOf(dir));
  // Rows change whenever another directory opens, so each use looks its row up again by path. For
  // a path not listed the result is -1, for which item() gives null.
  const auto row = [this](const QString& path) {
    for (int index = 0; index < directories->count(); ++index)
    {
      if (directories->EntryPath(index) == path)
      {
        return index;
      }
    }
    return -1;
  };
  QListWidgetItem* sub = directories->item(row(PathOf(dir, "Sub")));
  ASSERT_NE(sub, nullptr);
  QTest::mouseDClick(directories->viewport(), Qt::LeftButton, {},
                     directories->visualItemRect(sub).center());
  EXPECT_EQ(directories->Directory(), PathOf(dir, "Sub"));
  EXPECT_EQ(changes, 1);
  // The parent stays listed in the chain above Sub, so Return on its row leads back up.
  directories->setCurrentRow(row(PathOf(dir)));
  QTest::keyClick(directories, Qt::Key_Return);
  EXPECT_EQ(directories->Directory(), PathOf(dir));
  EXPECT_EQ(changes, 2);
  QTest::keyClick(directories, Qt::Key_Return); // the current directory itself
  EXPECT_EQ(changes, 2);
}

TEST_F(FileControlsTest, DrivesCoverTheRootAndTheHomeFolder)
{
  const QString home = QDir::cleanPath(QDir::homePath());
  if (home == QDir::rootPath())
  {
    GTEST_SKIP() << "the home folder is the root";
  }
  ASSERT_GE(drives->count(), 2);
  EXPECT_EQ(drives->itemData(0).toString(), "/");
  EXPECT_EQ(drives->itemData(1).toString(), home);
  EXPECT_EQ(drives->Drive(), "") << "none selected at first";
  drives->SetDriveFor(home + "/games/sam");
  EXPECT_EQ(drives->Drive(), home);
  // With /home/sam as home this asks for /home/samx/games, which begins with the same characters
  // but lies in another folder, so a bare prefix comparison would choose wrongly.
  drives->SetDriveFor(home + "x/games"); // a longer name is not below the home folder
  EXPECT_NE(drives->Drive(), home);
  // Which entry wins here depends on the drives of the machine, so the check accepts the root or
  // an entry that begins the path.
  EXPECT_TRUE(QDir(drives->Drive()).isRoot() || (home + "x/games").startsWith(drives->Drive()));
}

TEST_F(FileControlsTest, LinkedControlsFollowTheUser)
{
  QStringList log;
  directories->OnChange = [&log] { log << "directory"; };
  // Captions and masks alternate between the bars, and the bar at the end adds no fourth entry.
  filters->SetFilter("Sam Player files (*.plr)|*.plr|Q3 Config files (*.cfg)|*.cfg|All files "
                     "(*.*)|*.*|");
  EXPECT_EQ(filters->count(), 3);
  directories->SetDirectory(PathOf(dir));
  // Linking brings the file list up to date at once, from the directory and the first filter set
  // before it. It must also keep the OnChange handler set above, which the log at the end relies
  // on.
  LinkFileControls(*drives, *directories, *filters, *files);
  EXPECT_EQ(Texts(*files), QStringList({"a.plr", "B.PLR"}));
  EXPECT_FALSE(drives->Drive().isEmpty());

  QTest::keyClick(filters, Qt::Key_Down); // the user picks "*.cfg"
  EXPECT_EQ(Texts(*files), QStringList({"Zed.cfg"}));
  // Changes from code still reach the file list, although they must not reach the log.
  directories->SetDirectory(PathOf(dir, "Sub/Players")); // from code
  filters->SetFilter("All|*.*"); // from code
  EXPECT_EQ(files->Directory(), PathOf(dir, "Sub/Players"));
  EXPECT_EQ(Texts(*files), QStringList({"Player0.plr"}));
  EXPECT_TRUE(log.isEmpty()) << "code changes are no user changes";

  const QString home = QDir::cleanPath(QDir::homePath());
  if (home == QDir::rootPath())
  {
    GTEST_SKIP() << "the home folder is the root";
  }
  // Down moves by one entry, so the start must be the root at index 0 for the home folder at index
  // 1 to be picked.
  drives->SetDriveFor("/");
  QTest::keyClick(drives, Qt::Key_Down); // the user picks the home folder
  EXPECT_EQ(directories->Directory(), home);
  EXPECT_EQ(files->Directory(), home);
  EXPECT_EQ(drives->Drive(), home);
  // A pick in the drive list counts as one directory change by the user, not one for each control
  // it updates.
  EXPECT_EQ(log, QStringList({"directory"}));
}

} // namespace
} // namespace velnor

// Where each game path came from, beside it on the Config page, and Find games:
// every place each game was found, picked into its game's path. Homes, Steam
// libraries and Proton prefixes are made in a fake home.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/widgets/PageControl.h"
#include "tests/app/window/WindowFixture.h"
#include "tests/support/FakeHome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velnor::test
{
namespace
{

namespace fs = std::filesystem;

const std::string Steam = "home/.local/share/Steam/";
const std::string Common = Steam + "steamapps/common/";

class FindGamesTest : public WindowTest
{
protected:
  void SetUp() override
  {
#ifdef _WIN32
    GTEST_SKIP() << "Linux's home folders, Steam libraries and Proton prefixes";
#endif
  }

  // Makes the folders below the fake home's temporary folder.
  void Folders(const std::vector<std::string>& relatives) const
  {
    for (const std::string& relative : relatives)
    {
      fake.Folder(relative);
    }
  }

  std::string Path(const std::string& relative) const
  {
    return (fake.dir().path() / relative).string();
  }

  // Starts on the Config page with the places of the fake home.
  FormVelnor& StartOnConfig(const std::string& editorLines)
  {
    WriteSettings(editorLines + "LastPage=3\r\n");
    places = HomePlacesOfThisUser();
    return Start();
  }

  QString Source(const char* name) const
  {
    return Control<QLabel>(name)->text();
  }

  FakeHome fake;
};

TEST_F(FindGamesTest, EachPathSaysWhereItCameFromAndAPathTypedByHandSaysTyped)
{
  // The First Encounter in the Proton prefix of its Steam app.
  const std::string prefix = Steam + "steamapps/compatdata/41050/pfx/";
  fake.dir().Write(prefix + "system.reg",
                   "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                   "[Software\\\\Wow6432Node\\\\Croteam\\\\SeriousSam] 1700000000\n"
                   "\"Path\"=\"C:\\\\Games\\\\Serious Sam\"\n");
  Folders({prefix + "drive_c/Games/Serious Sam/Players/", prefix + "dosdevices/",
           // The native port's Second Encounter.
           "home/.local/share/Serious-Engine/serioussamse/Players/",
           // Quake III Arena and Team Arena in Steam; the registry names Quake III Arena.
           Common + "Quake 3 Arena/baseq3/", Common + "Quake 3 Arena/missionpack/"});
  fs::create_symlink("../drive_c", Path(prefix + "dosdevices/c:"));
  Set(registry, Q3aKey, "C:\\Quake3");
  registry.driveC = Path("c/");

  FormVelnor& form = StartOnConfig("RtCWPath=/mine/\r\n");

  struct Expected
  {
    QLineEdit* edit;
    const char* label;
    std::string path;
    QString source;
  } const expected[] = {
      {Find<QLineEdit>(form, "EditConfigPathSSTFE"), "LabelConfigSourceSSTFE",
       Path(prefix + "drive_c/Games/Serious Sam/"), "found: Proton"},
      {Find<QLineEdit>(form, "EditConfigPathSSTSE"), "LabelConfigSourceSSTSE",
       Path("home/.local/share/Serious-Engine/serioussamse/"), "found: home folder"},
      {Find<QLineEdit>(form, "EditConfigQ3APath"), "LabelConfigSourceQ3A", Path("c/Quake3/"),
       "registry"},
      {Find<QLineEdit>(form, "EditConfigQ3TAPath"), "LabelConfigSourceQ3TA",
       Path(Common + "Quake 3 Arena/"), "found: Steam"},
      {Find<QLineEdit>(form, "EditConfigRtCWPath"), "LabelConfigSourceRtCW", "/mine/", "settings"},
  };
  for (const Expected& e : expected)
  {
    EXPECT_EQ(e.edit->text().toStdString(), e.path) << e.label;
    EXPECT_EQ(Source(e.label), e.source) << e.label;
    EXPECT_TRUE(Control<QLabel>(e.label)->isVisible()) << e.label;
  }

  // Typed by hand, a path is the user's own; emptied, it comes from nowhere.
  QTest::keyClicks(Find<QLineEdit>(form, "EditConfigQ3TAPath"), "x");
  EXPECT_EQ(Source("LabelConfigSourceQ3TA"), "typed");
  Find<QLineEdit>(form, "EditConfigPathSSTSE")->setFocus();
  QTest::keyClick(Find<QLineEdit>(form, "EditConfigPathSSTSE"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Find<QLineEdit>(form, "EditConfigPathSSTSE"), Qt::Key_Delete);
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigPathSSTSE")->text(), "");
  EXPECT_EQ(Source("LabelConfigSourceSSTSE"), "");
  EXPECT_EQ(Source("LabelConfigSourceSSTFE"), "found: Proton") << "the others keep theirs";
  EXPECT_TRUE(prompts.errors.empty());
}

// Beside each path a folder dialog, opened where the path points; the folder
// chosen becomes the path, ending with the separator as game paths do.
TEST_F(FindGamesTest, BrowseChoosesAGamesFolderInADialog)
{
  FormVelnor& form = StartOnConfig("Q3APath=/games/q3/\r\n");
  // A folder dialog beside every game path.
  ASSERT_EQ(form.findChildren<QPushButton*>(QRegularExpression("^ButtonBrowse")).size(),
            std::ssize(AllGameLookups));
  QPushButton* browse = Control<QPushButton>("ButtonBrowseQ3A");
  prompts.ExpectFolder(std::nullopt);
  QTest::mouseClick(browse, Qt::LeftButton);
  ASSERT_EQ(prompts.folderDialogs.size(), 1u);
  EXPECT_EQ(prompts.folderDialogs[0].first, "Folder of Quake III Arena");
  EXPECT_EQ(prompts.folderDialogs[0].second, "/games/q3/");
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), "/games/q3/") << "cancelled";
  EXPECT_EQ(Source("LabelConfigSourceQ3A"), "settings");

  const QString chosen = QString::fromStdString((dir.path() / "Quake 3").string());
  prompts.ExpectFolder(chosen);
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), chosen + "/");
  EXPECT_EQ(Source("LabelConfigSourceQ3A"), "chosen");
  Close();
  EXPECT_NE(SettingsFile().find("\r\nQ3APath=" + chosen.toStdString() + "/\r\n"),
            std::string::npos);
}

TEST_F(FindGamesTest, FindGamesListsEveryCandidateAndPutsThePickedOneIntoItsGamesPath)
{
  // Quake III Arena in the legacy ioquake3 home and in Steam, whose list also
  // names a library that is not there.
  fake.dir().Write("home/.q3a/baseq3/q3config.cfg", "seta name \"x\"\n");
  Folders({Common + "Quake 3 Arena/baseq3/"});
  fake.dir().Write(Steam + "steamapps/libraryfolders.vdf",
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + Path(Steam) +
                       "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + Path("unplugged") +
                       "\"\n\t}\n}\n");
  Set(registry, Q3aKey, "C:\\Quake3");
  registry.driveC = Path("c/");
  FormVelnor& form = StartOnConfig("Q3APath=/mine/\r\n");
  ASSERT_EQ(Source("LabelConfigSourceQ3A"), "settings");

  const auto path = [&](const std::string& relative)
  { return QString::fromStdString(Path(relative)); };
  const std::vector<GameCandidate> expected = {
      {"Quake III Arena", path("c/Quake3/"), "registry", true},
      {"Quake III Arena", path("home/.q3a/"), "found: home folder", true},
      {"Quake III Arena", path(Common + "Quake 3 Arena/"), "found: Steam", true},
      {"", path("unplugged/"), "unusable: Steam library: missing", false},
  };

  // Cancelled, the list changes nothing.
  prompts.ExpectPick(std::nullopt);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonFindGames"), Qt::LeftButton);
  ASSERT_EQ(prompts.candidateLists.size(), 1u);
  EXPECT_EQ(prompts.candidateLists[0], expected);
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), "/mine/");
  EXPECT_EQ(Source("LabelConfigSourceQ3A"), "settings");

  prompts.ExpectPick(2);
  QTest::mouseClick(Find<QPushButton>(form, "ButtonFindGames"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3APath")->text(), path(Common + "Quake 3 Arena/"));
  EXPECT_EQ(Source("LabelConfigSourceQ3A"), "found: Steam");
  EXPECT_EQ(Find<QLineEdit>(form, "EditConfigQ3TAPath")->text(), "")
      << "no other game's path changes";
  EXPECT_TRUE(prompts.errors.empty());

  // The picked path is the one the settings keep.
  Close();
  EXPECT_NE(SettingsFile().find("\r\nQ3APath=" + Path(Common + "Quake 3 Arena/") + "\r\n"),
            std::string::npos);
}

} // namespace
} // namespace velnor::test

// The edit session over files written by the test: the name and the talk
// texts kept apart with their own undo and modified state, what the label and
// the title say, the one question before an edit would be dropped, and a save
// that writes what is modified and stays where the player was.

#include "app/session/EditSession.h"

#include "gamefiles/DemoTree.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velnor
{
namespace
{

// Two talk actions, at positions 0 and 1. Each name repeats the text of its say command after
// "ZARQ Talk ", and the line ends mix \n with \r\n, so a comparison with this string also notices
// a changed line end.
const std::string Controls =
    "Button\n Name: ZARQ Talk Hello all\n Key1: H\n Key2: None\r\n Pressed:  say(\"Hello "
    "all\");\r\n"
    " Released: ;\r\n"
    "Button\n Name: ZARQ Talk Bye\n Key1: B\n Key2: None\r\n Pressed:  say(\"Bye\");\r\n"
    " Released: ;\r\n";

// Gives each test a temporary directory, scripted answers and one session. The session is declared
// last and so destroyed first, while the list its report callback writes to still exists.
class EditSessionTest : public ::testing::Test
{
protected:
  // The session is made on the first call and kept, so a test that opens several targets in turn
  // works on the same object.
  EditSession& Session()
  {
    if (!m_session)
    {
      m_session = std::make_unique<EditSession>(EditSession::Environment{
          prompts, nullptr, "Velnor v1.4", [] { return std::vector<RunningProcess>(); },
          [] { return false; },
          [this](const std::string& message) { reported.push_back(message); }});
    }
    return *m_session;
  }

  /// Red Sam's profile and controls file, loaded as player 1.
  void OpenRedSam()
  {
    // Both files are written anew on every call, so a loop that saved over them starts its next
    // round from the same bytes.
    profile = dir.Write("sam/Players/Player0.plr", DemoProfileBytes("^cff0000Red Sam", 1));
    controls = dir.Write("sam/Controls/controls0.ctl", Controls);
    Session().OpenSamPlayer(profile, controls, 0);
  }

  static void Append(TextEdit& edit, const std::string& typed)
  {
    // TakeTyped gets the whole text as it stands after the typing, not just the added characters.
    edit.TakeTyped(edit.Text() + typed);
  }

  test::TempDir dir;
  test::ScriptedPrompts prompts;
  std::vector<std::string> reported;
  std::string profile;
  std::string controls;

private:
  std::unique_ptr<EditSession> m_session;
};

TEST_F(EditSessionTest, TheNameAndEachTalkTextKeepTheirOwnEditAndUndo)
{
  OpenRedSam();
  EditSession& session = Session();
  Append(*session.Name(), "X");
  session.ShowTalk(0);
  Append(*session.Shown(), "!");
  session.ShowTalk(1);
  Append(*session.Shown(), "?");
  // This takes back only the "?" of the second talk text; the name's "X" and the first text's "!"
  // must stay.
  session.Shown()->UndoStack().undo();

  EXPECT_EQ(session.Name()->Text(), "^cff0000Red SamX") << "the talk texts' undo leaves the name";
  EXPECT_EQ(session.Talk(0)->Text(), "Hello all!");
  EXPECT_EQ(session.Talk(1)->Text(), "Bye");
  // The action's name in the kept files changes along with its text, before anything is saved.
  EXPECT_EQ(session.KeptFiles().Talks().At(0).name, "ZARQ Talk Hello all!") << "the name follows";
  EXPECT_TRUE(session.NameModified());
  EXPECT_TRUE(session.ControlsModified());

  session.ShowName();
  session.Name()->UndoStack().undo();
  EXPECT_FALSE(session.NameModified());
  EXPECT_TRUE(session.ControlsModified()) << "the first talk text is still changed";
  // With the name undone, the title drops the profile and lists only the file that still has
  // changes.
  EXPECT_EQ(session.TitleFiles(), "controls0.ctl*");
}

// The steps run in order on one session, so each expects what the earlier ones left. The label
// follows what is shown. The title names every modified file with a star, whatever is shown, and a
// lone name without a star when nothing is modified.
TEST_F(EditSessionTest, TheLabelAndTheTitleSayWhatIsEditedAndWhatIsUnsaved)
{
  OpenRedSam();
  EditSession& session = Session();
  struct Step
  {
    const char* name;
    std::function<void()> act;
    QString label;
    QString title;
  } const steps[] = {
      {"loaded", [] {}, "Name of Red Sam (Player0.plr)", "Player0.plr"},
      {"name typed", [&] { Append(*session.Name(), "X"); }, "Name of Red Sam (Player0.plr)",
       "Player0.plr*"},
      {"talk picked", [&] { session.ShowTalk(0); }, "Talk text \"Hello all\" (controls0.ctl)",
       "Player0.plr*"},
      {"talk typed", [&] { Append(*session.Shown(), "!"); },
       "Talk text \"Hello all!\" (controls0.ctl)", "Player0.plr*, controls0.ctl*"},
      {"name undone", [&] { session.Name()->UndoStack().undo(); },
       "Talk text \"Hello all!\" (controls0.ctl)", "controls0.ctl*"},
      {"key bound", [&] { session.SetTalkKey("F5"); }, "Talk text \"Hello all!\" (controls0.ctl)",
       "controls0.ctl*"},
      {"nothing picked", [&] { session.ShowTalk(-1); }, "No talk action picked (controls0.ctl)",
       "controls0.ctl*"},
  };
  for (const Step& step : steps)
  {
    step.act();
    EXPECT_EQ(session.Label(), step.label) << step.name;
    EXPECT_EQ(session.TitleFiles(), step.title) << step.name;
  }

  const std::string config = dir.Write("q3/baseq3/q3config.cfg", "seta name \"Me\"\r\n");
  const std::string et = dir.Write("et/etmain/profiles/Alpha/etconfig.cfg", "seta name \"Me\"\r\n");
  // The talk text is still changed here and no answer is scripted: Close drops it without a
  // question, which is left to MayReplace and MayEnd.
  session.Close();
  // A profile name appears in both label and title, and an empty one is left out. A scratch name
  // and a closed session have no file, so their title is empty.
  struct Target
  {
    std::function<void()> open;
    QString label;
    QString title;
  } const targets[] = {
      {[&] { session.OpenGameConfig(config, Game::Quake3Arena, {}); },
       "Name in q3config.cfg (Quake III Arena)", "q3config.cfg"},
      {[&] { session.OpenGameConfig(et, Game::EnemyTerritory, "Alpha"); },
       "Name in etconfig.cfg (Wolfenstein: Enemy Territory, profile Alpha)",
       "etconfig.cfg (profile Alpha)"},
      {[&] { session.OpenScratch(Game::OpenArena); }, "Scratch name (not in a file)", ""},
      {[&] { session.Close(); }, "Nothing to edit: pick a player, a game or a file", ""},
  };
  for (const Target& target : targets)
  {
    target.open();
    EXPECT_EQ(session.Label(), target.label);
    EXPECT_EQ(session.TitleFiles(), target.title);
  }
}

// A scratch name is edited like any other and has no file to lose.
TEST_F(EditSessionTest, AScratchNameHasNoFileAndNeverAsks)
{
  EditSession& session = Session();
  session.OpenScratch(Game::EnemyTerritory);
  Append(*session.Name(), "^1Me");
  EXPECT_EQ(session.TargetGame(), Game::EnemyTerritory);
  EXPECT_TRUE(session.Q3Dialect());
  EXPECT_TRUE(session.Files().empty());
  // The typed text does not count as a modification, as there is no file it could differ from.
  EXPECT_FALSE(session.Modified());
  EXPECT_TRUE(session.MayReplace({})) << "no question";
}

// MayReplace only clears the way and does not open the next target. After Save the session still
// edits Red Sam, after Discard it no longer does, and Cancel returns false with the file and the
// session as they were.
TEST_F(EditSessionTest, ReplacingAModifiedSessionAsksAndEachAnswerDoesItsPart)
{
  const std::string other = dir.Write("other.cfg", "seta name \"Other\"\r\n");
  const SessionTarget next{SessionKind::ConfigFile, {}, {}, other};
  struct Case
  {
    SaveAnswer answer;
    bool replaced;
    std::string written; // the name in the profile afterwards
    bool kept;           // the session still edits Red Sam
  } const cases[] = {
      {SaveAnswer::Save, true, "^cff0000Red SamX", true},
      {SaveAnswer::Discard, true, "^cff0000Red Sam", false},
      {SaveAnswer::Cancel, false, "^cff0000Red Sam", true},
  };
  for (const Case& c : cases)
  {
    OpenRedSam();
    EditSession& session = Session();
    session.ShowTalk(1);
    Append(*session.Name(), "X");
    // The name is already modified here, so it is the equal target that avoids the question, not a
    // lack of changes.
    EXPECT_TRUE(session.MayReplace({SessionKind::SamPlayer, profile, controls, {}}))
        << "the same target asks nothing";
    prompts.ExpectSaveChanges("Player0.plr", c.answer);
    EXPECT_EQ(session.MayReplace(next), c.replaced);
    // The whole file is compared, so a save that altered more than the name would fail as well.
    EXPECT_EQ(test::ReadBytes(profile), DemoProfileBytes(c.written, 1));
    EXPECT_EQ(session.Kind() == SessionKind::SamPlayer, c.kept);
    if (c.kept)
    {
      EXPECT_TRUE(session.ShowsTalk()) << "the session stays where the player was";
      EXPECT_EQ(session.TalkPosition(), 1);
    }
    // After Cancel the name is still modified; closing drops that before the next round loads the
    // files again.
    session.Close();
  }
  EXPECT_TRUE(reported.empty());
}

// The save can fail in two ways, depending on the user who runs the test. Either way MayEnd must
// return false although the answer was Save, with one message reported and the changes kept.
TEST_F(EditSessionTest, ASaveThatFailsKeepsTheSessionAndSaysWhy)
{
  OpenRedSam();
  EditSession& session = Session();
  session.ShowTalk(0);
  Append(*session.Shown(), "!");
  ASSERT_EQ(::chmod(controls.c_str(), 0444), 0);
  if (::geteuid() == 0)
  {
    // root writes a read-only file: a name the game refuses fails instead.
    ::chmod(controls.c_str(), 0644);
    session.ShowName();
    Append(*session.Name(), std::string(300, 'x'));
  }
  // In the root case the name is modified too, so the question lists both files.
  prompts.ExpectSaveChanges(::geteuid() == 0 ? "Player0.plr and controls0.ctl" : "controls0.ctl",
                            SaveAnswer::Save);
  EXPECT_FALSE(session.MayEnd());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.Kind(), SessionKind::SamPlayer);
  // As root the controls file is writable, so this also shows that a refused name stops the save
  // before the talk texts are written.
  EXPECT_EQ(test::ReadBytes(controls), Controls) << "nothing written";
}

} // namespace
} // namespace velnor

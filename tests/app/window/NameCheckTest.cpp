// What the game will make of the edited text, shown under the preview: the
// strip of what the others see, the meter and the findings follow every
// keystroke and the game of the page; the copy-out puts the name on the
// clipboard in the forms the games take.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

#include "app/CodePage.h"
#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/ColouredTextStrip.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/NameEdit.h"
#include "app/widgets/PickList.h"
#include "app/widgets/StatusLine.h"
#include "gamefiles/DemoTree.h"
#include "tests/app/window/WindowFixture.h"

#include <string>
#include <vector>

namespace velnor::test
{
namespace
{

// A finding as a line: "! " before a refusal.
QStringList FindingLines(const FindingList& list)
{
  QStringList lines;
  for (const ShownFinding& finding : list.Findings())
  {
    lines << (finding.refused ? "! " : "") + finding.text;
  }
  return lines;
}

// Keeps the game folders under games/ in the fixture's own directory. A test puts its configs and
// players there first, then calls StartOn, and then clicks a game or player to bring its name into
// the edit.
class NameCheckTest : public WindowTest
{
protected:
  std::string Games(const std::string& relative = "") const
  {
    return (dir.path() / "games").string() + "/" + relative;
  }

  void PutConfig(const std::string& relative, const std::string& name)
  {
    // The bind line ahead means the name has to be found among other lines. The name goes between
    // the quotes as it is, unescaped.
    dir.Write("games/" + relative, "bind w \"+forward\"\nseta name \"" + name + "\"\n");
  }

  void PutPlayer(int player, const std::string& name)
  {
    dir.Write("games/sam/Players/Player" + std::to_string(player) + ".plr",
              DemoProfileBytes(name, 1));
  }

  FormVelnor& StartOn(int page)
  {
    // The settings must be on disk before Start(). SamTSEPath is the key that fills
    // EditConfigPathSSTFE, and LastPage picks the page in front: 1 for the Q3 engine games, 0 for
    // Serious Sam.
    WriteSettings("SamTSEPath=" + Games("sam/") + "\r\nQ3APath=" + Games("q3/") +
                  "\r\nQ3TAPath=" + Games("ta/") + "\r\nRtCWPath=" + Games("rtcw/") +
                  "\r\nLastPage=" + std::to_string(page) + "\r\n");
    return Start();
  }

  void ClickGame(int index)
  {
    // The index is the button's place in the group: 0 goes with q3/baseq3/q3config.cfg, 2 with
    // rtcw/main/wolfconfig_mp.cfg.
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioQ3Engine")->ItemButton(index),
                      Qt::LeftButton);
  }

  void ClickPlayer(int index)
  {
    QTest::mouseClick(Find<ActiveRadioGroup>(*window, "RadioSamPlayer")->ItemButton(index),
                      Qt::LeftButton);
  }

  QString Shown() const { return Find<ColouredTextStrip>(*window, "PanelShown")->Text(); }
  /// The meter as it reads, without its colours.
  QString Meter() const
  {
    // The label holds rich text, with a span around a count to colour it. Going through a document
    // fragment drops the tags and leaves the words to compare.
    return QTextDocumentFragment::fromHtml(Find<QLabel>(*window, "LabelMeter")->text())
        .toPlainText();
  }
  QStringList Findings() const { return FindingLines(*Find<FindingList>(*window, "ListFindings")); }
};

const QString Dot = QString::fromUtf8(" \u00B7 ");

TEST_F(NameCheckTest, StripMeterAndFindingsFollowEveryKeystrokeWithoutATick)
{
  // ^1Me is 4 bytes but 2 visible characters, as ^1 only sets the colour; the counts in the steps
  // start from here.
  PutConfig("q3/baseq3/q3config.cfg", "^1Me");
  FormVelnor& form = StartOn(1);
  ClickGame(0);
  const QColor red(255, 0, 0), white(255, 255, 255);
  EXPECT_EQ(Find<ColouredTextStrip>(form, "PanelShown")->Pieces(),
            (QVector<ColouredPiece>{{red, "Me"}}));
  EXPECT_EQ(Meter(), "2 visible" + Dot + "4 / 35 bytes");
  EXPECT_EQ(Findings(), QStringList());

  // The clock never ticks here: every keystroke updates all three at once.
  struct Step
  {
    // The steps build on each other. After the backspace the text is ^1Me again, then ^1Me^0, then
    // ^1Me^0^, and the 7 of the last step turns the waiting caret into ^7. That gives ^1Me^0^7,
    // four spaces and You: 8 + 4 + 3 = 15 bytes, 2 + 4 + 3 = 9 visible, and 8 for the others once
    // one space is dropped.
    const char* keys; // typed at the end, or "\b" for a backspace
    QString shown;
    QString meter;
    QStringList findings;
  } const steps[] = {
      {";",
       "UnnamedPlayer",
       "3 visible" + Dot + "5 / 35 bytes" + Dot + "others see 13",
       {"! Others will see UnnamedPlayer: the game never sends a name with a ; in it"}},
      {"\b", "Me", "2 visible" + Dot + "4 / 35 bytes", {}},
      {"^0", "Me", "2 visible" + Dot + "6 / 35 bytes", {"The server removes the black colours ^0"}},
      {"^",
       "Me",
       "3 visible" + Dot + "7 / 35 bytes" + Dot + "others see 2", // the caret is drawn
       {"The server removes the black colours ^0", "The server drops the caret at the end"}},
      {"7    You",
       "Me   You",
       "9 visible" + Dot + "15 / 35 bytes" + Dot + "others see 8",
       {"The server keeps at most 3 spaces in a row", "The server removes the black colours ^0"}},
  };
  for (const Step& step : steps)
  {
    // Compared as a std::string, since == on two char pointers compares addresses. The backspace
    // is sent as a key of its own because it is no text to type.
    if (std::string(step.keys) == "\b")
    {
      QTest::keyClick(Find<NameEdit>(form, "EditName"), Qt::Key_Backspace);
    }
    else
    {
      Type(step.keys);
    }
    EXPECT_EQ(Shown(), step.shown) << step.keys;
    EXPECT_EQ(Meter(), step.meter) << step.keys;
    EXPECT_EQ(Findings(), step.findings) << step.keys;
    for (int i = 0; i < step.findings.size(); ++i)
    {
      // Line i of the list has to belong to finding i, so the tooltip is checked against the
      // detail at the same index.
      const ShownFinding& finding = Find<FindingList>(form, "ListFindings")->Findings()[i];
      EXPECT_FALSE(finding.detail.isEmpty()) << step.keys;
      EXPECT_EQ(Find<FindingList>(form, "ListFindings")->Line(i)->toolTip(), finding.detail)
          << step.keys;
    }
  }
  // The ^7 typed in two halves starts a white piece, and the ^0 before it leaves no piece of its
  // own.
  EXPECT_EQ(Find<ColouredTextStrip>(form, "PanelShown")->Pieces(),
            (QVector<ColouredPiece>{{red, "Me"}, {white, "   You"}}));
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(NameCheckTest, TheGameFollowsThePageAndThePickedGame)
{
  // \xF6 is a single byte, not UTF-8; the escape ends there because r is no hex digit. Both
  // configs hold the same name, so a different result comes from the game alone.
  PutConfig("q3/baseq3/q3config.cfg", "J\xF6rg");
  PutConfig("rtcw/main/wolfconfig_mp.cfg", "J\xF6rg");
  // 14 bytes: ^^ is 2, b is 1, ^cff0000 is 8 and Sam is 3. The others see the 5 characters of
  // ^bSam.
  PutPlayer(0, "^^b^cff0000Sam");
  dir.Write("games/sam/Controls/controls0.ctl",
            "Button\n Name: ZARQ Talk Hi\n Key1: H\n Key2: None\r\n Pressed:  say(\"^bHi\");\r\n"
            " Released: ;\r\n");
  FormVelnor& form = StartOn(1);

  ClickGame(2);
  EXPECT_EQ(Shown(), "Jrg");
  EXPECT_EQ(Findings(),
            QStringList{BytesToQString("The game takes \xF6 out of the name before sending it")});
  ClickGame(0);
  EXPECT_EQ(Shown(), "J.rg") << "Quake III Arena keeps the byte, the network makes it a dot";
  EXPECT_EQ(Findings(), QStringList{BytesToQString("Others will see a dot for each \xF6")});

  ChooseMenuPage(0);
  ClickPlayer(0);
  EXPECT_EQ(Shown(), "^bSam") << "the menus' undecorated name";
  EXPECT_EQ(Meter(), "4 / 26 visible" + Dot + "14 bytes" + Dot + "others see 5");
  EXPECT_EQ(Findings(), QStringList{"Menus and the server list show it as ^bSam"});

  Find<PickList>(form, "ComboTalkAction")->setFocus();
  QTest::keyClick(Find<PickList>(form, "ComboTalkAction"), Qt::Key_Down);
  ASSERT_TRUE(form.Session().ShowsTalk());
  EXPECT_EQ(Meter(), "4 / 256 bytes") << "a talk text";
  EXPECT_EQ(Shown(), "Hi");
  // The talk text ^bHi has 4 bytes, so 253 more make 257, one past the limit.
  Type(QString(253, 't'));
  EXPECT_EQ(Meter(), "257 / 256 bytes");
  EXPECT_EQ(Shown(), "") << "never sent";
  EXPECT_EQ(Findings(),
            QStringList{"A chat text of more than 256 bytes is never sent; this one has 257"});
}

TEST_F(NameCheckTest, AFindingsTooltipIsItsDetail)
{
  PutConfig("q3/baseq3/q3config.cfg", "Me");
  FormVelnor& form = StartOn(1);
  ClickGame(0);
  Type("%");
  ASSERT_EQ(Find<FindingList>(form, "ListFindings")->Findings().size(), 1);
  EXPECT_EQ(Find<FindingList>(form, "ListFindings")->Line(0)->toolTip(),
            "id's Quake III Arena 1.32 engine's network code turns % and every byte of 0x80 and "
            "above into a dot (0x25).");
  // The name now holds both a % and a ; but still has one finding: the engine leaves the whole
  // value out, so the refusal takes the place of the finding about the dot.
  Type(";");
  ASSERT_EQ(Find<FindingList>(form, "ListFindings")->Findings().size(), 1);
  EXPECT_EQ(Find<FindingList>(form, "ListFindings")->Line(0)->toolTip(),
            "The engine leaves a userinfo value holding \\, ; or \" (0x3B) out of what it sends. "
            "The server calls a player without a name UnnamedPlayer.");
}

TEST_F(NameCheckTest, CopyOutPutsTheNameOnTheClipboardInTheGamesForms)
{
  PutConfig("q3/baseq3/q3config.cfg", "^1Me");
  PutPlayer(0, "^bSam");
  FormVelnor& form = StartOn(1);
  ClickGame(0);
  QClipboard* clipboard = QApplication::clipboard();
  const std::pair<QAction*, QString> copies[] = {
      {Find<QAction>(form, "ActionCopyMarkup"), "^1Me"},
      {Find<QAction>(form, "ActionCopyCommand"), "/name \"^1Me\""},
      {Find<QAction>(form, "ActionCopyConfigLine"), "seta name \"^1Me\""},
  };
  for (const auto& [action, text] : copies)
  {
    // trigger() does nothing on a disabled action, and the clipboard would then still hold the
    // text of the copy before.
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(clipboard->text(), text);
    EXPECT_EQ(Find<StatusLine>(form, "LabelStatus")->Message(), "Copied to the clipboard: " + text);
  }

  // The backslash makes the name one the game never sends, so the command is refused and the
  // clipboard keeps the last copy of the loop, the seta line.
  Type("\\");
  Find<QAction>(form, "ActionCopyCommand")->trigger();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_TRUE(prompts.errors[0].startsWith("Nothing was copied"))
      << prompts.errors[0].toStdString();
  EXPECT_TRUE(prompts.errors[0].contains("the game never sends a name with a \\ in it"))
      << prompts.errors[0].toStdString();
  EXPECT_EQ(clipboard->text(), "seta name \"^1Me\"") << "nothing copied";

  // The typed backslash is an unsaved change, so leaving the page asks about it. The answer has to
  // be lined up before the page changes.
  prompts.ExpectSaveChanges("q3config.cfg", SaveAnswer::Discard);
  ChooseMenuPage(0);
  ClickPlayer(0);
  EXPECT_FALSE(Find<QAction>(form, "ActionCopyCommand")->isEnabled())
      << "no console command for Serious Sam";
  EXPECT_FALSE(Find<QAction>(form, "ActionCopyConfigLine")->isEnabled());
  Find<QAction>(form, "ActionCopyMarkup")->trigger();
  EXPECT_EQ(clipboard->text(), "^bSam");
  EXPECT_EQ(prompts.errors.size(), 1u);
}

} // namespace
} // namespace velnor::test

/*
 * Types, pastes and steps in the two argument fields and compares the text left with the number of
 * beeps. Both report refused input through a Beep callback, which the tests replace with a
 * counter.
 */
#include "app/widgets/DigitSpin.h"
#include "app/widgets/ValidatorEdit.h"
#include "tests/app/widgets/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

const QString HexKeys = "0123456789abcdefABCDEF";

// Each refused key beeps once, whether it is unlisted or does not fit. From "12345", typing "zAB"
// refuses z, takes A as the sixth character in lower case, and refuses B: two beeps.
TEST(ValidatorEdit, TypingKeepsListedCharactersUpToTheMaximumInLowerCase)
{
  struct Case
  {
    QString start;
    QString typed;
    QString expected;
    int beeps;
  };
  const Case cases[] = {
    {"", "A1g-F", "a1f", 2},
    {"", "1234567", "123456", 1},
    {"12345", "zAB", "12345a", 2},
    {"ABCDEFGH", "1", "abcdefgh", 1}, // assigned text is kept whole, and lowered
  };
  for (const Case& entry : cases)
  {
    ValidatorEdit edit(HexKeys, 6, true);
    int beeps = 0;
    edit.Beep = [&beeps] { ++beeps; };
    edit.setText(entry.start);
    QTest::keyClicks(&edit, entry.typed);
    EXPECT_EQ(edit.text(), entry.expected) << entry.typed.toStdString();
    EXPECT_EQ(beeps, entry.beeps) << entry.typed.toStdString();
  }
}

// The maximum limits only what is added: a longer assigned text can still be shortened, selected
// and replaced, and undo brings back the text before the replacement.
TEST(ValidatorEdit, EditingKeysWorkAlsoBeyondTheMaximum)
{
  ValidatorEdit edit(HexKeys, 2, true);
  edit.setText("fff");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "ff");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&edit, "8");
  EXPECT_EQ(edit.text(), "8") << "the selection is replaced, so the digit fits";
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "ff");
}

// Unlisted characters are dropped first, leaving FF001234, and the first six of those fit. The
// whole paste beeps once, not once for each lost character.
TEST(ValidatorEdit, PasteKeepsTheListedCharactersThatFit)
{
  ValidatorEdit edit(HexKeys, 6, true);
  int beeps = 0;
  edit.Beep = [&beeps] { ++beeps; };
  QApplication::clipboard()->setText("#FF-00-zz-12-34");
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "ff0012");
  EXPECT_EQ(beeps, 1);
}

TEST(ValidatorEdit, KeepsTheCaseWhenNotLowering)
{
  ValidatorEdit edit("abAB", 5, false);
  edit.setText("Ab");
  QTest::keyClicks(&edit, "aBc");
  EXPECT_EQ(edit.text(), "AbaB");
}

// The letter and the second digit are refused with a beep each, so the 5 stays. SetText with more
// than one digit keeps the first.
TEST(DigitSpin, TakesOneDigitOrNothing)
{
  DigitSpin spin;
  int beeps = 0;
  spin.Beep = [&beeps] { ++beeps; };
  EXPECT_EQ(spin.Text(), "");
  QTest::keyClicks(&spin, "a5");
  EXPECT_EQ(spin.Text(), "5");
  QTest::keyClicks(&spin, "6");
  EXPECT_EQ(spin.Text(), "5");
  EXPECT_EQ(beeps, 2);
  QTest::keyClick(&spin, Qt::Key_Backspace);
  EXPECT_EQ(spin.Text(), "");
  spin.SetText("78");
  EXPECT_EQ(spin.Text(), "7");
}

// An empty field steps as if it held 0: Up gives 1 and Down gives 0. At either end the value stays
// and does not wrap round.
TEST(DigitSpin, ArrowsStepBetweenZeroAndNine)
{
  struct Case
  {
    QString start;
    Qt::Key key;
    QString expected;
  };
  const Case cases[] = {
    {"", Qt::Key_Up, "1"},  {"", Qt::Key_Down, "0"}, {"4", Qt::Key_Up, "5"},
    {"4", Qt::Key_Down, "3"}, {"9", Qt::Key_Up, "9"}, {"0", Qt::Key_Down, "0"},
  };
  for (const Case& entry : cases)
  {
    DigitSpin spin;
    spin.SetText(entry.start);
    QTest::keyClick(&spin, entry.key);
    EXPECT_EQ(spin.Text(), entry.expected) << entry.start.toStdString() << " " << entry.key;
  }
}

} // namespace
} // namespace velnor

/*
 * Checks the list of talk actions and the names they carry. Most tests start from the same three
 * entries, make one change and compare the whole list as a single string, so damage to a
 * neighbouring entry shows as well. Positions count from 0 and a bad one raises without touching
 * the list. The last test covers the free functions that make an action's name from its text and
 * shorten it for display.
 */
#include "gamefiles/TalkList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

TalkList ThreeTalks()
{
  TalkList list;
  list.AddTalk("ZARQ Talk one", "A", "one");
  list.AddTalk("ZARQ Talk two", "B", "two");
  list.AddTalk("ZARQ Talk three", "C", "three");
  return list;
}

// Writes each entry as name/key/text; in list order, so one comparison covers order, count and all
// three parts.
std::string Describe(const TalkList& list)
{
  std::string text;
  for (const TalkList::Entry& entry : list.Entries())
  {
    text += entry.name + "/" + entry.talk.Key + "/" + entry.talk.Text + ";";
  }
  return text;
}

TEST(TalkList, AddTalkAppendsAndReturnsTheFormerCount)
{
  TalkList list = ThreeTalks();
  // The former count is also the position of the new entry, here 3. A name already in the list is
  // no obstacle: both entries stay.
  EXPECT_EQ(list.AddTalk("ZARQ Talk one", "D", "again"), 3);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.At(3).name, "ZARQ Talk one");
  EXPECT_EQ(list.At(0).name, "ZARQ Talk one");
  EXPECT_EQ(list.At(3).talk.Key, "D");
  EXPECT_EQ(list.At(3).talk.Text, "again");
}

TEST(TalkList, ChangeTalkLeavesEveryPartGivenTheMarker)
{
  const std::string M(NotChange);
  struct Case
  {
    std::string name, key, text;
    const char* expected;
  };
  // An empty string is a real value and clears the part. The last two rows hold near misses of the
  // marker, which are stored as ordinary text: the match is exact, case included.
  const Case cases[] = {
    {M, M, M, "ZARQ Talk two/B/two;"},
    {M, "X", M, "ZARQ Talk two/X/two;"},
    {"N", M, "T", "N/B/T;"},
    {"", "", "", "//;"},
    {M, M, "@@NotChange@", "ZARQ Talk two/B/@@NotChange@;"},
    {"@@notchange@@", M, M, "@@notchange@@/B/two;"},
  };
  for (const Case& c : cases)
  {
    TalkList list = ThreeTalks();
    list.ChangeTalk(1, c.name, c.key, c.text);
    EXPECT_EQ(Describe(list), std::string("ZARQ Talk one/A/one;") + c.expected +
                                "ZARQ Talk three/C/three;")
      << c.name << "," << c.key << "," << c.text;
  }
}

TEST(TalkList, DeleteTalkMovesTheLaterEntriesUp)
{
  TalkList list = ThreeTalks();
  list.DeleteTalk(0);
  EXPECT_EQ(Describe(list), "ZARQ Talk two/B/two;ZARQ Talk three/C/three;");
}

TEST(TalkList, PositionOutOfRangeRaisesBeforeAnyChange)
{
  TalkList list = ThreeTalks();
  const std::string before = Describe(list);
  // With three entries the valid positions are 0 to 2, so 3 is the first one past the end.
  for (const int position : {-1, 3, 1000})
  {
    EXPECT_THROW(list.DeleteTalk(position), std::out_of_range) << position;
    EXPECT_THROW(list.ChangeTalk(position, "n", "k", "t"), std::out_of_range) << position;
    EXPECT_THROW(list.At(position), std::out_of_range) << position;
  }
  EXPECT_EQ(Describe(list), before);
}

TEST(TalkList, ClearTalksEmptiesTheListAndDoesNothingOnAnEmptyOne)
{
  TalkList list = ThreeTalks();
  list.ClearTalks();
  EXPECT_EQ(list.Count(), 0);
  list.ClearTalks();
  EXPECT_EQ(list.Count(), 0);
  // Positions start again at 0 after a clear.
  EXPECT_EQ(list.AddTalk("New", "None", ""), 0);
}

// An action is named by its text without tags behind the prefix; a list the
// player reads shows the name without the prefix, and any other name whole.
TEST(TalkList, TheNameOfAnActionComesFromItsTextAndShowsWithoutThePrefix)
{
  // The colour tag takes its six digits with it, an empty text leaves the bare prefix, and "^^b"
  // comes out as "b".
  struct Case
  {
    std::string_view text;
    std::string name;
  } const cases[] = {
    {"^cff0000Hello ^bthere", "ZARQ Talk Hello there"},
    {"", "ZARQ Talk "},
    {"^^b", "ZARQ Talk b"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(TalkNameOf(c.text), c.name) << c.text;
    // Showing a generated name undoes the prefix, so only the text without its tags is left.
    EXPECT_EQ(ShownTalkName(TalkNameOf(c.text)), c.name.substr(TalkNamePrefix.size()));
  }
  EXPECT_EQ(ShownTalkName("New"), "New");
  EXPECT_EQ(ShownTalkName("My talk button"), "My talk button");
  EXPECT_EQ(ShownTalkName("ZARQ Talk"), "ZARQ Talk") << "the prefix ends in a blank";
}

} // namespace
} // namespace velnor

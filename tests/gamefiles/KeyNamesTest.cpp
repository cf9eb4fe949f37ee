/*
 * Pins the table of key names word for word and checks the two functions that work on a caller's
 * list. FillKeyNames replaces the list with the table, and RemoveUsedKey then takes at most one
 * name out of it. The None entry is special: no spelling of it can be removed.
 */
#include "gamefiles/KeyNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velnor
{
namespace
{

TEST(KeyNames, HoldsTheNinetySixNamesInTableOrder)
{
  std::string joined;
  for (const std::string_view name : KeyNames)
  {
    // A bar closes each name, so a split, merged or reordered entry changes the joined text.
    joined.append(name).append("|");
  }
  EXPECT_EQ(joined, "None|F1|F2|F3|F4|F5|F6|F7|F8|F9|F10|F11|F12|"
                    "A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z|"
                    "0|1|2|3|4|5|6|7|8|9|-|=|[|]|;|'|\\|,|.|/|"
                    "Insert|Delete|Home|End|Page Up|Page Down|"
                    "Arrow Up|Arrow Down|Arrow Left|Arrow Right|"
                    "Enter|Backspace|Caps Lock|Space|Tab|"
                    "Right Shift|Right Control|Left Shift|Left Control|Left Alt|"
                    "Num 0|Num 1|Num 2|Num 3|Num 4|Num 5|Num 6|Num 7|Num 8|Num 9|"
                    "Num Lock|Num +|Num -|Num /|Num *|Num .|Num Enter|");
}

TEST(FillKeyNames, ReplacesWhatTheListHeld)
{
  std::vector<std::string> list = {"stale", "entries"};
  FillKeyNames(list);
  ASSERT_EQ(list.size(), 96u);
  EXPECT_EQ(list.front(), "None");
  EXPECT_EQ(list.back(), "Num Enter");
}

TEST(RemoveUsedKey, RemovesTheFirstEntryEqualWithoutRegardToCase)
{
  struct Case
  {
    const char* key;
    const char* removed; // nullptr: the list stays whole
  };
  // Matching covers the whole name: "f" takes out F and leaves F1 to F12, and "page  up" with two
  // spaces matches nothing.
  const Case cases[] = {
    {"f1", "F1"},           {"page up", "Page Up"}, {"Num +", "Num +"},  {"LEFT ALT", "Left Alt"},
    {"none", nullptr},      {"NONE", nullptr},      {"None", nullptr},   {"Mouse Button 1", nullptr},
    {"", nullptr},          {"page  up", nullptr},  {"\\", "\\"},        {"f", "F"},
  };
  for (const Case& c : cases)
  {
    std::vector<std::string> list;
    FillKeyNames(list);
    RemoveUsedKey(list, c.key);
    std::vector<std::string> expected;
    FillKeyNames(expected);
    if (c.removed != nullptr)
    {
      // This erases by exact spelling, so the removed column must carry the table's own capitals.
      std::erase(expected, c.removed);
    }
    EXPECT_EQ(list, expected) << "key \"" << c.key << "\"";
  }
}

TEST(RemoveUsedKey, SecondCallAndLaterDuplicatesAreLeft)
{
  // The first "x" takes out X at index 1, and the lower-case x behind it must survive.
  std::vector<std::string> list = {"None", "X", "Y", "x"};
  RemoveUsedKey(list, "x");
  EXPECT_EQ(list, (std::vector<std::string>{"None", "Y", "x"}));
  RemoveUsedKey(list, "Q");
  EXPECT_EQ(list, (std::vector<std::string>{"None", "Y", "x"}));
}

} // namespace
} // namespace velnor

// Serious Sam's undecorated name, as its menus and server list show it.

#include "namecheck/SamName.h"

#include <gtest/gtest.h>
#include <string>

namespace velnor
{
namespace
{

TEST(SamUndecorated, ShowsTheNameAsTheMenusDo)
{
  const std::pair<std::string, std::string> cases[] = {
      {"^^b", "^b"},    // a doubled caret shows one
      {"^fSlow", "ow"}, // the flash tag takes two bytes
      {"^f5Fast", "ast"},
      {"^xA", "^xA"}, // no tag: the caret stays
      {"^R", "^R"},
      {"^oName", "Name"}, // a code of the engine's own
      {"abc^", "abc^"}, // a caret at the end stays
      {"^cff0000Red^r", "Red"},
      {"^cff", ""}, // arguments as far as the name goes
      {"^a80Half^A", "Half"},
      {"^bBold^B^iSlant^I", "BoldSlant"},
      {"^r^C^F!", "!"},
      {"^^^^", "^^"},
      {std::string("Sam\0Hidden", 10), "Sam"}, // the name ends at a zero byte
      {"", ""},
  };
  for (const auto& [name, shown] : cases)
  {
    EXPECT_EQ(SamUndecorated(name), shown) << name;
  }
}

TEST(SamStoredName, EndsAtTheFirstZeroByte)
{
  EXPECT_EQ(SamStoredName(std::string("a\0b\0c", 5)), "a");
  EXPECT_EQ(SamStoredName("abc"), "abc");
}

} // namespace
} // namespace velnor

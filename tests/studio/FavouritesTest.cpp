/*
 * Checks a list of favourite names on its way from text to entries and back. Parse sorts the lines
 * into entries and skipped ones, the editing calls address entries by index, and Text puts
 * everything together again, including the lines that gave no entry. Names pass through an escaped
 * form, so that a tab or line break inside a name cannot be taken for the end of a field or line.
 * ReadFavourites and WriteFavourites do the same with a file, for which the last test uses a
 * folder of its own.
 */
#include "studio/Favourites.h"

#include "gamefiles/IoError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace velnor
{
namespace
{

// Gives the 256 byte values in ascending order, with nul, tab, CR, LF and backslash among them.
// The counter is an int because an unsigned char would wrap to 0 and never end the loop.
std::string AllBytes()
{
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte)
  {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

TEST(Favourites, EveryNameRoundTripsThroughItsEscapedForm)
{
  // Tab, CR, LF and backslash have short escapes; the other control bytes here, 0x7F included,
  // become \xHH with capital digits, and bytes from 0x80 stay as they are. The nul row gives its
  // length of 6, since a plain literal would end at the nul. A name that literally reads \x41 gets
  // its backslash doubled, or it would come back as "A".
  struct Case
  {
    std::string name;
    std::string escaped;
  } const cases[] = {
      {"^cff0000Red^r", "^cff0000Red^r"},
      {"\"Quoted\" 'name'", "\"Quoted\" 'name'"},
      {"J\xF6rg\xFF\x80", "J\xF6rg\xFF\x80"},
      {"back\\slash\\", "back\\\\slash\\\\"},
      {"tab\tcr\rlf\n", "tab\\tcr\\rlf\\n"},
      {std::string("nul\0\x1F\x7F", 6), "nul\\x00\\x1F\\x7F"},
      {"\\x41", "\\\\x41"},
      {"", ""},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(EscapeFavourite(c.name), c.escaped);
    EXPECT_EQ(UnescapeFavourite(c.escaped), c.name) << c.escaped;
  }
  EXPECT_EQ(UnescapeFavourite(EscapeFavourite(AllBytes())), AllBytes());
  // Hex digits are read in either case, although they are written as capitals.
  EXPECT_EQ(UnescapeFavourite("\\x4a\\x4A"), "JJ");
  // One bad escape voids the whole name, with no partial result: a backslash at the end, an
  // unknown letter, too few hex digits, a digit that is not hex, a capital X.
  for (const char* broken : {"\\", "a\\q", "\\x4", "\\x4g", "\\X41"})
  {
    EXPECT_EQ(UnescapeFavourite(broken), std::nullopt) << broken;
  }
}

TEST(Favourites, ReadsEveryLineItCanAndReportsTheRest)
{
  // Of these ten lines four become entries and four are skipped; the comment and the blank line
  // count as neither. The CR before the LF belongs to the line end, while the escaped \t becomes a
  // tab in the name. A key followed by a tab and nothing else is a valid entry with an empty name.
  const std::string text = "# my names\n"
                           "q3a\t^1Sarge\n"
                           "\n"
                           "sam\t^cff0000Red\\tTab\r\n"
                           "no tab here\n"
                           "q4\tUnknown\n"
                           "et\tbroken\\q\n"
                           "oa\tone\ttoo many\n"
                           "etl\t\n"
                           "urt\tlast line without LF";
  const Favourites favourites = Favourites::Parse(text);
  const std::vector<Favourite> expected = {{Game::Quake3Arena, "^1Sarge"},
                                           {Game::SeriousSam, "^cff0000Red\tTab"},
                                           {Game::EtLegacy, ""},
                                           {Game::UrbanTerror, "last line without LF"}};
  EXPECT_EQ(favourites.Entries(), expected);
  EXPECT_EQ(favourites.Count(), 4u);
  // ASSERT, because the loop below indexes four elements.
  ASSERT_EQ(favourites.Skipped().size(), 4u);
  const std::pair<std::size_t, std::string> skipped[] = {
      {5, "no tab between the game and the name"},
      {6, "no game has the key \"q4\""},
      {7, "a backslash that is no escape (\\\\, \\t, \\r, \\n, \\xHH)"},
      {8, "more than one tab"},
  };
  for (std::size_t i = 0; i < 4; ++i)
  {
    EXPECT_EQ(favourites.Skipped()[i].line, skipped[i].first);
    EXPECT_EQ(favourites.Skipped()[i].reason, skipped[i].second);
  }
  // Written back, comments and unread lines stay where they were; lines end in LF.
  EXPECT_EQ(favourites.Text(), "# my names\n"
                               "q3a\t^1Sarge\n"
                               "\n"
                               "sam\t^cff0000Red\\tTab\n"
                               "no tab here\n"
                               "q4\tUnknown\n"
                               "et\tbroken\\q\n"
                               "oa\tone\ttoo many\n"
                               "etl\t\n"
                               "urt\tlast line without LF\n");
  EXPECT_EQ(Favourites::Parse("").Count(), 0u);
  EXPECT_EQ(Favourites::Parse("").Text(), "");
}

// A byte-order mark that an editor put before the first line is not part of it.
TEST(Favourites, AByteOrderMarkAtTheStartIsSkipped)
{
  struct Case
  {
    const char* name;
    std::string bytes;
    std::vector<Favourite> entries;
  } const cases[] = {
      {"before a favourite",
       "\xEF\xBB\xBFq3a\tSarge\nsam\tSam\n",
       {{Game::Quake3Arena, "Sarge"}, {Game::SeriousSam, "Sam"}}},
      {"before a comment", "\xEF\xBB\xBF# mine\nq3a\tSarge\n", {{Game::Quake3Arena, "Sarge"}}},
      {"alone", "\xEF\xBB\xBF", {}},
      {"not at the start: part of the name",
       "q3a\t\xEF\xBB\xBFx\n",
       {{Game::Quake3Arena, "\xEF\xBB\xBFx"}}},
  };
  for (const Case& c : cases)
  {
    const Favourites favourites = Favourites::Parse(c.bytes);
    EXPECT_EQ(favourites.Entries(), c.entries) << c.name;
    // A mark left in place would show up here: the key would no longer be q3a, and the comment
    // would no longer start with #.
    EXPECT_TRUE(favourites.Skipped().empty()) << c.name;
  }
}

// Indexes count entries, not lines: sam is entry 1 although it stands on the fourth line. Add
// returns the index of an equal entry if there is one, and equal means the same game and the same
// name.
TEST(Favourites, AddRemoveRenameAndMove)
{
  Favourites favourites = Favourites::Parse("# kept\nq3a\tA\nbad line\nsam\tB\n");
  EXPECT_EQ(favourites.Add({Game::OpenArena, "C"}), 2u);
  EXPECT_EQ(favourites.Add({Game::Quake3Arena, "A"}), 0u) << "already there";
  EXPECT_EQ(favourites.Add({Game::TeamArena, "A"}), 3u) << "another game";
  EXPECT_EQ(favourites.Text(), "# kept\nq3a\tA\nbad line\nsam\tB\noa\tC\nq3ta\tA\n");

  // The entries shift among the lines that hold entries, while the comment and the bad line keep
  // their places. Moving 0 to 3 turns A, B, C, A into B, C, A, A, with the q3a entry last.
  favourites.Move(0, 3);
  EXPECT_EQ(favourites.Text(), "# kept\nsam\tB\nbad line\noa\tC\nq3ta\tA\nq3a\tA\n");
  favourites.Move(3, 0);
  EXPECT_EQ(favourites.Text(), "# kept\nq3a\tA\nbad line\nsam\tB\noa\tC\nq3ta\tA\n");
  favourites.Rename(1, "^bB\told");
  favourites.Remove(2);
  EXPECT_EQ(favourites.Text(), "# kept\nq3a\tA\nbad line\nsam\t^bB\\told\nq3ta\tA\n");

  // Three entries are left, so 3 is the first index past the end. Move checks both its source and
  // its target.
  EXPECT_THROW(favourites.Remove(3), std::out_of_range);
  EXPECT_THROW(favourites.Rename(3, "x"), std::out_of_range);
  EXPECT_THROW(favourites.Move(3, 0), std::out_of_range);
  EXPECT_THROW(favourites.Move(0, 3), std::out_of_range);
  try
  {
    favourites.Remove(7);
  }
  catch (const std::out_of_range& error)
  {
    EXPECT_STREQ(error.what(), "There is no favourite 7 (there are 3, counted from 0)");
  }
  EXPECT_EQ(favourites.Count(), 3u);
}

TEST(Favourites, TheFileRoundTripsAndAMissingOneIsEmpty)
{
  const test::TempDir dir;
  const std::string path = (dir.path() / FavouritesFileName).string();
  EXPECT_EQ(ReadFavourites(path).Count(), 0u);

  Favourites favourites;
  favourites.Add({Game::SeriousSam, "^cff0000\"Red\"^r \xE9t\xE9"});
  // The explicit length of 9 keeps the nul and what follows it.
  favourites.Add({Game::EnemyTerritory, std::string("^Oa\\b\0c\r\n", 9)});
  favourites.Add({Game::Quake3Arena, AllBytes()});
  WriteFavourites(path, favourites);
  EXPECT_EQ(ReadFavourites(path).Entries(), favourites.Entries());
  EXPECT_TRUE(ReadFavourites(path).Skipped().empty());
  // In \x00c the c is itself a hex digit, yet stays part of the name, because an escape takes
  // exactly two digits.
  const std::string start = "sam\t^cff0000\"Red\"^r \xE9t\xE9\net\t^Oa\\\\b\\x00c\\r\\n\nq3a\t";
  EXPECT_EQ(dir.Read(FavouritesFileName).substr(0, start.size()), start);

  // Only a missing file counts as an empty list. A path that exists but cannot be read as a file
  // throws.
  std::filesystem::create_directory(dir.path() / "folder");
  EXPECT_THROW(ReadFavourites((dir.path() / "folder").string()), IoError);
}

} // namespace
} // namespace velnor

#pragma once

// The player's favourite names, to switch between: a list kept in one text
// file in the user's settings folder, beside Velnor.ini.
//
// The file holds one favourite a line: the key of its game ("sam", "q3a",
// "et" ..., which also tells its markup), a tab, and the name with a
// backslash written \\, tab \t, CR \r, LF \n and every other byte below 20 hex
// and 7F as \xHH (two hex digits); every other byte stands as it is, so any
// name round-trips, high bytes included. The file is bytes, never decoded.
// Lines end in LF (a CR before it is taken off); a UTF-8 byte-order mark at the
// start is skipped (and not written back). An empty line and a line
// that begins with # are comments; a line that cannot be read (no tab, a key
// no game has, a broken escape) is skipped and reported. Comments and skipped
// lines stay where they stood when the list is written back, so a line that
// a later Velnor wrote survives an earlier one.

#include "games/Games.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

inline constexpr const char* FavouritesFileName = "Favourites.txt";

struct Favourite
{
  Game game;
  std::string name;

  bool operator==(const Favourite&) const = default;
};

/// A line of the file that holds no favourite: its number (from 1) and why.
struct SkippedLine
{
  std::size_t line;
  std::string reason;
};

class Favourites
{
public:
  /// The list a file's bytes hold, as the file format above says.
  static Favourites Parse(std::string_view bytes);

  /// The file's bytes for the list.
  std::string Text() const;

  /// The favourites, in order; a position counts from 0 in this order.
  std::vector<Favourite> Entries() const;
  std::size_t Count() const;

  /// The lines Parse could not read.
  const std::vector<SkippedLine>& Skipped() const { return m_skipped; }

  /// Adds the favourite at the end and returns its position; one that is
  /// already there (the same game and bytes) is not added again: its
  /// position comes back.
  std::size_t Add(const Favourite& favourite);

  /// The changes by position raise std::out_of_range for a position past
  /// the list, naming it; the list is then unchanged.
  void Remove(std::size_t position);
  void Rename(std::size_t position, const std::string& name);
  /// Takes the favourite at from out and puts it back at to, counted in
  /// the list without it: the others keep their order.
  void Move(std::size_t from, std::size_t to);

private:
  // A favourite, or a comment or skipped line kept as its bytes.
  struct Line
  {
    std::optional<Favourite> favourite;
    std::string text;
  };

  std::size_t LineOf(std::size_t position) const;

  std::vector<Line> m_lines;
  std::vector<SkippedLine> m_skipped;
};

/// The name as the file writes it, and back: nothing for a broken escape.
std::string EscapeFavourite(std::string_view name);
std::optional<std::string> UnescapeFavourite(std::string_view text);

/// The list of the file; an empty one when the file is missing. Raises
/// IoError when it is there but cannot be read (not a regular file, more than
/// 4 MiB, ...).
Favourites ReadFavourites(const std::string& path);

/// Replaces the file with the list, through the atomic writer (SafeFile.h).
void WriteFavourites(const std::string& path, const Favourites& favourites);

} // namespace velnor

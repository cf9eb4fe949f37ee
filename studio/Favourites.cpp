/*
 * Turns the bytes of a favourites file into a list of lines, lets callers edit the favourites
 * among them by position, and turns the list back into bytes. Parse keeps a Line for each line of
 * input, comments and unreadable ones too, so m_lines mirrors the file and Text writes it back in
 * the same order. Callers count favourites alone; LineOf translates such a position into an index
 * of m_lines. Escaping keeps a tab or line break inside a name from being taken for the file's own
 * separators.
 */
#include "studio/Favourites.h"

#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "gamefiles/SafeFile.h"
#include "markup/Text.h"

#include <cerrno>
#include <stdexcept>

namespace velnor
{

namespace
{

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

constexpr SizeLimit FavouritesSizeLimit{4 * MiB, "a favourites file"};

constexpr char Tab = '\t';

// The test for an empty line comes first because front() needs at least one character. A line with
// a space before its # is no comment and goes on to FavouriteOf.
bool IsComment(std::string_view line)
{
  return line.empty() || line.front() == '#';
}

// The favourite of a line, or why there is none.
std::optional<Favourite> FavouriteOf(std::string_view line, std::string& reason)
{
  const std::size_t tab = line.find(Tab);
  if (tab == std::string_view::npos)
  {
    reason = "no tab between the game and the name";
    return std::nullopt;
  }
  const std::string_view key = line.substr(0, tab);
  const std::optional<Game> game = GameOfKey(key);
  if (!game)
  {
    // The key comes straight from the file, so it is escaped to keep raw control bytes out of the
    // message.
    reason = "no game has the key \"" + EscapeFavourite(key) + "\"";
    return std::nullopt;
  }
  const std::string_view text = line.substr(tab + 1);
  // LineText writes a tab within a name as an escape, so a second raw tab cannot belong to the
  // name.
  if (text.find(Tab) != std::string_view::npos)
  {
    reason = "more than one tab";
    return std::nullopt;
  }
  std::optional<std::string> name = UnescapeFavourite(text);
  if (!name)
  {
    reason = "a backslash that is no escape (\\\\, \\t, \\r, \\n, \\xHH)";
    return std::nullopt;
  }
  return Favourite{*game, std::move(*name)};
}

std::out_of_range NoFavourite(std::size_t position, std::size_t count)
{
  return std::out_of_range("There is no favourite " + std::to_string(position) + " (there are " +
                           std::to_string(count) + ", counted from 0)");
}

std::string LineText(const Favourite& favourite)
{
  return std::string(InfoOf(favourite.game).key) + Tab + EscapeFavourite(favourite.name);
}

} // namespace

std::string EscapeFavourite(std::string_view name)
{
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : name)
  {
    // Where char is signed, a byte such as E9 is negative and would pass the test for being below
    // 0x20; as unsigned it stays 233 and is copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c)
    {
    case '\\':
      escaped += "\\\\";
      break;
    case '\t':
      escaped += "\\t";
      break;
    case '\r':
      escaped += "\\r";
      break;
    case '\n':
      escaped += "\\n";
      break;
    default:
      if (byte < 0x20 || byte == 0x7F)
      {
        // Byte 1B gives Digits[1] and Digits[11], so it is written \x1B.
        escaped += "\\x";
        escaped += Digits[byte >> 4];
        escaped += Digits[byte & 0xF];
      }
      else
      {
        escaped += c;
      }
    }
  }
  return escaped;
}

std::optional<std::string> UnescapeFavourite(std::string_view text)
{
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] != '\\')
    {
      name += text[i];
      continue;
    }
    // A backslash at the very end gets the kind '\0', which falls to the default case and fails
    // like any unknown escape.
    const char kind = i + 1 < text.size() ? text[++i] : '\0';
    switch (kind)
    {
    case '\\':
      name += '\\';
      break;
    case 't':
      name += '\t';
      break;
    case 'r':
      name += '\r';
      break;
    case 'n':
      name += '\n';
      break;
    case 'x':
    {
      // Both digits are checked against the end of the text before they are read; a missing one
      // counts as -1, just like a character that is no hex digit. For \x1B the result is 1 * 16 +
      // 11 = 27.
      const int high = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
      const int low = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
      if (high < 0 || low < 0)
      {
        return std::nullopt;
      }
      name += static_cast<char>(high * 16 + low);
      i += 2;
      break;
    }
    default:
      return std::nullopt;
    }
  }
  return name;
}

Favourites Favourites::Parse(std::string_view bytes)
{
  Favourites favourites;
  // A text editor may have put a UTF-8 byte-order mark before the first line.
  if (bytes.starts_with(Utf8ByteOrderMark))
  {
    bytes.remove_prefix(Utf8ByteOrderMark.size());
  }
  std::size_t number = 0;
  while (!bytes.empty())
  {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without LF is still taken, and an LF at the very end starts no further empty
    // line, because the loop stops once no bytes are left.
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    ++number;
    // A carriage return that belongs to a name is written as an escape, so a raw one here is part
    // of the line ending.
    if (!line.empty() && line.back() == '\r')
    {
      line.remove_suffix(1);
    }
    std::string reason;
    // A comment and an unreadable line both yield no favourite; the reason, left empty for a
    // comment, tells them apart.
    std::optional<Favourite> favourite = IsComment(line) ? std::nullopt : FavouriteOf(line, reason);
    if (!reason.empty())
    {
      favourites.m_skipped.push_back({number, reason});
    }
    favourites.m_lines.push_back({std::move(favourite), std::string(line)});
  }
  return favourites;
}

std::string Favourites::Text() const
{
  std::string text;
  for (const Line& line : m_lines)
  {
    // A favourite is written anew from its parsed form, so an escape may change its spelling: \x41
    // in the file comes back as A.
    text += line.favourite ? LineText(*line.favourite) : line.text;
    text += '\n';
  }
  return text;
}

std::vector<Favourite> Favourites::Entries() const
{
  std::vector<Favourite> entries;
  for (const Line& line : m_lines)
  {
    if (line.favourite)
    {
      entries.push_back(*line.favourite);
    }
  }
  return entries;
}

std::size_t Favourites::Count() const
{
  return Entries().size();
}

std::size_t Favourites::LineOf(std::size_t position) const
{
  std::size_t seen = 0;
  for (std::size_t i = 0; i < m_lines.size(); ++i)
  {
    // The count grows on favourites alone, as && skips it for other lines. With a comment, A, a
    // comment and B, position 1 is index 3.
    if (m_lines[i].favourite && seen++ == position)
    {
      return i;
    }
  }
  throw NoFavourite(position, seen);
}

std::size_t Favourites::Add(const Favourite& favourite)
{
  // Where the file already holds the same favourite twice, the position of the first comes back.
  const std::vector<Favourite> entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
  {
    if (entries[i] == favourite)
    {
      return i;
    }
  }
  m_lines.push_back({favourite, {}});
  return entries.size();
}

void Favourites::Remove(std::size_t position)
{
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(LineOf(position)));
}

void Favourites::Rename(std::size_t position, const std::string& name)
{
  m_lines[LineOf(position)].favourite->name = name;
}

void Favourites::Move(std::size_t from, std::size_t to)
{
  std::vector<Favourite> entries = Entries();
  // LineOf raises for a bad from, and to is checked next, both before m_lines is touched, so a
  // failed move leaves the list as it was.
  const Favourite moved = *m_lines[LineOf(from)].favourite;
  if (to >= entries.size())
  {
    throw NoFavourite(to, entries.size());
  }
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(from));
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(to), moved);
  // The reordered favourites are poured back into the lines that held favourites, so comments keep
  // their places. Moving 0 to 2 in A, B, C gives B, C, A.
  std::size_t next = 0;
  for (Line& line : m_lines)
  {
    if (line.favourite)
    {
      line.favourite = entries[next++];
    }
  }
}

Favourites ReadFavourites(const std::string& path)
{
  try
  {
    return Favourites::Parse(ReadWholeFile(path, FavouritesSizeLimit));
  }
  catch (const IoError& failure)
  {
    // Only a missing file counts as an empty list. Any other failure goes on to the caller, who
    // might otherwise take an unreadable file for an empty list and write over it.
    if (failure.kind() == IoError::Kind::System && failure.code() == ENOENT)
    {
      return {};
    }
    throw;
  }
}

void WriteFavourites(const std::string& path, const Favourites& favourites)
{
  ReplaceFileAtomically(path, favourites.Text());
}

} // namespace velnor

/*
 * Reads a file line by line through a 64 KiB buffer, writes lines, and trims or cuts text.
 * LineReader::Next looks for an LF between m_position and m_end, copies what precedes it into the
 * caller's string without CRs, and calls Fill when the buffer runs out, so a line may span several
 * fills. The trimming functions return views into the caller's text, while StripKey builds a new
 * string.
 */
#include "gamefiles/TextLines.h"

#include "gamefiles/InputFile.h"
#include "gamefiles/SafeFile.h"
#include "markup/Text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velnor
{

namespace
{

constexpr std::size_t ReadSize = 64 * 1024;
constexpr char EndOfText = '\x1A';

bool IsBlank(char c)
{
  return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Appends bytes to the line without any CR.
void AppendWithoutCr(std::string& line, const char* from, const char* to)
{
  while (from != to)
  {
    const void* found = std::memchr(from, '\r', static_cast<std::size_t>(to - from));
    const char* stop = found != nullptr ? static_cast<const char*>(found) : to;
    line.append(from, stop);
    from = stop == to ? to : stop + 1;
  }
}

} // namespace

LineReader::LineReader(InputFile& file) : m_file(file), m_buffer(ReadSize)
{
}

// Overwrites the buffer from its start, so whatever lies before m_end must have been used up
// first.
bool LineReader::Fill()
{
  m_position = 0;
  m_end = m_file.ReadSome(m_buffer.data(), m_buffer.size());
  return m_end > 0;
}

bool LineReader::Next(std::string& line)
{
  // Fill has to come before the look at m_buffer. The 1A test stands only here, so that byte
  // inside a line, even first in a refilled buffer, stays text.
  if (m_ended || (m_position == m_end && !Fill()) || m_buffer[m_position] == EndOfText)
  {
    m_ended = true;
    return false;
  }
  line.clear();
  for (;;)
  {
    const char* from = m_buffer.data() + m_position;
    const char* to = m_buffer.data() + m_end;
    const void* found = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
    if (found != nullptr)
    {
      const char* lf = static_cast<const char*>(found);
      AppendWithoutCr(line, from, lf);
      m_position = static_cast<std::size_t>(lf + 1 - m_buffer.data());
      return true;
    }
    AppendWithoutCr(line, from, to);
    m_position = m_end;
    if (!Fill())
    {
      // A last line without an LF ends here; the next call finds nothing to fill and returns
      // false.
      return true;
    }
  }
}

void WriteLine(AtomicFileWriter& out, std::string_view line)
{
  out.Write(line);
  out.Write("\r\n");
}

std::string_view TrimFront(std::string_view text)
{
  while (!text.empty() && IsBlank(text.front()))
  {
    text.remove_prefix(1);
  }
  return text;
}

std::string_view TrimBack(std::string_view text)
{
  while (!text.empty() && IsBlank(text.back()))
  {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view TrimBlanks(std::string_view text)
{
  return TrimBack(TrimFront(text));
}

std::string StripKey(std::string_view key, std::string_view line)
{
  // A table of FoldCase keeps the search, which runs for every line of a
  // controls file, free of calls.
  static const std::array<char, 256> folded = [] {
    std::array<char, 256> table = {};
    for (std::size_t i = 0; i < table.size(); ++i)
    {
      table[i] = FoldCase(static_cast<char>(i));
    }
    return table;
  }();
  // Where char is signed, a byte above 7F would give a negative index without the cast.
  const auto fold = [](char c) { return folded[static_cast<unsigned char>(c)]; };
  const auto found =
    key.empty() ? line.end()
                : std::search(line.begin(), line.end(), key.begin(), key.end(),
                              [&](char a, char b) { return fold(a) == fold(b); });
  if (found == line.end())
  {
    return std::string(TrimBlanks(line));
  }
  // Trims the two parts as if they were joined, without joining them first.
  const auto at = static_cast<std::size_t>(found - line.begin());
  std::string_view before = line.substr(0, at);
  std::string_view after = line.substr(at + key.size());
  before = TrimFront(before);
  // Blanks beside the key go only when nothing else stands on that side: with key "x", "a x b"
  // keeps both blanks, while " x b" gives "b".
  if (before.empty())
  {
    after = TrimFront(after);
  }
  after = TrimBack(after);
  if (after.empty())
  {
    before = TrimBack(before);
  }
  std::string result;
  result.reserve(before.size() + after.size());
  return result.append(before).append(after);
}

} // namespace velnor

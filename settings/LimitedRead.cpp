#include "settings/LimitedRead.h"

#include "gamefiles/FileSystem.h"
#include "gamefiles/IoError.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace velnor
{

namespace
{

// The reason alone, without the path that IoError's message names.
std::string ProblemOf(const IoError& failure)
{
  return failure.kind() == IoError::Kind::NotRegularFile
           ? "not a regular file"
           : std::generic_category().message(failure.code());
}

// An open regular file, opened as every file the program reads (FileSystem.h):
// its size as the system tells it (files below /proc say they are empty) and
// reads of what it holds.
class OpenFile
{
public:
  explicit OpenFile(const std::filesystem::path& path) : m_path(path.string())
  {
    try
    {
      m_file = platform::OpenForReading(m_path, m_path);
      m_size = static_cast<std::uintmax_t>(platform::SizeOf(m_file, m_path));
    }
    catch (const IoError& failure)
    {
      m_problem = ProblemOf(failure);
    }
  }
  ~OpenFile()
  {
    if (m_file != platform::NoFile)
    {
      platform::CloseQuietly(m_file);
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  const std::string& problem() const { return m_problem; }
  std::uintmax_t size() const { return m_size; }

  /// Up to count bytes; 0 at the end; false (with the problem set) on an error.
  bool Read(char* buffer, std::size_t count, std::size_t& got)
  {
    try
    {
      got = platform::ReadSome(m_file, buffer, count, m_path);
      return true;
    }
    catch (const IoError& failure)
    {
      m_problem = ProblemOf(failure);
      return false;
    }
  }

private:
  std::string m_path;
  std::string m_problem;
  platform::FileHandle m_file = platform::NoFile;
  std::uintmax_t m_size = 0;
};

} // namespace

LimitedRead ReadLimited(const std::filesystem::path& path, std::size_t limit)
{
  LimitedRead result;
  OpenFile file(path);
  if (!file.problem().empty())
  {
    result.problem = file.problem();
    return result;
  }
  if (file.size() > limit)
  {
    return result;
  }
  // Reading one byte more than the limit tells whether the file goes on (it
  // may grow, and files below /proc say they are empty). The buffer starts at
  // the file's size and grows as it fills, never past that.
  const std::size_t most = limit + 1;
  const std::uintmax_t first = std::max<std::uintmax_t>(file.size() + 1, 4096);
  result.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(first, most)));
  std::size_t got = 0;
  for (;;)
  {
    if (got == result.bytes.size())
    {
      if (got == most)
      {
        break;
      }
      result.bytes.resize(std::min(got * 2, most));
    }
    std::size_t count = 0;
    if (!file.Read(result.bytes.data() + got, result.bytes.size() - got, count))
    {
      result.problem = file.problem();
      result.bytes.clear();
      return result;
    }
    if (count == 0)
    {
      break;
    }
    got += count;
  }
  result.complete = got <= limit;
  result.bytes.resize(std::min(got, limit));
  return result;
}

} // namespace velnor

/*
 * Reads regular files through a handle checked at opening, while reading and at closing. The
 * constructor opens the file, takes its size and stamp and refuses one over the limit; ReadExact
 * goes through ReadSome, which counts the bytes so that a file growing meanwhile is refused too.
 * ReadWholeFile and ReadFileStart each open, read and close one InputFile.
 */
#include "gamefiles/InputFile.h"

#include "gamefiles/FileSystem.h"
#include "gamefiles/IoError.h"

#include <limits>
#include <utility>

namespace velnor
{

// m_path is declared before m_file, so it is set when the open uses it; path itself has been moved
// from by then.
InputFile::InputFile(std::string path, SizeLimit limit)
  : m_path(std::move(path)), m_limit(limit), m_file(platform::OpenForReading(m_path, m_path))
{
  // The destructor does not run when a constructor throws, so each failure from here on closes the
  // handle itself.
  try
  {
    m_size = platform::SizeOf(m_file, m_path);
    m_stamp = platform::StampOf(m_file, m_path);
  }
  catch (...)
  {
    platform::CloseQuietly(m_file);
    throw;
  }
  if (m_size > m_limit.bytes)
  {
    platform::CloseQuietly(m_file);
    throw IoError::TooLarge(m_path, m_size, m_limit.bytes, m_limit.what);
  }
}

InputFile::~InputFile()
{
  if (m_file != platform::NoFile)
  {
    platform::CloseQuietly(m_file);
  }
}

void InputFile::ReadExact(char* buffer, std::size_t count)
{
  while (count > 0)
  {
    const std::size_t got = ReadSome(buffer, count);
    if (got == 0)
    {
      throw IoError::ShortRead(m_path);
    }
    buffer += got;
    count -= got;
  }
}

std::size_t InputFile::ReadSome(char* buffer, std::size_t count)
{
  const std::size_t got = platform::ReadSome(m_file, buffer, count, m_path);
  m_read += static_cast<std::int64_t>(got);
  if (m_read > m_limit.bytes)
  {
    throw IoError::TooLarge(m_path, m_read, m_limit.bytes, m_limit.what);
  }
  return got;
}

void InputFile::Close()
{
  // The handle is given up before the close, so the destructor does not close it again when this
  // raises.
  platform::Close(std::exchange(m_file, platform::NoFile), m_path);
}

std::string ReadWholeFile(const std::string& path, SizeLimit limit)
{
  InputFile file(path, limit);
  std::string bytes;
  // The size is only a hint: the file may change while it is read.
  bytes.reserve(static_cast<std::size_t>(file.Size()));
  char block[64 * 1024];
  for (std::size_t got; (got = file.ReadSome(block, sizeof block)) > 0;)
  {
    bytes.append(block, got);
  }
  file.Close();
  return bytes;
}

std::string ReadFileStart(const std::string& path, std::size_t count)
{
  InputFile file(path, {std::numeric_limits<std::int64_t>::max(), "a file"});
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  while (filled < count)
  {
    const std::size_t got = file.ReadSome(bytes.data() + filled, count - filled);
    if (got == 0)
    {
      break;
    }
    filled += got;
  }
  file.Close();
  // A 3-byte file read with a count of 8 leaves filled at 3, and the zero padding is cut off.
  bytes.resize(filled);
  return bytes;
}

} // namespace velnor

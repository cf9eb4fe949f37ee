#include "gamefiles/SafeFile.h"

#include "gamefiles/IoError.h"
#include "platform/Paths.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

namespace velnor
{

namespace
{

constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t LargestWrite = 1024 * 1024;

std::string RandomSuffix()
{
  static thread_local std::mt19937 generator(std::random_device{}());
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(Letters) - 2);
  std::string suffix(8, 'x');
  for (char& c : suffix)
  {
    c = Letters[pick(generator)];
  }
  return suffix;
}

// The file the write lands in, checked.
std::string CheckedTarget(const std::string& path, Links links)
{
  platform::CheckLinkOwners(path, path);
  std::string target = links == Links::Follow ? platform::FollowLinks(path, path) : path;
  platform::CheckWritable(target, path);
  return target;
}

} // namespace

void CheckWriteTarget(const std::string& path, Links links)
{
  CheckedTarget(path, links);
}

AtomicFileWriter::AtomicFileWriter(std::string path, Links links, const std::string& model)
  : m_path(std::move(path)), m_target(CheckedTarget(m_path, links))
{
  m_buffer.reserve(BufferSize);
  const std::filesystem::path target = PathFromUtf8(m_target);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty())
  {
    directory = ".";
  }
  // Kept short enough for the file system's name limit, and hidden.
  const std::string base = Utf8FromPath(target.filename()).substr(0, 100);
  for (int attempt = 0; m_file == platform::NoFile; ++attempt)
  {
    if (attempt == 100)
    {
      throw IoError::System(EEXIST, "Cannot write", m_path);
    }
    m_tempPath = Utf8FromPath(directory / PathFromUtf8("." + base + ".velnor-" + RandomSuffix()));
    m_file = platform::CreateNew(m_tempPath, m_path);
  }
  m_model = model.empty() ? m_target : model;
  try
  {
    platform::CopyOwnership(m_file, m_model, m_path);
  }
  catch (...)
  {
    Discard();
    throw;
  }
}

AtomicFileWriter::~AtomicFileWriter()
{
  if (!m_committed)
  {
    Discard();
  }
}

void AtomicFileWriter::Discard() noexcept
{
  if (m_file != platform::NoFile)
  {
    platform::CloseQuietly(std::exchange(m_file, platform::NoFile));
  }
  if (!m_tempPath.empty())
  {
    platform::RemoveQuietly(m_tempPath);
    m_tempPath.clear();
  }
}

void AtomicFileWriter::Write(std::string_view bytes)
{
  // Whole blocks of the buffer's size or more go straight to the file.
  if (m_buffer.size() + bytes.size() < BufferSize)
  {
    m_buffer.append(bytes);
    return;
  }
  Flush();
  if (bytes.size() < BufferSize)
  {
    m_buffer.append(bytes);
    return;
  }
  while (!bytes.empty())
  {
    const std::string_view piece = bytes.substr(0, LargestWrite);
    platform::WriteAll(m_file, piece, m_path);
    bytes.remove_prefix(piece.size());
  }
}

void AtomicFileWriter::Flush()
{
  if (!m_buffer.empty())
  {
    platform::WriteAll(m_file, m_buffer, m_path);
    m_buffer.clear();
  }
}

void AtomicFileWriter::Commit()
{
  Flush();
  // A write by a process without the privilege to keep them clears the
  // set-user-ID and set-group-ID bits (and file capabilities) that the file
  // was given before it: they are given again now that it is written.
  platform::CopyOwnership(m_file, m_model, m_path);
  platform::Sync(m_file, m_path);
  platform::Close(std::exchange(m_file, platform::NoFile), m_path);
  platform::Replace(m_tempPath, m_target, m_path);
  m_tempPath.clear();
  m_committed = true;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes, Links links)
{
  AtomicFileWriter writer(path, links);
  writer.Write(bytes);
  writer.Commit();
}

} // namespace velnor

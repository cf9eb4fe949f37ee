#pragma once

// The one way every writer of the program replaces a file: the new content
// goes to a temporary file beside the target, is flushed to the disk, and is
// renamed over the target only when all of it is there. A failure at any step
// removes the temporary file and leaves the target byte for byte as it was.
//
// Before anything is written, the target is checked (CheckWriteTarget): it
// must be missing or a regular file that this user may write. A read-only
// file stays as it is even where its folder would let a rename through.
//
// The target is the file at the end of a chain of symbolic links, so a link
// keeps pointing at the new content; a writer told to refuse links (the
// backup copy) never writes through one. The new file takes the old one's
// permission bits, group, extended attributes and (when the process may) its
// owner, or those of another file named as its model (a backup takes its
// source's). Because it is a new file, hard links to the old one are split.
//
// A temporary file is removed also when a signal ends the process during the
// write (platform::RemoveTemporaryFilesOnInterrupt, called at start).

#include "gamefiles/FileSystem.h"

#include <string>
#include <string_view>

namespace velnor
{

/// What a writer does with a symbolic link at its path.
enum class Links
{
  Follow, // writes the file at the end of the chain of links
  Refuse  // refuses the link as not a regular file
};

/// Raises what a writer of path raises before it writes anything: NotRegularFile
/// (105) unless the file, after its links when they are followed, is missing or a
/// regular file; ReadOnly (107) when this user may not write it (no write
/// permission on the file itself, immutable, append-only, a read-only file
/// system); OtherUsersLink (112) when a link on the way belongs to a user who is
/// neither root nor the file's owner (platform::CheckLinkOwners); the system's
/// code for a loop of links. Touches nothing.
void CheckWriteTarget(const std::string& path, Links links = Links::Follow);

/// Streams the new content of one file; nothing is visible at the target
/// until Commit() returns. Destroying the writer without a successful
/// Commit() removes the temporary file and leaves the target untouched.
///
/// Errors (IoError naming the path as given): those of CheckWriteTarget, from
/// the constructor; the system's code when the temporary file cannot be made,
/// written, flushed or renamed ("File too large" past the process's file size
/// limit); ShortWrite (101) when a write stops part-way, with the system's
/// reason for the rest.
class AtomicFileWriter
{
public:
  /// Writes path; the new file takes the owner, group, permission bits and
  /// extended attributes of model (platform::CopyOwnership), or of the file it
  /// replaces when model is empty.
  explicit AtomicFileWriter(std::string path, Links links = Links::Follow,
                            const std::string& model = {});
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Appends bytes to the new content. Buffered: errors may show here or in Commit().
  void Write(std::string_view bytes);

  /// Writes what is buffered, syncs, and renames the temporary file over the target.
  void Commit();

private:
  void Flush();
  void Discard() noexcept;

  std::string m_path;
  std::string m_target;
  std::string m_model;
  std::string m_tempPath;
  std::string m_buffer;
  platform::FileHandle m_file = platform::NoFile;
  bool m_committed = false;
};

/// Replaces the file at path with exactly these bytes, atomically as above.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           Links links = Links::Follow);

} // namespace velnor

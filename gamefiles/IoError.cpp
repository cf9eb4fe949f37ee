/*
 * Builds the errors of the file routines, pairing a kind with its code and a message that names
 * the path. The static functions only return the error, and the caller throws it. They all go
 * through the one constructor, which hands the message to std::runtime_error and keeps the kind,
 * code and path for callers that must tell failures apart.
 */
#include "gamefiles/IoError.h"

#include <cstring>
#include <utility>

namespace velnor
{

namespace
{

// Limits are whole mebibytes; anything else is given in bytes.
std::string SizeText(std::int64_t bytes)
{
  constexpr std::int64_t MiB = 1024 * 1024;
  // 1048576 gives "1 MiB" and 1048577 gives "1048577 bytes", so the division never hides a
  // remainder.
  return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

} // namespace

IoError::IoError(Kind kind, int code, std::string path, const std::string& message)
  : std::runtime_error(message), m_kind(kind), m_code(code), m_path(std::move(path))
{
}

IoError IoError::System(int error, const std::string& action, const std::string& path)
{
  // The error number comes in as an argument because errno may change before the text is built,
  // for instance when the caller closes a descriptor first.
  return IoError(Kind::System, error, path, action + " " + path + ": " + std::strerror(error));
}

IoError IoError::ShortRead(const std::string& path)
{
  // The 100 in the text is typed by hand and must stay equal to ShortReadCode, as the 101 below
  // must to ShortWriteCode.
  return IoError(Kind::ShortRead, ShortReadCode, path,
                 "Cannot read " + path + ": the file ends before the expected data (error 100)");
}

IoError IoError::ShortWrite(const std::string& path, const std::string& reason)
{
  return IoError(Kind::ShortWrite, ShortWriteCode, path,
                 "Cannot write " + path + ": the file system took fewer bytes than given" +
                   (reason.empty() ? std::string() : ": " + reason) + " (error 101)");
}

IoError IoError::NotRegularFile(const std::string& action, const std::string& path,
                                const std::string& what)
{
  // The action tells reading from writing: "Cannot read" and "a FIFO" give "Cannot read <path>:
  // not a regular file but a FIFO".
  return IoError(Kind::NotRegularFile, NotRegularFileCode, path,
                 action + " " + path + ": not a regular file but " + what);
}

IoError IoError::TooLarge(const std::string& path, std::int64_t size, std::int64_t limit,
                          const std::string& what)
{
  // From InputFile, size is the size at opening or, for a file that grew while being read, the
  // bytes read so far.
  return IoError(Kind::TooLarge, TooLargeCode, path,
                 "Cannot read " + path + ": it holds " + std::to_string(size) + " bytes, and " +
                   what + " may hold at most " + SizeText(limit));
}

IoError IoError::ReadOnly(const std::string& path, const std::string& reason)
{
  // A reason of "immutable" ends the message in "read-only (immutable)"; an empty one adds no
  // brackets.
  return IoError(Kind::ReadOnly, ReadOnlyCode, path,
                 "Cannot write " + path + ": the file is read-only" +
                   (reason.empty() ? std::string() : " (" + reason + ")"));
}

IoError IoError::Busy(const std::string& path, const std::string& why)
{
  return IoError(Kind::Busy, BusyCode, path,
                 "Cannot change " + path + ": the file is busy: " + why +
                     "; try again once it is done");
}

IoError IoError::OtherOwner(const std::string& path, const std::string& owner,
                            const std::string& source)
{
  return IoError(Kind::OtherOwner, OtherOwnerCode, path,
                 "Cannot write " + path + ": it belongs to " + owner + ", not to the owner of " +
                   source + ", and would receive a copy of it; remove it first");
}

IoError IoError::OtherUsersLink(const std::string& path, const std::string& link,
                                const std::string& linkOwner, const std::string& owner)
{
  // path() returns the path asked for; the link and both owners appear only in the message.
  return IoError(Kind::OtherUsersLink, OtherUsersLinkCode, path,
                 "Cannot write " + path + ": it is reached through " + link + ", a link of " +
                     linkOwner + ", to a file of " + owner +
                     "; a link of one user is not followed to another user's file");
}

} // namespace velnor

// ReadPlayerFile on any bytes: it accepts, rejects or raises ShortRead, never
// anything else; an accepted profile written back with its own name is the
// same file byte for byte, and with a longer name only the length and the
// name change.

#include "fuzz/FuzzSupport.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"

#include <cstdint>
#include <string>

using velnor::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string path = velnor::fuzz::FilePath("Player0.plr");
  velnor::fuzz::WriteInput(path, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);

  velnor::GameFiles files;
  std::string name;
  bool accepted = false;
  try
  {
    accepted = files.ReadPlayerFile(path, name);
  }
  catch (const velnor::IoError& error)
  {
    Require(error.kind() == velnor::IoError::Kind::ShortRead, "only ShortRead from a regular file");
    Require(name.empty(), "name empty after a failed read");
    return 0;
  }
  Require(files.PlayerFileSize() == static_cast<std::int64_t>(size), "PlayerFileSize");
  if (!accepted)
  {
    Require(name.empty(), "name empty after a rejected read");
    return 0;
  }
  Require(name.size() <= 255, "accepted names have at most 255 bytes");
  Require(8 + name.size() + files.PlayerTail().size() == size, "head + name + tail = file");

  files.WritePlayerFile(path, name);
  Require(velnor::fuzz::ReadAll(path) == input, "written back unchanged");

  if (name.size() <= 253)
  {
    const std::string longer = name + "^b";
    files.WritePlayerFile(path, longer);
    std::string expected = input.substr(0, 4);
    for (int i = 0; i < 4; ++i)
    {
      expected += static_cast<char>((longer.size() >> (8 * i)) & 0xFF);
    }
    expected += longer + files.PlayerTail();
    Require(velnor::fuzz::ReadAll(path) == expected, "only the name and its length change");
    std::string again;
    Require(files.ReadPlayerFile(path, again) && again == longer, "the longer name reads back");
  }
  return 0;
}

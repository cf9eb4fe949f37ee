// ReadConfigName on any bytes: it always reads; the kept lines hold no line
// break and no name line; a name the writer accepts reads back as itself, and
// writing what was read back gives the same file again.

#include "fuzz/FuzzSupport.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "markup/Text.h"

#include <cstdint>
#include <string>

using velnor::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string path = velnor::fuzz::FilePath("q3config.cfg");
  velnor::fuzz::WriteInput(path, data, size);

  velnor::GameFiles files;
  std::string name;
  Require(files.ReadConfigName(path, name), "a config always reads");
  const auto lines = files.OtherLines();
  for (const std::string& line : lines)
  {
    Require(line.find_first_of("\r\n") == std::string::npos, "no break inside a kept line");
    Require(!velnor::StartsWithIgnoringCase(line, "name") &&
              !velnor::StartsWithIgnoringCase(line, "seta name"),
            "no name line among the kept lines");
  }

  // A kept line can begin with 1A when a CR stood before it, and the CR is
  // dropped; written back at a line start, that 1A ends the next reading, as
  // the line rules say. The round trip holds for every other file.
  for (const std::string& line : lines)
  {
    if (!line.empty() && line.front() == '\x1A')
    {
      return 0;
    }
  }

  try
  {
    files.CheckConfigWritable(path, name);
  }
  catch (const velnor::IoError& error)
  {
    Require(error.kind() == velnor::IoError::Kind::BadCharacter, "only BadCharacter refused");
    Require(name.find_first_of(std::string("\r\n\"\0", 4)) != std::string::npos,
            "refused names hold a refused byte");
    return 0;
  }
  files.WriteConfigName(path, name);
  const bool hasNameLine = files.NameLineIndex() != -1;
  const std::string written = velnor::fuzz::ReadAll(path);

  std::string again;
  Require(files.ReadConfigName(path, again), "the written config reads");
  Require(again == (name.empty() && hasNameLine ? std::string("\"\"") : name),
          "the name reads back");
  Require(files.OtherLines() == lines, "the kept lines read back");
  files.WriteConfigName(path, name);
  Require(velnor::fuzz::ReadAll(path) == written, "a second round gives the same file");
  return 0;
}

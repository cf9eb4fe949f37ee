// ReadControlsFile on any bytes: it always reads; the free keys are the key
// names in table order less some; writing what was read and reading it again
// gives the same talk actions, buttons and lines, and the same file again.

#include "fuzz/FuzzSupport.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"
#include "gamefiles/KeyNames.h"

#include <cstdint>
#include <string>
#include <vector>

using velnor::fuzz::Require;

namespace
{

// Everything the writer writes from, flattened with separators no line holds.
std::string State(const velnor::GameFiles& files)
{
  std::string state;
  for (const velnor::TalkList::Entry& entry : files.Talks().Entries())
  {
    state += "T\n" + entry.name + "\n" + entry.talk.Key + "\n" + entry.talk.Text + "\n";
  }
  for (const velnor::TControl& b : files.Buttons())
  {
    state += "B\n" + b.Name + "\n" + b.Key1 + "\n" + b.Key2 + "\n" + b.Pressed + "\n" +
             b.Released + "\n";
  }
  for (const std::string& line : files.OtherLines())
  {
    state += "L\n" + line + "\n";
  }
  return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string path = velnor::fuzz::FilePath("controls0.ctl");
  velnor::fuzz::WriteInput(path, data, size);

  velnor::GameFiles files;
  Require(files.ReadControlsFile(path), "a controls file always reads");
  const std::vector<std::string>& free = files.FreeKeys();
  Require(!free.empty() && free.front() == "None", "None stays free");
  std::size_t at = 0;
  for (const std::string& key : free)
  {
    while (at < velnor::KeyNames.size() && velnor::KeyNames[at] != key)
    {
      ++at;
    }
    Require(at < velnor::KeyNames.size(), "free keys are key names in table order");
    ++at;
  }

  // A kept line can begin with 1A when a CR stood before it, and the CR is
  // dropped; written back at a line start, that 1A ends the next reading, as
  // the line rules say. The round trip holds for every other file.
  for (const std::string& line : files.OtherLines())
  {
    if (!line.empty() && line.front() == '\x1A')
    {
      return 0;
    }
  }

  try
  {
    files.CheckControlsWritable(path);
  }
  catch (const velnor::IoError& error)
  {
    // A zero byte read into a talk action is refused; CR and LF cannot be read into one.
    Require(error.kind() == velnor::IoError::Kind::BadCharacter, "only BadCharacter refused");
    return 0;
  }
  const std::string state = State(files);
  files.WriteControlsFile(path);
  const std::string written = velnor::fuzz::ReadAll(path);
  Require(files.ReadControlsFile(path), "the written file reads");
  Require(State(files) == state, "talks, buttons and lines read back");
  files.WriteControlsFile(path);
  Require(velnor::fuzz::ReadAll(path) == written, "a second round gives the same file");
  return 0;
}

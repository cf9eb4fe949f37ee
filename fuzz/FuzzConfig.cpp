// ReadConfigName on any bytes, for the engine of a game picked by the first
// byte: it always reads; a name the writer accepts is written either in place
// of the value of the last name setting (every other byte as it was, lines
// ended in CR LF) or as a line at the end, the engine then takes exactly that
// name from the file, and writing it again gives the same file.

#include "fuzz/FuzzSupport.h"
#include "gamefiles/ConfigEdit.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/IoError.h"

#include <cstdint>
#include <string>

using velnor::fuzz::Require;

namespace
{

// The bytes without those of the setting's value.
std::string WithoutValue(const std::string& bytes, const velnor::NameSetting& setting)
{
  return bytes.substr(0, setting.valueBegin) + bytes.substr(setting.valueEnd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size == 0)
  {
    return 0;
  }
  const auto games = velnor::AllGames();
  const velnor::Game game = games[data[0] % (games.size() - 1)].game; // the last is Serious Sam
  const std::string path = velnor::fuzz::FilePath("q3config.cfg");
  velnor::fuzz::WriteInput(path, data + 1, size - 1);
  const std::string original = velnor::fuzz::ReadAll(path);

  velnor::GameFiles files;
  std::string name;
  Require(files.ReadConfigName(path, name, game), "a config always reads");
  const std::optional<velnor::NameSetting> before = files.ConfigNameSetting();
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
  try
  {
    files.WriteConfigName(path, name);
  }
  catch (const velnor::IoError& error)
  {
    Require(error.kind() == velnor::IoError::Kind::NotApplied, "only NotApplied refused");
    Require(velnor::fuzz::ReadAll(path) == original, "a refused write leaves the file");
    return 0;
  }
  const std::string written = velnor::fuzz::ReadAll(path);

  std::string again;
  Require(files.ReadConfigName(path, again, game), "the written config reads");
  Require(again == name, "the engine takes the name written");
  const std::optional<velnor::NameSetting> after = files.ConfigNameSetting();
  Require(after.has_value(), "the written config has a name setting");
  const std::string quoted = "\"" + name + "\"";
  const bool inPlace =
      before && before->inPlace && after->inPlace &&
      written.compare(after->valueBegin, after->valueEnd - after->valueBegin, quoted) == 0 &&
      WithoutValue(written, *after) == WithoutValue(original, *before);
  const std::string end(velnor::AddedLineEnd(original));
  std::string appended = original;
  if (!appended.empty() && appended.back() != '\n')
  {
    appended += end;
  }
  appended += "seta name " + quoted + end;
  Require(inPlace || written == appended, "only the value changed, or a line was added");

  files.WriteConfigName(path, name);
  Require(velnor::fuzz::ReadAll(path) == written, "a second round gives the same file");
  return 0;
}

/*
 * Points the environment at a home below a temporary folder and puts it back afterwards. Each Set
 * first appends the variable's old value to a list and then changes it; the destructor walks that
 * list before the temporary folder is removed.
 */
#include "tests/support/FakeHome.h"

#include "platform/Paths.h"
#include "platform/Program.h"
#include "tests/support/Environment.h"

namespace velnor::test
{

FakeHome::FakeHome()
{
  std::filesystem::create_directories(home());
  Set("HOME", Utf8FromPath(home()));
  Set("XDG_DATA_DIRS", Utf8FromPath(systemData()));
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX", "APPDATA"})
  {
    Set(name, "");
  }
}

FakeHome::~FakeHome()
{
  // Back in reverse order, so a variable set twice ends with its first old value.
  for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved)
  {
    ChangeEnvironment(saved->first.c_str(), saved->second);
  }
}

void FakeHome::Set(const char* name, const std::string& value)
{
  const std::string old = EnvironmentVariable(name);
  // An old value that reads as empty is saved as nothing, so the variable is unset again at the
  // end.
  m_saved.emplace_back(name, old.empty() ? std::nullopt : std::optional<std::string>(old));
  ChangeEnvironment(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
}

std::string FakeHome::Folder(const std::string& relative) const
{
  const std::filesystem::path folder = m_dir.path() / relative;
  std::filesystem::create_directories(folder);
  return Utf8FromPath(folder);
}

} // namespace velnor::test

#include "tests/support/FakeHome.h"

#include <cstdlib>

namespace velnor::test
{

FakeHome::FakeHome()
{
  std::filesystem::create_directories(home());
  Set("HOME", home().string());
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
    if (saved->second)
    {
      setenv(saved->first.c_str(), saved->second->c_str(), 1);
    }
    else
    {
      unsetenv(saved->first.c_str());
    }
  }
}

void FakeHome::Set(const char* name, const std::string& value)
{
  const char* old = std::getenv(name);
  m_saved.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
  if (value.empty())
  {
    unsetenv(name);
  }
  else
  {
    setenv(name, value.c_str(), 1);
  }
}

std::string FakeHome::Folder(const std::string& relative) const
{
  const std::filesystem::path folder = m_dir.path() / relative;
  std::filesystem::create_directories(folder);
  return folder.string();
}

} // namespace velnor::test

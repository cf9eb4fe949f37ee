#pragma once

// A home folder inside a temporary folder. While the object lives, HOME points
// at it, XDG_DATA_DIRS at the temporary folder's "share", and the XDG base
// variables and WINEPREFIX are unset (so their defaults below the fake home
// count); programs the test starts inherit that. The old values come back when
// it goes, so no test ever looks at the real home or the system's folders.

#include "tests/support/TempDir.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velnor::test
{

class FakeHome
{
public:
  FakeHome();
  ~FakeHome();
  FakeHome(const FakeHome&) = delete;
  FakeHome& operator=(const FakeHome&) = delete;

  /// The temporary folder; the home folder is its "home" below it.
  const TempDir& dir() const { return m_dir; }
  std::filesystem::path home() const { return m_dir.path() / "home"; }

  /// The system data folder XDG_DATA_DIRS names (not made).
  std::filesystem::path systemData() const { return m_dir.path() / "share"; }

  /// Sets an environment variable (empty value: unset) until the object goes.
  void Set(const char* name, const std::string& value);

  /// Makes the folder below the temporary folder, with its parents; returns its path.
  std::string Folder(const std::string& relative) const;

private:
  TempDir m_dir;
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace velnor::test

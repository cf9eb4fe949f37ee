#pragma once

// A harmless program running under a game's name: a copy of a program that
// only waits (tests/support/Sleeper.cpp), in the test's temporary folder,
// renamed like a game, started by the test with a game's arguments and ended
// by its process id when the object goes.

#include "tests/support/TempDir.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace velnor::test
{

class FakeGameProcess
{
public:
  /// Copies the waiting program to fileName in the folder and starts it; its
  /// first argument is argv0, or the copy's path when argv0 is empty (Wine
  /// puts the Windows program's path there), the arguments follow.
  FakeGameProcess(const TempDir& dir, const std::string& fileName, const std::string& argv0 = {},
                  const std::vector<std::string>& arguments = {});
  ~FakeGameProcess();
  FakeGameProcess(const FakeGameProcess&) = delete;
  FakeGameProcess& operator=(const FakeGameProcess&) = delete;

  pid_t id() const { return m_id; }

  /// Ends the process and waits for it; once only.
  void Stop();

#ifndef _WIN32
  /// Ends the process and waits until it has exited, without reaping it: it
  /// stays a zombie, still listed below /proc, until Stop().
  void EndWithoutReaping();
#endif

private:
  pid_t m_id = -1;
};

} // namespace velnor::test

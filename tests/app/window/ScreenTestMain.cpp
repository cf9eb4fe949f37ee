// Test main for the window on a screen of a given size and scale, set by
// VELNOR_TEST_SCREEN=[xvfb:]WIDTHxHEIGHT@SCALE (device pixels). The offscreen
// platform gets the screen from a configuration file of its own; with "xvfb:"
// a virtual X server of that size is started for the run and ended after it,
// and the tests skip, saying why, when there is no Xvfb.

#include "tests/app/window/ScreenUnderTest.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velnor::test
{

namespace
{

ScreenUnderTest screen;

std::optional<ScreenUnderTest> ParseScreen(std::string text)
{
  ScreenUnderTest parsed;
  const std::string xvfb = "xvfb:";
  if (text.rfind(xvfb, 0) == 0)
  {
    parsed.xvfb = true;
    text.erase(0, xvfb.size());
  }
  int width = 0;
  int height = 0;
  double scale = 0;
  if (std::sscanf(text.c_str(), "%dx%d@%lf", &width, &height, &scale) != 3 || width <= 0 ||
      height <= 0 || scale <= 0)
  {
    return std::nullopt;
  }
  parsed.devicePixels = {width, height};
  parsed.scale = scale;
  return parsed;
}

// A virtual X server of the screen's size on the first free display, which
// the server picks and writes to the pipe once it takes clients.
class VirtualDisplay
{
public:
  ~VirtualDisplay()
  {
    if (m_server > 0)
    {
      kill(m_server, SIGTERM);
      waitpid(m_server, nullptr, 0);
    }
  }

  /// The display, ":N"; the empty text when the server did not start, with why.
  std::string Start(QSize size, std::string& why)
  {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
    {
      why = std::strerror(errno);
      return {};
    }
    const std::string geometry =
        std::to_string(size.width()) + "x" + std::to_string(size.height()) + "x24";
    const std::string fd = std::to_string(pipeEnds[1]);
    m_server = fork();
    if (m_server == 0)
    {
      close(pipeEnds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(),
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    bool timedOut = false;
    char c = 0;
    while (true)
    {
      if (poll(&wait, 1, 10000) <= 0)
      {
        timedOut = true;
        break;
      }
      if (read(pipeEnds[0], &c, 1) != 1 || c == '\n')
      {
        break;
      }
      number += c;
    }
    close(pipeEnds[0]);
    if (number.empty() && timedOut)
    {
      why = "Xvfb gave no display within 10 s";
      return {};
    }
    if (number.empty())
    {
      // The pipe closed: the server has ended.
      int status = 0;
      waitpid(m_server, &status, 0);
      m_server = -1;
      why = WIFEXITED(status) && WEXITSTATUS(status) == 127
                ? "Xvfb is not installed (Debian package xvfb)"
                : "Xvfb ended without giving a display";
      return {};
    }
    return ":" + number;
  }

private:
  pid_t m_server = -1;
};

} // namespace

QSize ScreenUnderTest::Logical() const
{
  return {static_cast<int>(std::lround(devicePixels.width() / scale)),
          static_cast<int>(std::lround(devicePixels.height() / scale))};
}

const ScreenUnderTest& TheScreen()
{
  return screen;
}

} // namespace velnor::test

int main(int argc, char** argv)
{
  using namespace velnor::test;
  const char* given = std::getenv("VELNOR_TEST_SCREEN");
  const std::optional<ScreenUnderTest> parsed =
      given != nullptr ? ParseScreen(given) : std::nullopt;
  const TempDir dir;
  VirtualDisplay display;
  std::string platform = "offscreen";
  if (!parsed)
  {
    screen.unavailable = "VELNOR_TEST_SCREEN gives no screen, as [xvfb:]WIDTHxHEIGHT@SCALE";
  }
  else
  {
    screen = *parsed;
    if (screen.xvfb)
    {
      const std::string name = display.Start(screen.devicePixels, screen.unavailable);
      if (!name.empty())
      {
        setenv("DISPLAY", name.c_str(), 1);
        platform = "xcb";
      }
    }
    else
    {
      const std::string config = (dir.path() / "screen.json").string();
      std::ofstream(config) << "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": "
                            << screen.devicePixels.width()
                            << ", \"height\": " << screen.devicePixels.height()
                            << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
      platform += ":configfile=" + config;
    }
    setenv("QT_SCALE_FACTOR", std::to_string(screen.scale).c_str(), 1);
  }
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

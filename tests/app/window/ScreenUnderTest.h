#pragma once

// The screen the window tests of window_screen_tests run on, as
// VELNOR_TEST_SCREEN gives it: [xvfb:]WIDTHxHEIGHT@SCALE in device pixels.

#include <QSize>

#include <string>

namespace velnor::test
{

struct ScreenUnderTest
{
  QSize devicePixels;
  double scale = 1;
  bool xvfb = false;
  /// Why the tests cannot run (no Xvfb, no screen given); empty when they can.
  std::string unavailable;

  /// The screen in logical pixels, as the window sees it.
  QSize Logical() const;
};

/// Set up by the test main before the application starts.
const ScreenUnderTest& TheScreen();

} // namespace velnor::test

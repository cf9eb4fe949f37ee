/*
 * Runs a clock stepped by hand and one driven by real timer events through the same contract:
 * ticks reach the callback from Start until Stop, and a callback may stop its clock or close the
 * open dialog.
 */
#include "app/widgets/Clock.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace velnor
{
namespace
{

TEST(ManualClock, TicksOnlyWhileStarted)
{
  ManualClock clock;
  int ticks = 0;
  clock.Step(); // not started
  clock.Start(50, [&ticks] { ++ticks; });
  EXPECT_TRUE(clock.Running());
  EXPECT_EQ(clock.Interval(), 50);
  clock.Step(3);
  EXPECT_EQ(ticks, 3);
  clock.Stop();
  clock.Step(2);
  EXPECT_EQ(ticks, 3);
}

TEST(ManualClock, ATickThatStopsTheClockEndsTheSteps)
{
  ManualClock clock;
  int ticks = 0;
  clock.Start(50, [&] {
    if (++ticks == 2)
    {
      clock.Stop();
    }
  });
  clock.Step(5);
  EXPECT_EQ(ticks, 2);
}

TEST(TimerClock, KeepsTickingWhileADialogIsOpen)
{
  TimerClock clock;
  QDialog dialog;
  int ticks = 0;
  clock.Start(1, [&] {
    if (++ticks == 3)
    {
      dialog.accept();
    }
  });
  // If the ticks stopped, this would close the dialog instead.
  QTimer::singleShot(5000, &dialog, &QDialog::reject);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  clock.Stop();
  const int stopped = ticks;
  // This second exec only keeps events running for 20 ms, time for many 1 ms ticks had Stop left
  // the timer alive.
  QTimer::singleShot(20, &dialog, &QDialog::accept);
  dialog.exec();
  EXPECT_EQ(ticks, stopped);
}

} // namespace
} // namespace velnor

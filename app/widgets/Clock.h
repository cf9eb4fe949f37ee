#pragma once

// The animation clock. The window's tests step it by hand, so they never wait.
// This header needs no Qt.

#include <functional>
#include <memory>

class QTimer;

namespace velnor
{

class Clock
{
public:
  virtual ~Clock() = default;

  /// Calls tick every intervalMs milliseconds until Stop; a new Start replaces
  /// the interval and the tick.
  virtual void Start(int intervalMs, std::function<void()> tick) = 0;
  virtual void Stop() = 0;
};

/// A Qt timer; it keeps ticking while a message box or dialog is open.
class TimerClock final : public Clock
{
public:
  TimerClock();
  ~TimerClock() override;

  void Start(int intervalMs, std::function<void()> tick) override;
  void Stop() override;

private:
  std::unique_ptr<QTimer> m_timer;
  std::function<void()> m_tick;
};

/// A clock that ticks only when told to.
class ManualClock final : public Clock
{
public:
  void Start(int intervalMs, std::function<void()> tick) override;
  void Stop() override;

  /// Runs the tick the given number of times while the clock is started; a
  /// tick that stops the clock ends the steps.
  void Step(int ticks = 1);

  bool Running() const { return m_running; }
  int Interval() const { return m_interval; }

private:
  std::function<void()> m_tick;
  int m_interval = 0;
  bool m_running = false;
};

} // namespace velnor

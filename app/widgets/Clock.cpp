/*
 * Runs a stored callback repeatedly, either from the timeouts of a Qt timer or from explicit calls
 * that step it by hand.
 */
#include "app/widgets/Clock.h"

#include <QTimer>

namespace velnor
{

TimerClock::TimerClock() : m_timer(std::make_unique<QTimer>())
{
  QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
    // A copy, since the tick may start the clock anew with another tick.
    const std::function<void()> tick = m_tick;
    if (tick)
    {
      tick();
    }
  });
}

// Defined here because destroying the unique_ptr needs the complete QTimer type.
TimerClock::~TimerClock() = default;

void TimerClock::Start(int intervalMs, std::function<void()> tick)
{
  m_tick = std::move(tick);
  m_timer->start(intervalMs);
}

void TimerClock::Stop()
{
  m_timer->stop();
}

void ManualClock::Start(int intervalMs, std::function<void()> tick)
{
  m_tick = std::move(tick);
  m_interval = intervalMs;
  m_running = true;
}

void ManualClock::Stop()
{
  m_running = false;
}

// Checks m_running before each tick, so zero or negative counts do nothing.
void ManualClock::Step(int ticks)
{
  for (int i = 0; i < ticks && m_running; ++i)
  {
    const std::function<void()> tick = m_tick;
    if (tick)
    {
      tick();
    }
  }
}

} // namespace velnor

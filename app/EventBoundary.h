#pragma once

// Qt cannot carry an exception through its event loop, so every handler that a
// user event starts runs inside this boundary. Handlers that call each other
// (a list rebuild that reselects an item and so reloads a file) nest inside the
// outermost call: an error abandons the whole chain there and is reported once.

#include <functional>
#include <string>

namespace velnor
{

class EventBoundary
{
public:
  using Reporter = std::function<void(const std::string& message)>;

  explicit EventBoundary(Reporter report) : m_report(std::move(report)) {}

  /// Runs the handler; the outermost call catches and reports any error.
  void Run(const std::function<void()>& handler);

  /// No handler is running: one started now is the outermost of its chain.
  bool Idle() const { return m_depth == 0; }

private:
  Reporter m_report;
  int m_depth = 0;
};

} // namespace velnor

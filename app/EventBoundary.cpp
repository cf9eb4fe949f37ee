#include "app/EventBoundary.h"

#include <exception>
#include <optional>

namespace velnor
{

namespace
{

class DepthGuard
{
public:
  explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

private:
  int& m_depth;
};

} // namespace

void EventBoundary::Run(const std::function<void()>& handler)
{
  if (m_depth > 0)
  {
    DepthGuard nested(m_depth);
    handler(); // an inner handler: its error belongs to the outermost one
    return;
  }
  std::optional<std::string> failure;
  {
    DepthGuard outermost(m_depth);
    try
    {
      handler();
    }
    catch (const std::exception& error)
    {
      failure = error.what();
    }
    catch (...)
    {
      failure = "Unknown error";
    }
  }
  // Reported outside the handler: the error box is modal, and events that
  // arrive while it is open start chains of their own.
  if (failure)
  {
    m_report(*failure);
  }
}

} // namespace velnor

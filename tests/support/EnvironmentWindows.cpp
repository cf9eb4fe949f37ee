#include "tests/support/Environment.h"

#include "platform/WideText.h"

#include <cstdlib>

namespace velnor::test
{

void ChangeEnvironment(const char* name, const std::optional<std::string>& value)
{
  // An empty value removes the variable; the C runtime passes the change on to
  // the process's environment, which started programs inherit.
  _wputenv_s(WideFromUtf8(name).c_str(), value ? WideFromUtf8(*value).c_str() : L"");
}

} // namespace velnor::test

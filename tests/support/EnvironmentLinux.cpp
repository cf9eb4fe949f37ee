/*
 * Sets one environment variable, even to empty text, or unsets it without a value.
 */
#include "tests/support/Environment.h"

#include <cstdlib>

namespace velnor::test
{

void ChangeEnvironment(const char* name, const std::optional<std::string>& value)
{
  if (value)
  {
    setenv(name, value->c_str(), 1);
  }
  else
  {
    unsetenv(name);
  }
}

} // namespace velnor::test

#pragma once

// Changing the test process's environment, which programs it starts inherit.

#include <optional>
#include <string>

namespace velnor::test
{

/// Sets the variable, or removes it for no value.
void ChangeEnvironment(const char* name, const std::optional<std::string>& value);

} // namespace velnor::test

#include "cli/Arguments.h"

#include <charconv>

namespace velnor::cli
{

long long ParseInteger(const std::string& text, const std::string& what)
{
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end)
  {
    throw UsageError(what + " must be a whole number, not \"" + text + "\"");
  }
  return value;
}

} // namespace velnor::cli

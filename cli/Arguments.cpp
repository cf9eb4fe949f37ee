#include "cli/Arguments.h"

#include "markup/CodePage.h"

#include <charconv>

namespace velnor::cli
{

std::string TextArgument(const std::string& argument)
{
#ifdef _WIN32
  return BytesOfUtf8(argument);
#else
  return argument;
#endif
}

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

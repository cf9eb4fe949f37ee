/*
 * Reads a command line one argument at a time for the commands' parsers. OptionValue and
 * TakeOperand leave the caller's index on the last argument they used, so the loop's own increment
 * reaches the next one. Anything wrong is thrown as UsageError.
 */
#include "cli/Arguments.h"

#include <charconv>

namespace velnor::cli
{

long long ParseInteger(const std::string& text, const std::string& what)
{
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end; a
  // number too big for long long sets error.
  if (text.empty() || error != std::errc() || stop != end)
  {
    throw UsageError(what + " must be a whole number, not \"" + text + "\"");
  }
  return value;
}

const std::string& OptionValue(const Arguments& args, std::size_t& i)
{
  if (i + 1 >= args.size())
  {
    throw UsageError(args[i] + " needs a value");
  }
  return args[++i];
}

void TakeOperand(const Arguments& args, std::size_t& i, std::optional<std::string>& operand,
                 const std::string& command, const std::string& what)
{
  const std::string& arg = args[i];
  const bool quoted = arg == "--";
  // Exactly one argument must follow "--": none or two are refused.
  if (quoted && i + 2 != args.size())
  {
    throw UsageError(command + " takes one " + what);
  }
  if (!quoted && arg.size() > 1 && arg.rfind("--", 0) == 0)
  {
    throw UsageError("unknown option " + arg);
  }
  if (operand)
  {
    throw UsageError(command + " takes one " + what);
  }
  operand = quoted ? args[++i] : arg;
}

std::string RequireOperand(const std::optional<std::string>& operand, const std::string& command,
                           const std::string& what)
{
  if (!operand)
  {
    throw UsageError(command + " needs a " + what);
  }
  return *operand;
}

} // namespace velnor::cli

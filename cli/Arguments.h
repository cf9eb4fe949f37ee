#pragma once

// The command line of velnor-cli: arguments are bytes, taken as they stand;
// game text among them goes through TextArgument (TerminalText.h).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velnor::cli
{

using Arguments = std::vector<std::string>;

/// A wrong command line; main prints the message and exits with status 2.
class UsageError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

/// The argument as a whole decimal number (an optional minus sign, then digits).
long long ParseInteger(const std::string& text, const std::string& what);

/// The value of the option args[i], the argument after it; i moves onto it.
/// A wrong command line when there is none.
const std::string& OptionValue(const Arguments& args, std::size_t& i);

/// Takes args[i], which is no option the command knows, as the command's one
/// operand (named what in messages): "--" takes the argument after it as it
/// stands, when that is the last one; any other argument that begins with "--"
/// is an unknown option; a second operand is a wrong command line. i ends on
/// the last argument taken.
void TakeOperand(const Arguments& args, std::size_t& i, std::optional<std::string>& operand,
                 const std::string& command, const std::string& what);

/// The operand taken, or a wrong command line when there is none.
std::string RequireOperand(const std::optional<std::string>& operand, const std::string& command,
                           const std::string& what);

} // namespace velnor::cli

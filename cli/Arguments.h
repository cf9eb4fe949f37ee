#pragma once

// The command line of velnor-cli: arguments are bytes, taken as they stand.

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

/// A name or talk text from the command line, as the bytes the games store. A
/// Windows command line holds characters: they become bytes through the same
/// table as in the window. On Linux the argument's bytes are taken as they stand.
std::string TextArgument(const std::string& argument);

/// The argument as a whole decimal number (an optional minus sign, then digits).
long long ParseInteger(const std::string& text, const std::string& what);

} // namespace velnor::cli

#pragma once

// Names of the longest length a profile holds, for the preview's speed and
// pixel checks: a marked-up one with a tag every few characters, and a plain one.

#include <string>

namespace velnor::test
{

constexpr std::size_t LongNameLength = 255;

/// Markup of the dialect (Sam tags, or Q3 colour codes) every three characters.
std::string LongMarkedUpName(bool q3Dialect);

/// Letters, digits, punctuation and accented letters, without a caret.
std::string LongPlainName();

} // namespace velnor::test

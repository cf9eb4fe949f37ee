#pragma once

// The texts of the Info page.

#include <QString>

namespace velnor
{

/// The maker's contact address behind the mail link.
inline constexpr const char* ContactAddress = "velnor@example.org";

/// The line that start-up puts above the help text: the title and a credit.
QString InfoTitleLine(const QString& title);

/// The help text of the Info page, below its title line.
QString InfoHelpText();

} // namespace velnor

#pragma once

// Where the velnor program keeps its settings, as velnor-cli finds it.

#include "settings/HomePlaces.h"

#include <string>

namespace velnor::cli
{

/// The folder of the settings file the velnor program reads, ending with the
/// separator; empty when the system cannot tell the program's folder (then
/// the current folder). In the build tree velnor-cli lives in cli/ and velnor
/// in app/ beside it; installed, the two share a folder, whose settings may
/// live in the user's settings folder instead (SettingsLocation.h).
std::string DefaultSettingsDirectory(const HomePlaces& places);

/// Velnor.ini in that folder.
std::string DefaultSettingsFile(const HomePlaces& places);

} // namespace velnor::cli

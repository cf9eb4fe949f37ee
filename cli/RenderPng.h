#pragma once

// render --png: the only part of velnor-cli that needs Qt, built when the
// window is (VELNOR_CLI_PNG).

#include "markup/Preview.h"

#include <string>

namespace velnor::cli
{

/// Draws the frame the state and inputs give through the window's Qt surface
/// into a 545 x 25 PNG image at path, written atomically (SafeFile.h, whose
/// errors it raises); the state itself is left as it is.
void SavePng(const Preview& state, const PreviewInputs& inputs, const std::string& path);

} // namespace velnor::cli

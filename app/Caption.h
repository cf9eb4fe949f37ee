#pragma once

namespace velnor
{

/// The program's title: the window's caption and every question's.
inline constexpr const char* Caption = "Velnor v1.4";

} // namespace velnor

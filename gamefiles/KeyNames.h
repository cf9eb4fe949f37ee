#pragma once

// The fixed vocabulary of keys a talk action can be bound to, and the list of
// keys still free in the controls file read last.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// The 96 key names in their fixed order: "None" (no key) first, "Num Enter" last.
extern const std::array<std::string_view, 96> KeyNames;

/// Empties the list, then appends the 96 KeyNames in table order.
void FillKeyNames(std::vector<std::string>& list);

/// Removes the first entry equal to key with A to Z folded on both sides.
/// "None", in any case, is never removed; an unknown key changes nothing.
void RemoveUsedKey(std::vector<std::string>& list, std::string_view key);

} // namespace velnor

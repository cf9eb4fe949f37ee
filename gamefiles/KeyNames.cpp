/*
 * Holds the table of bindable keys and keeps the list of those still free. FillKeyNames restarts
 * the list from the whole table, and RemoveUsedKey then takes out one bound key per call, so
 * filling must come first.
 */
#include "gamefiles/KeyNames.h"

#include "markup/Text.h"

#include <algorithm>

namespace velnor
{

// The size is fixed at 96: a name dropped without lowering it would leave an empty entry at the
// end.
const std::array<std::string_view, 96> KeyNames = {
  "None",
  "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
  "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
  "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
  "-", "=", "[", "]", ";", "'", "\\", ",", ".", "/",
  "Insert", "Delete", "Home", "End", "Page Up", "Page Down",
  "Arrow Up", "Arrow Down", "Arrow Left", "Arrow Right",
  "Enter", "Backspace", "Caps Lock", "Space", "Tab",
  "Right Shift", "Right Control", "Left Shift", "Left Control", "Left Alt",
  "Num 0", "Num 1", "Num 2", "Num 3", "Num 4", "Num 5", "Num 6", "Num 7", "Num 8", "Num 9",
  "Num Lock", "Num +", "Num -", "Num /", "Num *", "Num .", "Num Enter",
};

void FillKeyNames(std::vector<std::string>& list)
{
  list.assign(KeyNames.begin(), KeyNames.end());
}

void RemoveUsedKey(std::vector<std::string>& list, std::string_view key)
{
  // Not being bound uses up no key, so "None" stays on offer however many actions have it.
  if (EqualsIgnoringCase(key, "none"))
  {
    return;
  }
  const auto found = std::find_if(list.begin(), list.end(), [key](const std::string& entry) {
    return entry.size() == key.size() && EqualsIgnoringCase(entry, key);
  });
  // A key bound twice is not found the second time, and the list stays as it is.
  if (found != list.end())
  {
    list.erase(found);
  }
}

} // namespace velnor

#pragma once

// The talk actions of the controls file read last, as edited since: key
// bindings that make the player say a fixed text.
//
// A TalkList object is the list's whole lifetime: constructing it is
// CreateTalkList and destroying it is FreeTalks. Entries own their action by
// value, so deleting an entry or clearing the list destroys the action.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// One talk action: the key it is bound to ("None" when unbound) and the text
/// the player says, exactly as entered, markup included.
struct ZARQTalk
{
  std::string Key;
  std::string Text;
};

/// One button block of a controls file as read: the values of its five
/// lines, key word removed and blanks trimmed.
struct TControl
{
  std::string Name;
  std::string Key1;
  std::string Key2;
  std::string Pressed;
  std::string Released;
};

/// Given to ChangeTalk in place of a part that is to stay as it is. Compared
/// byte for byte, so this exact text can never be stored through ChangeTalk.
inline constexpr std::string_view NotChange = "@@NotChange@@";

/// What the name of every action Velnor names begins with.
inline constexpr std::string_view TalkNamePrefix = "ZARQ Talk ";

/// The name an action gets from its text: the prefix and the text without its
/// Sam tags. The name line of the controls file holds it; a game file marks a
/// talk action only by " talk " in that name.
std::string TalkNameOf(std::string_view text);

/// The name as a player reads it in a list: without the prefix, when it has it.
std::string_view ShownTalkName(std::string_view name);

/// Talk actions in the order they were added, each under its name (the name
/// line of the controls file). Not sorted; equal names are allowed. Positions
/// count from 0. An out-of-range position raises std::out_of_range before
/// anything changes.
class TalkList
{
public:
  struct Entry
  {
    std::string name;
    ZARQTalk talk;
    /// The block the action was read from; nothing for an action added since.
    std::optional<TControl> read;
    /// Why the action is kept whole as read and cannot be changed (a block
    /// written by hand that does more than say one text); empty when it can.
    std::string carried;

    bool Carried() const { return !carried.empty(); }
  };

  /// Appends an action under the name; returns its position (the count before the call).
  int AddTalk(std::string name, std::string key, std::string text);

  /// Appends the action of a block read from a file under the block's name and
  /// key, with its text; carried says why it is kept as read, or is empty.
  /// Returns its position.
  int AddReadTalk(TControl block, std::string text, std::string carried);

  /// Removes the entry at the position; those behind it move up by one.
  void DeleteTalk(int position);

  /// Sets the key, then the text, then the name of the entry at the position,
  /// each unless its argument is NotChange. An empty argument sets that part to empty.
  /// An action kept as read is never changed: std::invalid_argument, saying why.
  void ChangeTalk(int position, std::string_view name, std::string_view key,
                  std::string_view text);

  /// Removes every entry.
  void ClearTalks();

  int Count() const;
  const Entry& At(int position) const;
  const std::vector<Entry>& Entries() const { return m_entries; }

private:
  std::size_t Checked(int position) const;

  std::vector<Entry> m_entries;
};

} // namespace velnor

/*
 * Keeps the talk actions in one vector whose indexes are the positions callers use. Both adding
 * methods append and return the new last index, and each method that takes a position passes it
 * through Checked before it touches an entry. Deleting shifts later entries, so positions held
 * from before it may then name other actions.
 */
#include "gamefiles/TalkList.h"

#include "markup/Markup.h"

#include <stdexcept>
#include <utility>

namespace velnor
{

std::string TalkNameOf(std::string_view text)
{
  return std::string(TalkNamePrefix) + StripTags(text);
}

std::string_view ShownTalkName(std::string_view name)
{
  // The comparison is case-sensitive, and a name shorter than the prefix just fails it. The result
  // is a view into name's characters, so they must outlive it.
  return name.substr(0, TalkNamePrefix.size()) == TalkNamePrefix ? name.substr(TalkNamePrefix.size())
                                                                  : name;
}

int TalkList::AddTalk(std::string name, std::string key, std::string text)
{
  m_entries.push_back({std::move(name), {std::move(key), std::move(text)}, std::nullopt, {}});
  return Count() - 1;
}

int TalkList::AddReadTalk(TControl block, std::string text, std::string carried)
{
  // A braced list is evaluated left to right, so the name and key are copied out of block before
  // it is moved from.
  m_entries.push_back(
      {block.Name, {block.Key1, std::move(text)}, std::move(block), std::move(carried)});
  return Count() - 1;
}

void TalkList::DeleteTalk(int position)
{
  m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(Checked(position)));
}

void TalkList::ChangeTalk(int position, std::string_view name, std::string_view key,
                          std::string_view text)
{
  Entry& entry = m_entries[Checked(position)];
  // Tested before the first assignment, so a refused entry keeps all its parts.
  if (entry.Carried())
  {
    throw std::invalid_argument("Talk action " + std::to_string(position) +
                                " is kept as it was read and cannot be changed: " + entry.carried);
  }
  if (key != NotChange)
  {
    entry.talk.Key = key;
  }
  if (text != NotChange)
  {
    entry.talk.Text = text;
  }
  if (name != NotChange)
  {
    entry.name = name;
  }
}

void TalkList::ClearTalks()
{
  m_entries.clear();
}

int TalkList::Count() const
{
  return static_cast<int>(m_entries.size());
}

const TalkList::Entry& TalkList::At(int position) const
{
  return m_entries[Checked(position)];
}

std::size_t TalkList::Checked(int position) const
{
  // With 3 entries, 0 to 2 pass; an empty list refuses every position. Negatives must be caught
  // before the cast, which would turn them into huge indexes.
  if (position < 0 || position >= Count())
  {
    throw std::out_of_range("List index out of bounds (" + std::to_string(position) +
                            "): the talk list has " + std::to_string(Count()) + " entries");
  }
  return static_cast<std::size_t>(position);
}

} // namespace velnor

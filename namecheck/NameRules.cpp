// The rule table: what each game does with a name, one rule an entry. The
// facts come from the games' engines as measured; the sentences say what the
// player will see.

#include "namecheck/NameFacts.h"
#include "namecheck/SamName.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace velnor
{

namespace
{

using Detail = std::optional<std::string>;

constexpr unsigned Quake3Engine =
    GameBit(Game::Quake3Arena) | GameBit(Game::TeamArena) | GameBit(Game::Wolfenstein);
constexpr unsigned Wolfenstein = GameBit(Game::Wolfenstein);
constexpr unsigned SeriousSam = GameBit(Game::SeriousSam);

// A Quake III engine game keeps every setting in a buffer of this many bytes.
constexpr std::size_t SettingBuffer = 256;
// Velnor's profile writer takes names below this many bytes.
constexpr std::size_t ProfileNameLimit = 256;
// The games' own name field stops typing at this many bytes, codes included.
constexpr std::size_t Quake3NameField = 20;

Detail When(bool applies)
{
  return applies ? Detail(std::string()) : std::nullopt;
}

Detail Holds(const NameFacts& facts, std::string_view bytes)
{
  return When(facts.text.find_first_of(bytes) != std::string_view::npos);
}

Detail Count(bool applies, std::size_t count)
{
  return applies ? Detail(std::to_string(count)) : std::nullopt;
}

std::string Hex(unsigned char byte)
{
  char digits[5];
  std::snprintf(digits, sizeof digits, "0x%02X", byte);
  return digits;
}

// The distinct items, in the order they first appear, joined by blanks.
template <typename Items> std::string DistinctList(const Items& items)
{
  std::vector<std::string> seen;
  std::string list;
  for (const auto& item : items)
  {
    if (std::find(seen.begin(), seen.end(), item) == seen.end())
    {
      seen.push_back(item);
      list += (list.empty() ? "" : " ") + item;
    }
  }
  return list;
}

Detail ForeignBytes(const NameFacts& facts)
{
  std::vector<std::string> bytes;
  for (const char c : facts.text)
  {
    if (static_cast<unsigned char>(c) >= 0x80)
    {
      bytes.push_back(Hex(static_cast<unsigned char>(c)));
    }
  }
  return bytes.empty() ? std::nullopt : Detail(DistinctList(bytes));
}

Detail BlackCodes(const NameFacts& facts)
{
  const std::vector<std::string>& codes = facts.cleaned.blackCodes;
  return codes.empty() ? std::nullopt : Detail(DistinctList(codes));
}

Detail MenusShowOtherText(const NameFacts& facts)
{
  // Only worth saying where the menus show what the preview hides, or hide
  // what it shows.
  const bool differs = facts.undecorated != StripTags(SamStoredName(facts.text));
  return differs ? Detail(facts.undecorated) : std::nullopt;
}

const std::array<NameRule, 19> Table = {{
    // Refused: the game would never send the name, or the line would break.
    {"backslash", Quake3Engine, TextKind::Name, Weight::Refuse,
     "A \\ in the name: the game never sends it, others see UnnamedPlayer",
     [](const NameFacts& f) { return Holds(f, "\\"); }},
    {"semicolon", Quake3Engine, TextKind::Name, Weight::Refuse,
     "A ; in the name: the game never sends it, others see UnnamedPlayer",
     [](const NameFacts& f) { return Holds(f, ";"); }},
    {"double-quote", Quake3Engine, TextKind::Name, Weight::Refuse,
     "A \" in the name: a config line cannot hold it, and the game would never send it",
     [](const NameFacts& f) { return Holds(f, "\""); }},
    {"line-break", Quake3Engine, TextKind::Name, Weight::Refuse,
     "A line break or zero byte: a config line cannot hold it",
     [](const NameFacts& f) { return Holds(f, std::string_view("\r\n\0", 3)); }},
    {"setting-buffer", Quake3Engine, TextKind::Name, Weight::Refuse,
     "{} bytes: the game keeps a setting in 256 bytes, this overruns it (RtCW crashes on it)",
     [](const NameFacts& f) { return Count(f.text.size() >= SettingBuffer, f.text.size()); }},
    {"profile-size", SeriousSam, TextKind::Name, Weight::Refuse,
     "{} bytes: a profile holds a name of at most 255",
     [](const NameFacts& f) { return Count(f.text.size() >= ProfileNameLimit, f.text.size()); }},

    // Warnings: the name is sent, but others see something else.
    {"foreign-bytes", Wolfenstein, TextKind::Name, Weight::Warn,
     "Bytes of 0x80 and above ({}): RtCW removes them", ForeignBytes},
    {"empty", Quake3Engine, TextKind::Name, Weight::Warn,
     "Empty: the game sends no name, others see UnnamedPlayer",
     [](const NameFacts& f) { return When(f.text.empty()); }},
    {"leading-spaces", Quake3Engine, TextKind::Name, Weight::Warn,
     "Leading spaces: the server drops them",
     [](const NameFacts& f) { return When(f.cleaned.leadingSpaces > 0); }},
    {"space-run", Quake3Engine, TextKind::Name, Weight::Warn,
     "More than 3 spaces in a row: the server keeps 3",
     [](const NameFacts& f) { return When(f.cleaned.extraSpaces > 0); }},
    {"black-code", Quake3Engine, TextKind::Name, Weight::Warn,
     "Black colour codes ({}): the server removes them", BlackCodes},
    {"trailing-caret", Quake3Engine, TextKind::Name, Weight::Warn,
     "A caret at the end: the server drops it",
     [](const NameFacts& f) { return When(f.cleaned.trailingCaret); }},
    {"server-limit", Quake3Engine, TextKind::Name, Weight::Warn,
     "More than 35 bytes, codes included: the server cuts the name there",
     [](const NameFacts& f) { return When(f.cleaned.cut); }},
    {"nothing-visible", Quake3Engine, TextKind::Name, Weight::Warn,
     "Nothing visible is left: others see UnnamedPlayer",
     [](const NameFacts& f) { return When(f.cleaned.unnamed && !f.text.empty()); }},
    {"name-field", Quake3Engine, TextKind::Name, Weight::Warn,
     "{} bytes: more than the game's own name field takes (20)",
     [](const NameFacts& f) { return Count(f.text.size() > Quake3NameField, f.text.size()); }},
    {"zero-byte", SeriousSam, TextKind::Name, Weight::Warn,
     "A zero byte: the game's name ends there",
     [](const NameFacts& f) { return Holds(f, std::string_view("\0", 1)); }},
    {"menus", SeriousSam, TextKind::Name, Weight::Warn, "Menus and the server list show it as {}",
     MenusShowOtherText},
    {"visible-field", SeriousSam, TextKind::Name, Weight::Warn,
     "{} visible characters: the game's name field takes at most 26",
     [](const NameFacts& f)
     { return Count(f.undecorated.size() > SamNameFieldLimit, f.undecorated.size()); }},
    {"chat-limit", SeriousSam, TextKind::TalkText, Weight::Warn,
     "{} bytes: a chat text of more than 256 bytes is never sent",
     [](const NameFacts& f) { return Count(f.text.size() > ChatTextLimit, f.text.size()); }},
}};

} // namespace

std::span<const NameRule> NameRules()
{
  return Table;
}

} // namespace velnor

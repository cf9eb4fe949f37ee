#pragma once

// What a game will make of a name before anybody saves it: what the other
// players see, how it measures against the game's limits, and findings that say
// why, each from one rule of a table. A refusing rule names something the game
// would silently drop, lose or crash on, or that gets the player dropped, so
// Velnor will not write it; every other rule warns. Texts are byte strings;
// findings are plain ASCII around the bytes of the name they quote, and never
// hold a line break (control bytes are written as \xNN).

#include "markup/Markup.h"
#include "namecheck/Game.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

enum class Weight
{
  Refuse,
  Warn,
};

/// What the checked text is to the game.
enum class TextKind
{
  Name,
  TalkText,
};

/// The bytes a Serious Sam client sends of a chat text at most.
inline constexpr std::size_t ChatTextLimit = 256;

/// One result of a rule: the rule's short name, its weight, a sentence a
/// player understands, and the technical detail behind it (bytes in hex, the
/// rule, the engine) for who asks.
struct Finding
{
  std::string_view rule;
  Weight weight;
  std::string text;
  std::string detail;
};

/// A piece of the shown text in one colour.
struct ShownRun
{
  TColor colour;
  std::string text;
};

/// One count of the meter, against a limit of the game (0: none).
struct Measure
{
  std::size_t count;
  std::size_t limit;
  std::string_view unit;
};

struct NameReport
{
  /// What the other players see: a Quake III engine server's result, Serious
  /// Sam's undecorated name, or a talk text as it arrives (empty when it is
  /// never sent).
  std::string shown;
  /// shown in the game's colours, as its clients draw it (the game's colour
  /// codes; the start colour until the first code), control bytes written as
  /// \xNN; a Serious Sam text is one white run.
  std::vector<ShownRun> runs;
  /// The counts of the text as typed: for a name its visible characters, as
  /// the preview shows them, then its bytes.
  std::vector<Measure> meter;
  /// The visible characters of what the other players see, when that is
  /// another text than the typed name shows (a server's cleaning,
  /// UnnamedPlayer, Serious Sam's menus); nothing when it is the same.
  std::optional<std::size_t> othersSee;
  /// In the order of the rule table: refusals first.
  std::vector<Finding> findings;

  bool Refused() const;
};

/// What the game makes of a player name.
NameReport CheckName(Game game, std::string_view name);

/// What Serious Sam makes of the text of a talk action.
NameReport CheckTalkText(std::string_view text);

/// One count: "23 / 35 bytes", "12 visible".
std::string MeasureText(const Measure& measure);

/// "others see 13".
std::string OthersSeeText(std::size_t visible);

/// The meter as one line: the counts joined by the separator, e.g. "12 visible"
/// and "23 / 35 bytes", then, when the others see another text, what they see.
std::string MeterText(const NameReport& report, std::string_view separator);

/// "refused: " or "warning: " and the finding's text.
std::string FindingLine(const Finding& finding);

/// The text with every byte below 0x20 and 0x7F written as \xNN, so that a
/// name shown in a terminal or a strip never breaks its line.
std::string VisibleText(std::string_view text);

/// The facts a rule looks at, worked out once per check.
struct NameFacts;

/// What a rule says: the finding's sentence and its detail.
struct Said
{
  std::string text;
  std::string detail;
};

/// One rule: the games it applies to (those whose names use the dialect; a
/// rule that depends on more of the game's row looks at it itself), the kind of
/// text, its weight, and what it says; find returns nothing when the rule does
/// not apply.
struct NameRule
{
  std::string_view rule;
  Dialect dialect;
  TextKind kind;
  Weight weight;
  std::optional<Said> (*find)(const NameFacts& facts);
};

/// Every rule, in the order findings are given.
std::span<const NameRule> NameRules();

} // namespace velnor

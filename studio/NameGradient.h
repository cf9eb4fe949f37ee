#pragma once

// The gradient tool: a gradient laid over the visible characters of a name, or
// of the part of it the player selected, in the markup of the name's game and
// within a byte budget the game's limits set.
//
// Serious Sam: a "^c" tag with the exact colour (rrggbb as ColorToHex writes
// it) before each visible character whose colour changes; bold, italic, flash,
// opacity and reset tags stay where they are, colour tags inside the range
// give way. When the tags would take the name past the budget the gradient is
// laid in fewer, even steps (see CoarseSteps in SamGradient.cpp).
//
// Quake III engine games: each letter gets a colour of the game's palette,
// written with the game's tool code for it; a run of one colour shares one
// code, and codes inside the range give way. The colours are chosen by an
// exact search for the least total colour error (squared OKLab difference
// between each letter's palette colour and the gradient there) within the
// byte budget. Black (colour number 0) only when asked: servers remove it.
//
// A space shows no colour, so it takes none and counts for no error; it still
// takes its place along the gradient, as the letters around it do. The text
// after the range keeps its colours: where its first characters took theirs
// from a colour the range changed, that colour is set again after the range.

#include "games/Games.h"
#include "namecheck/NameCheck.h"
#include "studio/Gradient.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

struct GradientRequest
{
  Game game;
  Gradient gradient;
  /// The range, as the editing box counts: bytes before it and bytes in it.
  /// A length of 0 takes the whole name. A tag or code belongs to the range
  /// when its caret does.
  std::size_t start = 0;
  std::size_t length = 0;
  /// The most bytes of the whole result (DefaultBudget, FieldBudget or the player's).
  std::size_t budget = 0;
  /// Quake III engine games: black codes may be chosen.
  bool allowBlack = false;
};

struct GradientResult
{
  /// False when the gradient could not be laid (no stop, a name or budget
  /// larger than LargestBudget, no visible character in the range, or not
  /// even one colour tag or code fits the budget): text
  /// is then the name as it was, and note says why.
  bool applied = false;
  std::string text;
  /// Where the coloured range stands in text, as the editing box counts, so a
  /// selection can be kept on it.
  std::size_t start = 0;
  std::size_t length = 0;
  /// What the budget changed, in a sentence (empty when the gradient went in
  /// whole), or why nothing was applied.
  std::string note;
  /// What the game makes of text (CheckName): the meter's limits and the
  /// warnings, the Serious Sam name field's 26 visible characters among them.
  NameReport report;
};

/// The gradient laid over the name as the request says. The result never
/// holds more than request.budget bytes (unless not applied). A gradient
/// without a stop lays nothing.
GradientResult ApplyGradient(const GradientRequest& request, std::string_view name);

/// The budget of a gradient unless the player chooses another: for a Quake III
/// engine game the bytes its server keeps (35), for Serious Sam the bytes a
/// profile holds (255).
std::size_t DefaultBudget(Game game);

/// The largest budget a gradient takes for the game: the most bytes any of
/// its limits lets a name hold (DefaultBudget, FieldBudget). ApplyGradient
/// lays nothing, before any work, over a longer name or with a larger budget.
std::size_t LargestBudget(Game game);

/// Why a budget larger than LargestBudget is refused, in a sentence.
std::string BudgetTooLarge(Game game, std::size_t budget);

/// The bytes the game's own name field takes, for a Quake III engine game that
/// has a known one (20 in id's games); nothing otherwise. Serious Sam's field
/// counts visible characters, which CheckName warns about.
std::optional<std::size_t> FieldBudget(Game game);

} // namespace velnor

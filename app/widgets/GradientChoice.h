#pragma once

// What the gradient dialog is offered and what the player chooses in it; the
// window turns the choice into a request of the name studio.

#include <QImage>
#include <QSize>
#include <QString>

#include "games/Games.h"
#include "markup/Markup.h"
#include "studio/Gradient.h"
#include "studio/NameGradient.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace velnor
{

struct GradientChoice
{
  /// Two or three colours, the first for the first letter; used unless a
  /// preset is chosen. Red to blue at first.
  std::vector<TColor> colours{0x0000FF, 0xFF0000};
  std::optional<GradientPreset> preset;
  /// The game's own name field's bytes (FieldBudget) instead of the server's.
  bool fieldBudget = false;
  /// Quake III engine games: black codes may be chosen.
  bool allowBlack = false;

  bool operator==(const GradientChoice&) const = default;
};

/// The request the choice makes for a name of the game, over the range (bytes
/// before it and in it; a length of 0 takes the whole name). The field's
/// budget only where the game has one; a preset the game lacks lays nothing.
GradientRequest RequestOf(const GradientChoice& choice, Game game, std::size_t start,
                          std::size_t length);

/// What the dialog shows of the result of a choice: the name drawn in its
/// colours in a picture of the size asked, a line or two on its counts and on
/// what the budget changed, and whether the gradient can be laid at all.
struct GradientShown
{
  QImage picture;
  QString text;
  bool applies = false;
};

struct GradientOffer
{
  /// The game of the name: its palette, its presets, its budgets.
  Game game;
  /// The gradient goes over the part of the name selected, else over all of it.
  bool overSelection = false;
  /// What the dialog shows first: the last choice.
  GradientChoice initial;
  /// The result of a choice, as the window will lay it.
  std::function<GradientShown(const GradientChoice& choice, QSize pictureSize)> show;
};

} // namespace velnor

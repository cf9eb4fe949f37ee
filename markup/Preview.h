#pragma once

// The animated preview: ten flash phases advanced by a 50 ms clock, a background
// that can fade between two colours, and a draw of the text as the game shows it.

#include "markup/ColourCodes.h"
#include "markup/DrawingSurface.h"
#include "markup/Markup.h"

#include <array>
#include <string_view>

namespace velnor
{

/// What a draw reads afresh from the window's controls.
struct PreviewInputs
{
  std::string_view text;    // the text of the editing box
  // The colour codes of the game the text is for, when it is written in Q3
  // colour codes; nullptr: Sam markup.
  const ColourCodes* Q3Codes = nullptr;
  int BackFlashIndex = 0;   // item index of the background-flash choice, -1 for none
  TColor Fade1 = 20480;     // the two colours the background fades between
  TColor Fade2 = 20480;
};

/// Flash factor numerator t (0..256) of a phase: a triangle wave over 0..511.
int FlashTriangle(int phase);

/// R(x): rounds to the nearest integer, ties to even, in the current (default) mode.
int RoundTiesToEven(long double x);

/// Blend of the text state colour over the background for a factor e (0..1),
/// channel by channel as R((1 - e) * back + e * colour), top byte from colour.
TColor BlendText(TColor back, TColor colour, long double e);

class Preview
{
public:
  std::array<int, 10> FlashPhase{};
  TColor BackColor = 20480;
  bool Drawing = false;

  /// Step 1 of the clock tick: every phase grows by 5 * (speed + 1) and
  /// restarts at 0 once it reaches 512.
  void AdvanceFlashPhases();

  /// Draws the whole preview once. Returns at once when a draw is under way.
  void DrawPreview(DrawingSurface& PreviewCanvas, const PreviewInputs& inputs);

  /// The clock tick: advance the phases, then draw.
  void TimerTimer(DrawingSurface& PreviewCanvas, const PreviewInputs& inputs);

private:
  long double FlashFactor(int speed) const;
  void UpdateBackColor(const PreviewInputs& inputs);
};

} // namespace velnor

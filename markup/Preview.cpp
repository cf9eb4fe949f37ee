#include "markup/Preview.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velnor
{

// The blends are specified in 80-bit extended arithmetic with a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");

namespace
{

constexpr int PenStartX = 3;
constexpr int TextTop = 3;
constexpr int FontPoints = 10;

int Channel(TColor colour, int index)
{
  return static_cast<int>((static_cast<std::uint32_t>(colour) >> (8 * index)) & 0xFFu);
}

TColor WithChannels(const std::array<int, 3>& channels, TColor topByteFrom)
{
  const std::uint32_t top = static_cast<std::uint32_t>(topByteFrom) & 0xFF000000u;
  return static_cast<TColor>(top | static_cast<std::uint32_t>(channels[0]) |
                             (static_cast<std::uint32_t>(channels[1]) << 8) |
                             (static_cast<std::uint32_t>(channels[2]) << 16));
}

// The text state of the markup for one draw; bold and italic live in the style.
struct TextState
{
  TColor colour = 0;
  int flashSpeed = -1;
  int opacity = 255;
  FontStyle style;
};

// Applies the Sam tag whose caret stands at the 0-based index i; returns its length.
int ApplySamTag(std::string_view text, std::size_t i, TextState& state)
{
  const char letter = i + 1 < text.size() ? text[i + 1] : '\0';
  const int argumentFrom = static_cast<int>(i) + 3; // 1-based, after the letter
  switch (letter)
  {
  case 'c':
    state.colour = HexToColor(text, argumentFrom);
    break;
  case 'b':
    state.style.bold = true;
    break;
  case 'i':
    state.style.italic = true;
    break;
  case 'f':
    state.flashSpeed = DecimalAt(text, argumentFrom, 1);
    break;
  case 'a':
  {
    const int opacity = HexByteAt(text, argumentFrom);
    state.opacity = opacity < 0 ? 255 : opacity;
    break;
  }
  case 'r':
    state = TextState{};
    break;
  case 'C':
    state.colour = 0;
    break;
  case 'B':
    state.style.bold = false;
    break;
  case 'I':
    state.style.italic = false;
    break;
  case 'F':
    state.flashSpeed = -1;
    break;
  case 'A':
    state.opacity = 255;
    break;
  default:
    break;
  }
  return SamTagLength(letter);
}

// Characters in a row mostly share their colour and factor; the blend over the
// draw's background is worked out again only when one of them changes.
class LastBlend
{
public:
  explicit LastBlend(TColor back) : m_back(back) {}

  TColor Of(TColor colour, long double e)
  {
    if (!m_known || colour != m_colour || e != m_e)
    {
      m_known = true;
      m_colour = colour;
      m_e = e;
      m_blended = BlendText(m_back, colour, e);
    }
    return m_blended;
  }

private:
  TColor m_back;
  bool m_known = false;
  TColor m_colour = 0;
  long double m_e = 0;
  TColor m_blended = 0;
};

// Clears the Drawing flag however the draw ends.
class DrawingGuard
{
public:
  explicit DrawingGuard(bool& flag) : m_flag(flag) { m_flag = true; }
  ~DrawingGuard() { m_flag = false; }
  DrawingGuard(const DrawingGuard&) = delete;
  DrawingGuard& operator=(const DrawingGuard&) = delete;

private:
  bool& m_flag;
};

} // namespace

int FlashTriangle(int phase)
{
  return phase <= 256 ? phase : 256 - (phase % 256);
}

int RoundTiesToEven(long double x)
{
  // rintl rounds in the current mode, round-to-nearest-even by default, like
  // nearbyintl, but without saving and restoring the floating-point environment
  // on every call; it may raise the inexact flag, which nothing here reads.
  return static_cast<int>(std::rintl(x));
}

TColor BlendText(TColor back, TColor colour, long double e)
{
  std::array<int, 3> channels{};
  for (int c = 0; c < 3; ++c)
  {
    const long double inverse = 1.0L - e;
    const long double fromBack = inverse * static_cast<long double>(Channel(back, c));
    const long double fromColour = e * static_cast<long double>(Channel(colour, c));
    channels[static_cast<std::size_t>(c)] = RoundTiesToEven(fromBack + fromColour);
  }
  return WithChannels(channels, colour);
}

void Preview::AdvanceFlashPhases()
{
  for (int i = 0; i < 10; ++i)
  {
    int& phase = FlashPhase[static_cast<std::size_t>(i)];
    phase += 5 * (i + 1);
    if (phase >= 512)
    {
      phase = 0;
    }
  }
}

long double Preview::FlashFactor(int speed) const
{
  return static_cast<long double>(FlashTriangle(FlashPhase[static_cast<std::size_t>(speed)])) /
         256.0L;
}

void Preview::UpdateBackColor(const PreviewInputs& inputs)
{
  const int k = inputs.BackFlashIndex;
  if (k < 1 || k > 10)
  {
    return; // "no flash" or nothing chosen: the background keeps its last colour
  }
  // The fade is the text blend with F1 as background and F2 as colour.
  BackColor = BlendText(inputs.Fade1, inputs.Fade2, FlashFactor(k - 1));
}

void Preview::DrawPreview(DrawingSurface& PreviewCanvas, const PreviewInputs& inputs)
{
  if (Drawing)
  {
    return;
  }
  DrawingGuard guard(Drawing);
  const std::string_view text = inputs.text;

  UpdateBackColor(inputs);
  PreviewCanvas.SetBrushColor(BackColor);
  PreviewCanvas.FillRect(1, 1, PreviewCanvas.ClientWidth() - 1, PreviewCanvas.ClientHeight() - 1);

  PreviewCanvas.SetFontColor(0);
  PreviewCanvas.SetFontSize(FontPoints);
  PreviewCanvas.SetFontStyle(FontStyle{});

  TextState state;
  if (inputs.Q3Codes != nullptr)
  {
    state.colour = StartColour(*inputs.Q3Codes);
  }
  LastBlend blend(BackColor);
  int x = PenStartX;
  std::size_t i = 0;
  while (i < text.size())
  {
    if (inputs.Q3Codes != nullptr)
    {
      // As the game draws: a code sets the colour; a caret that makes no code
      // is a character, and the byte after it begins the next test.
      if (const std::optional<TColor> colour = CodeAt(*inputs.Q3Codes, text, i))
      {
        state.colour = *colour;
        i += 2;
        continue;
      }
    }
    else if (text[i] == '^')
    {
      const FontStyle before = state.style;
      i += static_cast<std::size_t>(ApplySamTag(text, i, state));
      if (!(state.style == before))
      {
        PreviewCanvas.SetFontStyle(state.style);
      }
      continue;
    }
    long double e = 1.0L;
    if (state.flashSpeed >= 0 && state.flashSpeed <= 9)
    {
      e = FlashFactor(state.flashSpeed);
    }
    const long double share = static_cast<long double>(state.opacity) / 255.0L;
    e = share * e;
    PreviewCanvas.SetFontColor(blend.Of(state.colour, e));
    // A game whose text is UTF-8 draws a sequence as one character.
    const std::size_t size =
        inputs.Q3Codes != nullptr ? CharacterSize(*inputs.Q3Codes, text, i) : 1;
    const std::string_view character = text.substr(i, size);
    PreviewCanvas.TextOut(x, TextTop, character);
    x += PreviewCanvas.TextWidth(character);
    i += size;
  }
}

void Preview::TimerTimer(DrawingSurface& PreviewCanvas, const PreviewInputs& inputs)
{
  AdvanceFlashPhases();
  DrawPreview(PreviewCanvas, inputs);
}

} // namespace velnor

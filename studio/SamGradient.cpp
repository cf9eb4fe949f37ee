// The gradient in Sam markup: exact colours in "^c" tags.

#include "studio/DialectGradients.h"
#include "studio/NameTokens.h"

#include <algorithm>
#include <functional>

namespace velnor
{

namespace
{

constexpr std::size_t ColourTagSize = 8; // "^c" and rrggbb
constexpr std::string_view ResetColour = "^C";

std::vector<NameToken> SamTokens(std::string_view name)
{
  std::vector<NameToken> tokens;
  for (std::size_t i = 0; i < name.size();)
  {
    if (name[i] != '^')
    {
      tokens.push_back({i, 1, true});
      ++i;
      continue;
    }
    // The caret takes its letter and arguments as far as the name goes.
    const char letter = i + 1 < name.size() ? name[i + 1] : '\0';
    const std::size_t size =
        std::min(static_cast<std::size_t>(SamTagLength(letter)), name.size() - i);
    tokens.push_back({i, size, false});
    i += size;
  }
  return tokens;
}

char TagLetter(std::string_view name, const NameToken& token)
{
  return token.size > 1 ? name[token.pos + 1] : '\0';
}

bool IsColourTag(char letter)
{
  return letter == 'c' || letter == 'C';
}

// The colour in force and the tag that set it, as the renderer keeps it.
struct ColourState
{
  TColor colour = 0;
  std::string setter{ResetColour}; // what sets it again: the tag's own bytes, or ^C for black
};

void Apply(std::string_view name, const NameToken& token, ColourState& state)
{
  const char letter = TagLetter(name, token);
  if (letter == 'c')
  {
    state.colour = HexToColor(name, static_cast<int>(token.pos) + 3);
    state.setter = std::string(name.substr(token.pos, token.size));
  }
  else if (letter == 'C' || letter == 'r')
  {
    state = ColourState{};
  }
}

// True when a visible character after the range shows the colour in force at
// its end, before any tag sets another.
bool SuffixTakesColour(std::string_view name, const std::vector<NameToken>& tokens,
                       std::size_t from)
{
  for (std::size_t i = from; i < tokens.size(); ++i)
  {
    if (tokens[i].visible)
    {
      return true;
    }
    const char letter = TagLetter(name, tokens[i]);
    if (IsColourTag(letter) || letter == 'r')
    {
      return false;
    }
  }
  return false;
}

class SamLayer
{
public:
  SamLayer(const GradientRequest& request, std::string_view name)
      : m_request(request), m_name(name), m_tokens(SamTokens(name)),
        m_range(RangeOf(m_tokens, request, name.size())),
        m_letters(LettersOf(name, m_tokens, m_range, request.gradient))
  {
    for (std::size_t i = 0; i < m_range.first; ++i)
    {
      Apply(name, m_tokens[i], m_before);
    }
    m_after = m_before;
    std::size_t colourTags = 0;
    for (std::size_t i = m_range.first; i < m_range.last; ++i)
    {
      Apply(name, m_tokens[i], m_after);
      if (IsColourTag(TagLetter(name, m_tokens[i])))
      {
        colourTags += m_tokens[i].size;
      }
    }
    m_fixed = name.size() - colourTags;
    m_restore = SuffixTakesColour(name, m_tokens, m_range.last);
  }

  GradientResult Lay() const
  {
    if (!AnyShowsColour(m_letters))
    {
      return NotLaid(m_request, m_name, "Nothing to colour: no visible character in the range");
    }
    const std::string whole =
        Middle([this](std::size_t letter) { return FromOklab(m_letters[letter].wanted); });
    if (Fits(whole))
    {
      return Laid(m_request, m_name, m_tokens, m_range, whole, {});
    }
    return CoarseSteps();
  }

private:
  // The range rebuilt with the colour tags each visible character needs.
  std::string Middle(const std::function<TColor(std::size_t)>& colourOf) const
  {
    std::string middle;
    ColourState state = m_before;
    std::size_t letter = 0;
    for (std::size_t i = m_range.first; i < m_range.last; ++i)
    {
      const NameToken& token = m_tokens[i];
      const std::string_view bytes = m_name.substr(token.pos, token.size);
      if (!token.visible)
      {
        if (!IsColourTag(TagLetter(m_name, token)))
        {
          Apply(m_name, token, state);
          middle += bytes;
        }
        continue;
      }
      const TColor wanted = colourOf(letter++);
      if (ShowsColour(bytes.front()) && wanted != state.colour)
      {
        state.colour = wanted;
        middle += "^c" + ColorToHex(wanted);
      }
      middle += bytes;
    }
    if (m_restore && state.colour != m_after.colour)
    {
      middle += m_after.setter;
    }
    return middle;
  }

  bool Fits(const std::string& middle) const
  {
    const std::size_t removed = StartOf(m_tokens, m_range.last, m_name.size()) -
                                StartOf(m_tokens, m_range.first, m_name.size());
    return m_name.size() - removed + middle.size() <= m_request.budget;
  }

  // When a tag for every change would not fit, the visible characters are cut
  // into the most even steps whose tags fit, as many as the budget takes;
  // step k of n shows the gradient's colour at k / (n - 1), so the first and
  // the last steps keep the chosen end colours exactly.
  GradientResult CoarseSteps() const
  {
    const std::size_t count = m_letters.size();
    const std::size_t room = m_request.budget > m_fixed ? m_request.budget - m_fixed : 0;
    for (std::size_t steps = std::min(count, room / ColourTagSize); steps >= 1; --steps)
    {
      const std::string middle = Middle(
          [&](std::size_t letter)
          {
            const std::size_t step = letter * steps / count;
            return FromOklab(GradientAt(m_request.gradient, LetterFraction(step, steps)));
          });
      if (Fits(middle))
      {
        return Laid(m_request, m_name, m_tokens, m_range, middle,
                    BudgetWords(m_request.budget) + " takes " + CountOf(steps, "colour tag") +
                        ": the gradient goes in " + CountOf(steps, "even step"));
      }
    }
    return NotLaid(m_request, m_name,
                   "No room for a colour tag: the name has " + std::to_string(m_fixed) +
                       " bytes without them; the budget is " + std::to_string(m_request.budget));
  }

  const GradientRequest& m_request;
  std::string_view m_name;
  std::vector<NameToken> m_tokens;
  TokenRange m_range;
  std::vector<RangeLetter> m_letters;
  ColourState m_before;    // in force where the range begins
  ColourState m_after;     // in force where it ends, in the name as it was
  std::size_t m_fixed = 0; // bytes of the name without the range's colour tags
  bool m_restore = false;  // the text after the range shows m_after's colour
};

} // namespace

GradientResult SamGradient(const GradientRequest& request, std::string_view name)
{
  return SamLayer(request, name).Lay();
}

} // namespace velnor

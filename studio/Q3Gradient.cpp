// The gradient in a Quake III engine game's colour codes: the palette colour
// of each letter chosen by an exact search under the byte budget (CodePlan.h).

#include "studio/CodePlan.h"
#include "studio/DialectGradients.h"
#include "studio/NameTokens.h"

namespace velnor
{

namespace
{

constexpr char Caret = '^';
constexpr std::size_t CodeSize = 2;

bool MakesCode(const ColourCodes& codes, char byte)
{
  return codes.colourNumber(static_cast<unsigned char>(byte)) >= 0;
}

// A caret and a byte the game reads as a colour code, else one character (a
// caret included: it is drawn, and the byte after it is looked at afresh).
std::vector<NameToken> Q3Tokens(std::string_view name, const ColourCodes& codes)
{
  std::vector<NameToken> tokens;
  for (std::size_t i = 0; i < name.size();)
  {
    const bool code = name[i] == Caret && i + 1 < name.size() && MakesCode(codes, name[i + 1]);
    tokens.push_back({i, code ? CodeSize : 1, !code});
    i += code ? CodeSize : 1;
  }
  return tokens;
}

std::string CodeText(char code)
{
  return std::string{Caret, code};
}

// The colours the search may choose: each colour number the tools offer,
// once, with the first code the tools write for it.
std::vector<PlanColour> Choices(const ColourCodes& codes, bool allowBlack)
{
  std::vector<PlanColour> choices;
  for (const char code : codes.toolCodes)
  {
    const int number = codes.colourNumber(static_cast<unsigned char>(code));
    bool seen = false;
    for (const PlanColour& choice : choices)
    {
      seen = seen || choice.number == number;
    }
    const std::optional<TColor> colour = CodeColour(codes, static_cast<unsigned char>(code));
    if (colour && !seen && (number != 0 || allowBlack))
    {
      choices.push_back({number, code, ToOklab(*colour)});
    }
  }
  return choices;
}

class Q3Layer
{
public:
  Q3Layer(const GradientRequest& request, std::string_view name, const ColourCodes& codes)
      : m_request(request), m_name(name), m_codes(codes), m_tokens(Q3Tokens(name, codes)),
        m_range(RangeOf(m_tokens, request, name.size())),
        m_letters(LettersOf(name, m_tokens, m_range, request.gradient))
  {
  }

  GradientResult Lay() const
  {
    if (!AnyShowsColour(m_letters))
    {
      return NotLaid(m_request, m_name, "Nothing to colour: no visible character in the range");
    }
    std::string endCode;
    PlanInput input = Input(endCode);
    const std::size_t fixed = m_name.size() - RangeCodeBytes();
    const std::size_t room = m_request.budget > fixed ? m_request.budget - fixed : 0;
    // More codes than a code before every letter and the end code never help.
    const std::size_t enough = m_letters.size() + 1;
    input.maxCodes = std::min(room / CodeSize, enough);
    const std::optional<CodePlan> plan = input.maxCodes > 0 ? PlanCodes(input) : std::nullopt;
    if (!plan)
    {
      return NotLaid(m_request, m_name,
                     "No room for a colour code: the name has " + std::to_string(fixed) +
                         " bytes without them; the budget is " + std::to_string(m_request.budget));
    }
    return Laid(m_request, m_name, m_tokens, m_range, Middle(input, *plan, endCode),
                BudgetNote(input, *plan));
  }

private:
  // What the search needs to know of the letters and of the name around them;
  // endCode is the code that gives the rest of the name its colour again.
  PlanInput Input(std::string& endCode) const
  {
    PlanInput input;
    input.choices = Choices(m_codes, m_request.allowBlack);
    int number = m_codes.startNumber;
    for (std::size_t i = 0; i < m_range.last; ++i)
    {
      if (i == m_range.first)
      {
        input.startNumber = number;
      }
      if (!m_tokens[i].visible)
      {
        endCode = std::string(m_name.substr(m_tokens[i].pos, CodeSize));
        number = m_codes.colourNumber(static_cast<unsigned char>(endCode[1]));
      }
    }
    input.startColour =
        ToOklab(m_codes.palette[static_cast<std::size_t>(input.startNumber)].colour);
    input.endNumber = number;
    if (endCode.empty())
    {
      endCode = CodeText(ToolCodeOf(m_codes.startNumber));
    }

    // Taking codes out can bring a caret drawn as a character next to a byte
    // that makes a code with it ("^" "^1" "x" would become "^x"): a code must
    // then stand between them.
    char previous = m_range.first > 0 && m_tokens[m_range.first - 1].visible
                        ? m_name[m_tokens[m_range.first - 1].pos]
                        : '\0';
    for (const RangeLetter& letter : m_letters)
    {
      const bool needsCode = previous == Caret && MakesCode(m_codes, letter.byte);
      input.letters.push_back({letter.wanted, ShowsColour(letter.byte), needsCode});
      previous = letter.byte;
    }
    const std::size_t after = StartOf(m_tokens, m_range.last, m_name.size());
    input.endNeedsCode =
        previous == Caret && after < m_name.size() && MakesCode(m_codes, m_name[after]);
    input.endMatters = SuffixTakesColour();
    return input;
  }

  char ToolCodeOf(int number) const
  {
    for (const char code : m_codes.toolCodes)
    {
      if (m_codes.colourNumber(static_cast<unsigned char>(code)) == number)
      {
        return code;
      }
    }
    return m_codes.toolCodes.front();
  }

  // True when a character after the range shows the colour in force at its
  // end, before any code sets another.
  bool SuffixTakesColour() const
  {
    return m_range.last < m_tokens.size() && m_tokens[m_range.last].visible;
  }

  std::size_t RangeCodeBytes() const
  {
    std::size_t bytes = 0;
    for (std::size_t i = m_range.first; i < m_range.last; ++i)
    {
      bytes += m_tokens[i].visible ? 0 : CodeSize;
    }
    return bytes;
  }

  std::string Middle(const PlanInput& input, const CodePlan& plan, const std::string& endCode) const
  {
    std::string middle;
    std::size_t letter = 0;
    for (std::size_t i = m_range.first; i < m_range.last; ++i)
    {
      if (!m_tokens[i].visible)
      {
        continue;
      }
      if (const std::optional<std::size_t> code = plan.codeBefore[letter++])
      {
        middle += CodeText(input.choices[*code].code);
      }
      middle += m_name[m_tokens[i].pos];
    }
    return plan.endCode ? middle + endCode : middle;
  }

  // Says so when the budget kept letters from their nearest colours.
  std::string BudgetNote(const PlanInput& input, const CodePlan& plan) const
  {
    // Sums of the same errors by other paths may differ in their last bits.
    if (plan.error <= LeastError(input) + 1e-12)
    {
      return {};
    }
    return BudgetWords(m_request.budget) + " takes " + CountOf(plan.codes, "colour code") +
           ": some letters show a neighbour's colour";
  }

  const GradientRequest& m_request;
  std::string_view m_name;
  const ColourCodes& m_codes;
  std::vector<NameToken> m_tokens;
  TokenRange m_range;
  std::vector<RangeLetter> m_letters;
};

} // namespace

GradientResult Q3Gradient(const GradientRequest& request, std::string_view name,
                          const ColourCodes& codes)
{
  return Q3Layer(request, name, codes).Lay();
}

} // namespace velnor

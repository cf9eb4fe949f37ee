/*
 * Converts between a talk text and the say command on a block's Pressed line. SayCommand escapes
 * and wraps the text, TalkTextOf reads it back, and WhyKeptAsRead reports what in a block goes
 * beyond one plain say. The last two share ClosedLiteral, so they agree on where a literal ends.
 */
#include "gamefiles/TalkText.h"


#include "gamefiles/TextLines.h"
#include "markup/Text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velnor
{

namespace
{

constexpr std::string_view SayStart = "say(\"";
constexpr std::string_view SayEnd = "\");";

// The literal at the start of text when it is closed by an unescaped quote
// that is followed by ); and nothing else but blanks.
std::optional<std::string> ClosedLiteral(std::string_view text)
{
  std::string literal;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const char c = text[i];
    if (c == '\\')
    {
      if (++i == text.size())
      {
        return std::nullopt;
      }
      // The backslash is dropped and the next character kept as it is, so \" gives a quote and \n
      // gives the letter n.
      literal += text[i];
    }
    else if (c == '"')
    {
      const std::string_view after = text.substr(i + 1);
      // The first unescaped quote decides: a"); say("b"); fails because more follows. The first
      // test also guards substr(2), which would throw with fewer than two characters left.
      if (after.substr(0, 2) != ");" || !TrimBlanks(after.substr(2)).empty())
      {
        return std::nullopt;
      }
      return literal;
    }
    else
    {
      literal += c;
    }
  }
  return std::nullopt;
}

} // namespace

std::string SayCommand(std::string_view text)
{
  std::string command(SayStart);
  // The 8 covers the five characters of SayStart and the three of SayEnd; each escaped character
  // adds one more.
  command.reserve(text.size() + 8);
  for (const char c : text)
  {
    if (c == '\\' || c == '"')
    {
      command += '\\';
    }
    command += c;
  }
  command += SayEnd;
  return command;
}

std::string TalkTextOf(std::string_view pressed)
{
  const auto found =
    std::search(pressed.begin(), pressed.end(), SayStart.begin(), SayStart.end(),
                [](char a, char b) { return FoldCase(a) == FoldCase(b); });
  // What is left once say(" is out, trimmed at the front only where the
  // blanks stand outside the literal: blanks that open it are text.
  std::string rest;
  if (found == pressed.end())
  {
    rest = TrimFront(pressed);
  }
  else
  {
    const auto at = static_cast<std::size_t>(found - pressed.begin());
    const std::string_view before = TrimFront(pressed.substr(0, at));
    // Text ahead of the command is kept: x say("hi"); leaves x hi"); and yields x hi.
    rest.append(before).append(pressed.substr(at + SayStart.size()));
  }
  if (std::optional<std::string> text = ClosedLiteral(rest))
  {
    return *text;
  }
  // Reached when the literal is unclosed or followed by more, so the result may still hold escapes
  // or further commands.
  return StripKey(SayEnd, StripKey(SayStart, pressed));
}

std::string WhyKeptAsRead(const TControl& block)
{
  std::vector<std::string> why;
  const std::string_view pressed = TrimBlanks(block.Pressed);
  // Here the command must open the line, while TalkTextOf finds it anywhere. The length test comes
  // first because the last substr would throw on a shorter line.
  const bool saysOneText = pressed.size() >= SayStart.size() &&
                           EqualsIgnoringCase(pressed.substr(0, SayStart.size()), SayStart) &&
                           ClosedLiteral(pressed.substr(SayStart.size())).has_value();
  if (!saysOneText)
  {
    why.push_back("its Pressed line \"" + std::string(pressed) + "\" does more than say one text");
  }
  if (!block.Key2.empty() && !EqualsIgnoringCase(block.Key2, "None"))
  {
    why.push_back("it binds a second key, " + block.Key2);
  }
  // An empty line or a lone ";" counts as doing nothing on release.
  if (!block.Released.empty() && block.Released != ";")
  {
    why.push_back("its Released line runs \"" + block.Released + "\"");
  }
  std::string joined;
  for (const std::string& part : why)
  {
    // All reasons are joined with "; ", and an empty result means that none applied.
    joined += (joined.empty() ? "" : "; ") + part;
  }
  return joined;
}

} // namespace velnor

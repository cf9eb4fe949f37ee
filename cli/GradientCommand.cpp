// gradient: a colour gradient laid over a name within its game's limits.

#include "cli/Commands.h"
#include "cli/GameOption.h"
#include "cli/TerminalText.h"
#include "studio/NameGradient.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

// As check: Quake III Arena unless told.
constexpr Game DefaultGame = Game::Quake3Arena;

// What the command line asked for. Colours, preset and budget stay as typed until the whole line
// is read, because their meaning depends on the game and --game may come after them.
struct GradientOptions
{
  Game game = DefaultGame;
  TextForm form = TextForm::Characters;
  std::optional<std::string> colours;
  std::optional<std::string> preset;
  std::optional<std::string> budget;
  bool allowBlack = false;
  bool check = false;
  std::string text;
};

// A repeated option overwrites its earlier value, so the last one counts. Whatever is no known
// option goes to TakeOperand as the text.
GradientOptions ParseGradient(const Arguments& args)
{
  GradientOptions options;
  std::optional<std::string> text;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    const std::string& arg = args[i];
    if (arg == "--game")
    {
      options.game = GameOfOption(OptionValue(args, i));
    }
    else if (arg == "--colours")
    {
      options.colours = OptionValue(args, i);
    }
    else if (arg == "--preset")
    {
      options.preset = OptionValue(args, i);
    }
    else if (arg == "--budget")
    {
      options.budget = OptionValue(args, i);
    }
    else if (arg == "--black")
    {
      options.allowBlack = true;
    }
    else if (arg == "--check")
    {
      options.check = true;
    }
    else if (arg == "--raw")
    {
      options.form = TextForm::Raw;
    }
    else
    {
      TakeOperand(args, i, text, "gradient", "TEXT");
    }
  }
  // Equal means both given or neither; this one test refuses both, and RunGradient relies on it
  // when it dereferences the preset.
  if (options.colours.has_value() == options.preset.has_value())
  {
    throw UsageError("gradient needs --colours or --preset, one of them");
  }
  // Converted only after the loop, since --raw may follow the text and changes how it is read.
  options.text = TextArgument(RequireOperand(text, "gradient", "TEXT"), options.form);
  return options;
}

// "ff0000,0000ff" or "red,blue": two or three colours.
Gradient GradientOfColours(const std::string& list, Game game)
{
  Gradient gradient;
  std::string_view rest = list;
  while (true)
  {
    // Without a further comma, find gives npos and substr takes all that is left, so the last item
    // needs no case of its own: "red,blue" yields "red", then "blue". A trailing comma yields one
    // more, empty item, which is parsed like the others.
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const std::optional<TColor> colour = ParseGradientColour(item, game);
    if (!colour)
    {
      throw UsageError("\"" + std::string(item) + "\" is no colour: rrggbb" +
                       (InfoOf(game).colours ? " or a colour of the game's palette" : ""));
    }
    gradient.stops.push_back(*colour);
    if (comma == std::string_view::npos)
    {
      break;
    }
    rest.remove_prefix(comma + 1);
  }
  // Counted after the loop, so an item that is no colour is reported before a wrong number of
  // them.
  if (gradient.stops.size() < 2 || gradient.stops.size() > 3)
  {
    throw UsageError("--colours takes two or three colours, separated by commas");
  }
  return gradient;
}

Gradient GradientOfPreset(const std::string& name, Game game, bool allowBlack)
{
  const std::optional<GradientPreset> preset = PresetOfName(name);
  if (!preset)
  {
    throw UsageError("--preset takes rainbow, fire, ice or palette, not \"" + name + "\"");
  }
  // A known preset can still have no gradient for this game, which is a different error from an
  // unknown name.
  const std::optional<Gradient> gradient = PresetGradient(*preset, game, allowBlack);
  if (!gradient)
  {
    throw UsageError(std::string(InfoOf(game).title) +
                     " has no palette of its own: choose --colours or another preset");
  }
  return *gradient;
}

// Gives the budget in bytes: the game's default when absent or "server", the size of its name
// field for "field", otherwise a number from 0 to the game's largest budget.
std::size_t BudgetOf(const std::optional<std::string>& budget, Game game)
{
  if (!budget || *budget == "server")
  {
    return DefaultBudget(game);
  }
  if (*budget == "field")
  {
    const std::optional<std::size_t> field = FieldBudget(game);
    if (!field)
    {
      throw UsageError("the size of " + std::string(InfoOf(game).title) +
                       "'s name field in bytes is not known: give --budget N");
    }
    return *field;
  }
  const long long bytes = ParseInteger(*budget, "--budget");
  // Tested before the cast below, which would turn -1 into a huge unsigned number and report it as
  // too large.
  if (bytes < 0)
  {
    throw UsageError("--budget cannot be negative");
  }
  if (static_cast<unsigned long long>(bytes) > LargestBudget(game))
  {
    throw UsageError(BudgetTooLarge(game, static_cast<std::size_t>(bytes)));
  }
  return static_cast<std::size_t>(bytes);
}

// Written by length, because a string_view need not end with a null character.
void PrintLine(std::string_view text)
{
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

} // namespace

int RunGradient(const Arguments& args)
{
  const GradientOptions options = ParseGradient(args);
  // The members are initialised in the order written, so a bad colour or preset is reported before
  // a bad budget.
  const GradientRequest request{
      .game = options.game,
      .gradient = options.colours
                      ? GradientOfColours(*options.colours, options.game)
                      : GradientOfPreset(*options.preset, options.game, options.allowBlack),
      .budget = BudgetOf(options.budget, options.game),
      .allowBlack = options.allowBlack};
  const GradientResult result = ApplyGradient(request, options.text);
  // The note is the error message when nothing was applied; otherwise it is a remark, sent to
  // stderr apart from the name on stdout.
  if (!result.applied)
  {
    throw std::runtime_error(result.note);
  }
  PrintLine(TerminalText(result.text, options.form));
  if (!result.note.empty())
  {
    std::fprintf(stderr, "velnor-cli: %s\n", QuotingText(result.note, options.form).c_str());
  }
  if (options.check)
  {
    PrintReport(result.report, options.form, NameEncoding(options.game));
  }
  else
  {
    // What --check would list as the reasons of status 3.
    PrintFindings(result.report, Weight::Refuse, options.form, NameEncoding(options.game));
  }
  // A refused name has been printed all the same; the status alone tells a script, with or without
  // --check.
  return result.report.Refused() ? RefusedStatus : 0;
}

} // namespace velnor::cli

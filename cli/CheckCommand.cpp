// check: what a game will make of a name, from the shell, before it is saved.

#include "cli/Commands.h"
#include "cli/GameOption.h"
#include "cli/TerminalText.h"
#include "namecheck/NameCheck.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

// A name is checked for Quake III Arena unless told otherwise: the server's
// view of a name is what most players ask about.
constexpr Game DefaultGame = Game::Quake3Arena;

struct CheckOptions
{
  TextForm form = TextForm::Characters;
  Game game = DefaultGame;
  std::string name;
};

CheckOptions ParseCheck(const Arguments& args)
{
  CheckOptions options;
  std::optional<std::string> name;
  for (std::size_t i = 0; i < args.size(); ++i)
  {
    const std::string& arg = args[i];
    if (arg == "--game")
    {
      if (i + 1 >= args.size())
      {
        throw UsageError("--game needs one of " + GameKeys(", "));
      }
      options.game = GameOfOption(args[++i]);
    }
    else if (arg == "--raw")
    {
      options.form = TextForm::Raw;
    }
    else
    {
      TakeOperand(args, i, name, "check", "NAME");
    }
  }
  options.name =
      TextArgument(RequireOperand(name, "check", "NAME"), options.form, NameEncoding(options.game));
  return options;
}

void PrintLine(std::string_view text)
{
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

} // namespace

void PrintReport(const NameReport& report, TextForm form, TextEncoding encoding)
{
  // The first line is what others see, the second the meter; a finding's
  // detail follows it, indented.
  PrintLine(TerminalText(report.shown, form, encoding));
  PrintLine(MeterText(report, ", "));
  for (const Finding& finding : report.findings)
  {
    PrintLine(QuotingText(FindingLine(finding), form, encoding));
    if (!finding.detail.empty())
    {
      PrintLine(QuotingText("  " + finding.detail, form, encoding));
    }
  }
}

void PrintFindings(const NameReport& report, Weight weight, TextForm form, TextEncoding encoding)
{
  for (const Finding& finding : report.findings)
  {
    if (finding.weight == weight)
    {
      std::fprintf(stderr, "velnor-cli: %s\n", QuotingText(FindingLine(finding), form, encoding).c_str());
    }
  }
}

int RunCheck(const Arguments& args)
{
  const CheckOptions options = ParseCheck(args);
  const NameReport report = CheckName(options.game, options.name);
  PrintReport(report, options.form, NameEncoding(options.game));
  return report.Refused() ? RefusedStatus : 0;
}

} // namespace velnor::cli

#include "namecheck/NameCheck.h"

#include "namecheck/NameFacts.h"
#include "namecheck/SamName.h"

#include <algorithm>

namespace velnor
{

namespace
{

constexpr TColor White = 0xFFFFFF; // colour number 7

// The shown text of a Quake III engine name in the clients' colours: white
// until the first code, then each code's colour.
std::vector<ShownRun> Quake3Runs(std::string_view shown)
{
  std::vector<ShownRun> runs;
  TColor colour = White;
  for (std::size_t i = 0; i < shown.size(); ++i)
  {
    if (shown[i] == '^' && i + 1 < shown.size())
    {
      colour = Q3Palette[static_cast<std::size_t>(GameColourNumber(shown[++i]))];
      continue;
    }
    if (runs.empty() || runs.back().colour != colour)
    {
      runs.push_back({colour, {}});
    }
    runs.back().text += shown[i];
  }
  return runs;
}

std::vector<ShownRun> PlainRuns(const std::string& shown)
{
  return shown.empty() ? std::vector<ShownRun>{} : std::vector<ShownRun>{{White, shown}};
}

std::string Filled(std::string_view text, const std::string& detail)
{
  std::string filled(text);
  const std::size_t slot = filled.find("{}");
  if (slot != std::string::npos)
  {
    filled.replace(slot, 2, detail);
  }
  return filled;
}

std::vector<Finding> FindingsOf(const NameFacts& facts, TextKind kind)
{
  std::vector<Finding> findings;
  for (const NameRule& rule : NameRules())
  {
    if (rule.kind != kind || (rule.games & GameBit(facts.game)) == 0)
    {
      continue;
    }
    if (const std::optional<std::string> detail = rule.find(facts))
    {
      findings.push_back({rule.rule, rule.weight, Filled(rule.text, *detail)});
    }
  }
  return findings;
}

// What the others see, counted, when it differs from what the typed name shows.
std::optional<std::size_t> OthersSee(const std::string& typed, const std::string& seen)
{
  return seen == typed ? std::nullopt : std::optional<std::size_t>(seen.size());
}

// A name holding one of these bytes never reaches the server.
bool NeverSent(std::string_view name)
{
  return name.find_first_of("\\;\"") != std::string_view::npos;
}

} // namespace

bool NameReport::Refused() const
{
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& f) { return f.weight == Weight::Refuse; });
}

NameReport CheckName(Game game, std::string_view name)
{
  NameFacts facts(game, name);
  NameReport report;
  if (IsQuake3Engine(game))
  {
    facts.received = game == Game::Wolfenstein ? RemoveForeignBytes(name) : std::string(name);
    facts.cleaned = CleanServerName(facts.received);
    report.shown = NeverSent(name) ? std::string(UnnamedPlayer) : facts.cleaned.text;
    report.runs = Quake3Runs(report.shown);
    const std::string typed = StripQ3Codes(name);
    report.meter = {{typed.size(), 0, "visible"}, {name.size(), ServerNameLimit, "bytes"}};
    report.othersSee = OthersSee(typed, StripQ3Codes(report.shown));
  }
  else
  {
    facts.undecorated = SamUndecorated(name);
    report.shown = facts.undecorated;
    report.runs = PlainRuns(report.shown);
    const std::string typed = StripTags(name);
    report.meter = {{typed.size(), SamNameFieldLimit, "visible"}, {name.size(), 0, "bytes"}};
    report.othersSee = OthersSee(typed, facts.undecorated);
  }
  report.findings = FindingsOf(facts, TextKind::Name);
  return report;
}

NameReport CheckTalkText(std::string_view text)
{
  NameFacts facts(Game::SeriousSam, text);
  facts.undecorated = SamUndecorated(text);
  NameReport report;
  if (text.size() <= ChatTextLimit)
  {
    report.shown = facts.undecorated;
  }
  report.runs = PlainRuns(report.shown);
  report.meter = {{text.size(), ChatTextLimit, "bytes"}};
  report.findings = FindingsOf(facts, TextKind::TalkText);
  return report;
}

std::string MeasureText(const Measure& measure)
{
  std::string text = std::to_string(measure.count);
  if (measure.limit != 0)
  {
    text += " / " + std::to_string(measure.limit);
  }
  return text + ' ' + std::string(measure.unit);
}

std::string OthersSeeText(std::size_t visible)
{
  return "others see " + std::to_string(visible);
}

std::string MeterText(const NameReport& report, std::string_view separator)
{
  std::string line;
  const auto add = [&line, separator](const std::string& piece)
  { line += (line.empty() ? "" : std::string(separator)) + piece; };
  for (const Measure& measure : report.meter)
  {
    add(MeasureText(measure));
  }
  if (report.othersSee)
  {
    add(OthersSeeText(*report.othersSee));
  }
  return line;
}

std::string FindingLine(const Finding& finding)
{
  return (finding.weight == Weight::Refuse ? "refused: " : "warning: ") + finding.text;
}

} // namespace velnor

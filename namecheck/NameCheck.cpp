#include "namecheck/NameCheck.h"

#include "namecheck/NameFacts.h"
#include "namecheck/SamName.h"

#include <algorithm>
#include <utility>

namespace velnor
{

namespace
{

constexpr TColor White = 0xFFFFFF;

// The shown text of a Quake III engine name as the game's clients draw it.
std::vector<ShownRun> ColouredRuns(std::string_view shown, const ColourCodes& codes)
{
  std::vector<ShownRun> runs;
  TColor colour = StartColour(codes);
  std::size_t i = 0;
  while (i < shown.size())
  {
    if (const std::optional<TColor> code = CodeAt(codes, shown, i))
    {
      colour = *code;
      i += 2;
      continue;
    }
    if (runs.empty() || runs.back().colour != colour)
    {
      runs.push_back({colour, {}});
    }
    // A character of a game whose text is UTF-8 may take several bytes.
    const std::size_t size = CharacterSize(codes, shown, i);
    runs.back().text += VisibleText(shown.substr(i, size));
    i += size;
  }
  return runs;
}

std::vector<ShownRun> PlainRuns(const std::string& shown)
{
  return shown.empty() ? std::vector<ShownRun>{}
                       : std::vector<ShownRun>{{White, VisibleText(shown)}};
}

std::vector<Finding> FindingsOf(const NameFacts& facts, TextKind kind)
{
  std::vector<Finding> findings;
  for (const NameRule& rule : NameRules())
  {
    if (rule.kind != kind || rule.dialect != facts.game.dialect)
    {
      continue;
    }
    if (std::optional<Said> said = rule.find(facts))
    {
      findings.push_back({rule.rule, rule.weight, std::move(said->text), std::move(said->detail)});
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

// The config's value as the engine stores it: the classic engines' join stops
// before the first argument once it would fill its buffer, and stores what it
// has, which for a single argument is nothing.
std::string StoredValue(const EngineRules& engine, std::string_view value)
{
  const bool empties = engine.join == ValueJoin::Classic && value.size() + 1 >= engine.joinBuffer;
  return empties ? std::string() : std::string(value);
}

// The name's way from the config to the other players: stored, filtered,
// sent, translated, then cleaned by the server or the player dropped.
void FollowToTheServer(NameFacts& facts)
{
  const EngineRules& engine = RulesOf(facts.game.engine);
  const ServerNameRules& server = facts.game.server;
  facts.stored = StoredValue(engine, facts.text);
  facts.filtered = RemoveForeignBytes(facts.stored, engine.foreignFilter);
  facts.named = !facts.filtered.empty() && !NeverSent(facts.filtered);
  if (facts.named)
  {
    facts.received = WireTranslation(facts.filtered, engine.wireKeepsHighBytes);
  }
  facts.dropped = (server.dropsFrom != 0 && facts.received.size() >= server.dropsFrom) ||
                  (server.dropsEmpty && !facts.named);
  if (!facts.dropped)
  {
    facts.cleaned = CleanServerName(facts.game, facts.received);
  }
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
  if (facts.game.dialect == Dialect::Q3)
  {
    FollowToTheServer(facts);
    report.shown = facts.dropped ? std::string() : facts.cleaned.text;
    report.runs = ColouredRuns(report.shown, *facts.game.colours);
    const ColourCodes& codes = *facts.game.colours;
    const std::string typed = StripQ3Codes(name, codes);
    report.meter = {{DrawnCharacters(name, codes), 0, "visible"},
                    {name.size(), facts.game.server.limit, "bytes"}};
    const std::string seen = StripQ3Codes(report.shown, codes);
    report.othersSee = seen == typed
                           ? std::nullopt
                           : std::optional<std::size_t>(DrawnCharacters(report.shown, codes));
  }
  else
  {
    facts.undecorated = SamUndecorated(name);
    report.shown = facts.undecorated;
    report.runs = PlainRuns(report.shown);
    const std::string typed = StripTags(name);
    report.meter = {{typed.size(), facts.game.nameField, "visible"}, {name.size(), 0, "bytes"}};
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

std::string VisibleText(std::string_view text)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string visible;
  for (const char c : text)
  {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
    {
      visible += "\\x";
      visible += digits[byte >> 4];
      visible += digits[byte & 0xF];
    }
    else
    {
      visible += c;
    }
  }
  return visible;
}

} // namespace velnor

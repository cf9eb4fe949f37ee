// The rule table: what the games do with a name, one rule an entry. Which game
// a rule concerns comes from the game's row of the table of games (its dialect,
// its engines, its server's rules); the facts come from the games' engines as
// measured. Each rule says in a sentence what the player will see, and gives
// the bytes, the rule and the engine in its detail.

#include "namecheck/NameFacts.h"
#include "namecheck/SamName.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace velnor
{

namespace
{

using Says = std::optional<Said>;

// Velnor's profile writer takes names below this many bytes.
constexpr std::size_t ProfileNameLimit = 256;

// Game code that keeps the name in a field of its own takes this many bytes
// with the end mark; a mod may fail on a longer name.
constexpr std::size_t GameCodeField = 256;

// Both strings are built by the caller before applies is tested, so each rule's text must be
// computable when the rule does not apply. An expression that needs a non-empty list belongs
// behind an early return of std::nullopt instead, as in SettingBuffer.
Says When(bool applies, std::string text, std::string detail)
{
  return applies ? Says(Said{std::move(text), std::move(detail)}) : std::nullopt;
}

std::string Hex(unsigned char byte)
{
  char digits[5];
  std::snprintf(digits, sizeof digits, "0x%02X", byte);
  return digits;
}

std::vector<std::string> Distinct(const std::vector<std::string>& items)
{
  std::vector<std::string> distinct;
  for (const std::string& item : items)
  {
    if (std::find(distinct.begin(), distinct.end(), item) == distinct.end())
    {
      distinct.push_back(item);
    }
  }
  return distinct;
}

// The distinct items in the order they first appear: "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items)
{
  const std::vector<std::string> distinct = Distinct(items);
  std::string list;
  for (std::size_t i = 0; i < distinct.size(); ++i)
  {
    if (i > 0)
    {
      list += i + 1 == distinct.size() ? " and " : ", ";
    }
    list += distinct[i];
  }
  return list;
}

// The distinct bytes in hex, joined by blanks.
std::string HexList(std::string_view bytes)
{
  std::vector<std::string> hex;
  for (const char c : bytes)
  {
    hex.push_back(Hex(static_cast<unsigned char>(c)));
  }
  std::string list;
  for (const std::string& item : Distinct(hex))
  {
    list += (list.empty() ? "" : " ") + item;
  }
  return list;
}

// The characters as a player reads them.
std::string Characters(std::string_view bytes)
{
  std::vector<std::string> characters;
  for (const char c : bytes)
  {
    characters.push_back(VisibleText(std::string_view(&c, 1)));
  }
  return Listed(characters);
}

// The bytes of the text that the test picks.
template <typename Test> std::string BytesWhere(std::string_view text, Test test)
{
  std::string picked;
  for (const char c : text)
  {
    // The cast makes a byte such as 0xE9 arrive as 233; as a signed char it would be negative,
    // fail a test like b >= 0x80 and pass b < 0x20.
    if (test(static_cast<unsigned char>(c)))
    {
      picked += c;
    }
  }
  return picked;
}

bool IsHigh(unsigned char byte)
{
  return byte >= 0x80;
}

std::string Bytes(std::size_t count)
{
  return std::to_string(count) + " bytes";
}

const EngineRules& MainEngine(const NameFacts& facts)
{
  return RulesOf(facts.game.engine);
}

std::string Title(const NameFacts& facts)
{
  return std::string(facts.game.title);
}

// What happens to a player whose client sends no name.
std::string WithoutAName(const NameFacts& facts)
{
  // Returns a clause without an end mark, because callers put a colon and the reason behind it.
  // The dropsEmpty test must stay in step with WithoutANameDetail, or sentence and detail would
  // tell different fates.
  if (facts.game.server.dropsEmpty)
  {
    return Title(facts) + " servers drop you";
  }
  return "Others will see " + UnnamedText(facts.game.server);
}

// Gives whole sentences ending in a full stop, unlike WithoutAName, so it can follow other
// sentences of a detail, and more can follow it.
std::string WithoutANameDetail(const NameFacts& facts)
{
  const ServerNameRules& server = facts.game.server;
  if (server.dropsEmpty)
  {
    return "The server drops a player whose userinfo holds no name (\"Bad userinfo\").";
  }
  std::string detail = "The server calls a player without a name " + std::string(server.unnamed);
  if (server.unnamedNumbered)
  {
    detail += " followed by the client number, the slot it gives the connection (shown as <n>)";
  }
  return detail + ".";
}

// The detail of a finding about the server's cleaning.
std::string ServerDetail(const NameFacts& facts, const std::string& detail)
{
  if (!facts.game.server.assumed)
  {
    return detail;
  }
  return detail + " " + Title(facts) +
         "'s game code is not public: Quake III Arena's rules are assumed.";
}

Says NeverSentFor(const NameFacts& facts, char byte, std::string_view name)
{
  return When(facts.text.find(byte) != std::string_view::npos,
              WithoutAName(facts) + ": the game never sends a name with " + std::string(name) +
                  " in it",
              "The engine leaves a userinfo value holding \\, ; or \" (" +
                  Hex(static_cast<unsigned char>(byte)) + ") out of what it sends. " +
                  WithoutANameDetail(facts));
}

// Where one of the game's engines loses or overruns a config name.
struct BufferLimit
{
  // The smallest size that goes wrong, so the tests against it use >=.
  std::size_t from; // bytes
  // A clause without a full stop: SettingBuffer joins several with semicolons and adds the stop.
  std::string why;
  bool empties; // the value comes out empty (else memory is overrun)
};

// Collects the limits of the game's one or two engines, sorts them by size and drops those no
// sendable name reaches. Callers rely on that: SettingBuffer takes the front as the first limit
// hit, while UserinfoLimit and LongSetting apply just when the list is empty.
std::vector<BufferLimit> BufferLimits(const GameInfo& game)
{
  std::vector<BufferLimit> limits;
  std::vector<Engine> engines = {game.engine};
  // The facts do not tell which engine the player runs, so a limit of either counts.
  if (game.otherEngine)
  {
    engines.push_back(*game.otherEngine);
  }
  for (const Engine engine : engines)
  {
    const EngineRules& rules = RulesOf(engine);
    const std::string title(rules.title);
    if (rules.join == ValueJoin::Classic)
    {
      // One less than the buffer, matching StoredValue, which empties a value when size + 1
      // reaches joinBuffer: a buffer of 100 bytes would lose a value of 99 and keep one of 98.
      limits.push_back({rules.joinBuffer - 1,
                        title + " joins a setting's value in " + std::to_string(rules.joinBuffer) +
                            " bytes and stores one of " + Bytes(rules.joinBuffer - 1) +
                            " or more as empty",
                        true});
    }
    if (rules.filterBuffer != 0)
    {
      // No minus one here: a value of exactly filterBuffer bytes is the first whose end mark falls
      // outside the buffer.
      limits.push_back({rules.filterBuffer,
                        title + " copies a setting's value into " +
                            std::to_string(rules.filterBuffer) +
                            " bytes to take out foreign bytes, without a length check",
                        false});
    }
  }
  // A stable sort keeps the order of insertion on equal sizes, so the main engine's limit comes
  // before the other's and decides the wording of the finding.
  std::stable_sort(limits.begin(), limits.end(),
                   [](const BufferLimit& a, const BufferLimit& b) { return a.from < b.from; });
  // Only a limit below what the game sends at all concerns a name.
  const std::size_t longest = LongestSentName(game);
  // A limit equal to longest stays, since a name of that size can still be sent. If nothing stays,
  // SettingBuffer is silent and UserinfoLimit takes over the refusal of long names.
  std::erase_if(limits, [longest](const BufferLimit& limit) { return limit.from > longest; });
  return limits;
}

Says SettingBuffer(const NameFacts& facts)
{
  const std::vector<BufferLimit> limits = BufferLimits(facts.game);
  const std::size_t size = facts.text.size();
  // The empty test must come first, as front() on an empty vector is undefined.
  if (limits.empty() || size < limits.front().from)
  {
    return std::nullopt;
  }
  const BufferLimit& first = limits.front();
  const std::string length =
      " of " + Bytes(first.from) + " or more (this one has " + std::to_string(size) + ")";
  std::string detail;
  for (const BufferLimit& limit : limits)
  {
    // The sentence speaks of the lowest limit alone, the detail of every one reached: with limits
    // at 100 and 200, a name of 150 gets one clause and one of 200 gets both.
    if (size >= limit.from)
    {
      detail += (detail.empty() ? "" : "; ") + limit.why;
    }
  }
  return Said{first.empties ? WithoutAName(facts) + ": the game empties a name" + length
                            : "The game may crash: it overruns a buffer with a name" + length,
              detail + "."};
}

// Applies when no buffer limit is left in the list. With one left, its size is at most longest, so
// a name beyond longest has already reached it and SettingBuffer refuses it; the two rules
// together cover such names without both speaking.
Says UserinfoLimit(const NameFacts& facts)
{
  const std::size_t size = facts.text.size();
  const std::size_t longest = LongestSentName(facts.game);
  return When(BufferLimits(facts.game).empty() && size > longest,
              "You could not join a server: with its other settings the game sends a name of "
              "at most " +
                  Bytes(longest) + " (this one has " + std::to_string(size) + ")",
              "The client sends the name in its userinfo string with " +
                  std::to_string(facts.game.userinfo.size()) +
                  " other settings (the game's defaults), which the engine and the server "
                  "keep within 1024 bytes; a longer name loses the connect keys, the name or "
                  "the player (\"userinfo string length exceeded\"). The server adds the "
                  "player's address of up to 15 bytes.");
}

// Covers sizes from GameCodeField up to and including LongestSentName, so it ends where
// UserinfoLimit begins. It is silent for a game with a buffer limit, and where LongestSentName is
// below 256 no size fits the range.
Says LongSetting(const NameFacts& facts)
{
  const std::size_t size = facts.text.size();
  return When(BufferLimits(facts.game).empty() && size >= GameCodeField &&
                  size <= LongestSentName(facts.game),
              "Others will see at most " + Bytes(facts.game.server.limit) + " of these " +
                  std::to_string(size) + ", and some mods fail on a name of " +
                  Bytes(GameCodeField) + " or more",
              "Game code that keeps the name in a field of " + Bytes(GameCodeField) +
                  " refuses a longer one.");
}

// The control bytes of the name a config line can carry.
std::string ControlBytes(std::string_view text)
{
  // CR, LF and zero are left out because the line-break rule refuses them; a name with the bytes
  // 01, 0A and 7F gives 01 and 7F here.
  return BytesWhere(text, [](unsigned char b)
                    { return (b < 0x20 && b != '\0' && b != '\r' && b != '\n') || b == 0x7F; });
}

std::string ControlWords(const std::string& controls)
{
  // Plural when some byte differs from the first: 01 01 is one character, 01 02 are several. The
  // callers build their text before testing for emptiness, so an empty string must work:
  // controls[0] is then the end mark and the search finds nothing.
  const bool several = controls.find_first_not_of(controls[0]) != std::string::npos;
  return std::string(several ? "characters " : "character ") + Characters(controls);
}

// Shares its condition with ControlByteKept, opposite in dropsControlBytes, so a name with control
// bytes gets exactly one of the two: a refusal here or a warning there.
Says ControlByte(const NameFacts& facts)
{
  const std::string controls = ControlBytes(facts.text);
  return When(!controls.empty() && facts.game.server.dropsControlBytes,
              "Servers drop you for the control " + ControlWords(controls) + " in the name",
              "Bytes below 0x20 and 0x7F (" + HexList(controls) +
                  "): servers running ioquake3's game code refuse a userinfo holding a byte "
                  "outside 0x20 to 0x7E and drop the player.");
}

Says ControlByteKept(const NameFacts& facts)
{
  const std::string controls = ControlBytes(facts.text);
  return When(!controls.empty() && !facts.game.server.dropsControlBytes,
              "The name holds the control " + ControlWords(controls) + ", which " + Title(facts) +
                  " servers keep; others may not see it",
              "Bytes below 0x20 and 0x7F (" + HexList(controls) + "): " + Title(facts) +
                  "'s game code keeps them in a name; servers running ioquake3's game code "
                  "would drop the player.");
}

Says CutCharacter(const NameFacts& facts)
{
  // CheckName relies on this pointer for games of the Q3 dialect too. FindingsOf calls a rule only
  // for its own dialect, so this one must stay in Q3 rows.
  const ColourCodes& codes = *facts.game.colours;
  return When(EndsInsideCharacter(codes, facts.text),
              "The name ends inside a character: " + Title(facts) +
                  " would read past its end to draw it",
              "The game's text is UTF-8: a byte 0xC2 to 0xF4 begins a character of 2 to 4 "
              "bytes, and the last one here lacks bytes.");
}

// Works out the name a second time in the other order. facts.cleaned was translated by the network
// and then cleaned; here the filtered name is cleaned first and translated after, and a finding
// results when the two texts differ.
Says ConnectPath(const NameFacts& facts)
{
  // Without a sent name, or with the player dropped, there is no second view to compare:
  // facts.cleaned is not filled in for a dropped player.
  if (!RulesOf(facts.game.engine).connectCleansFirst || !facts.named || facts.dropped)
  {
    return std::nullopt;
  }
  const std::string onConnect = WireTranslation(CleanServerName(facts.game, facts.filtered).text,
                                                RulesOf(facts.game.engine).wireKeepsHighBytes);
  return When(onConnect != facts.cleaned.text,
              "When you join, others first see " + VisibleText(onConnect) +
                  "; after your next change of settings, " + VisibleText(facts.cleaned.text),
              std::string(RulesOf(facts.game.engine).title) +
                  " cleans the name of the connect packet before the network turns % and bytes "
                  "of 0x80 and above into dots, and a later update after it.");
}

Says ServerDrops(const NameFacts& facts)
{
  const ServerNameRules& server = facts.game.server;
  const std::size_t size = facts.received.size();
  // Counts the bytes the server receives, after the filter and the translation, not those typed.
  // Zero in dropsFrom means the server has no such limit.
  if (server.dropsFrom != 0 && size >= server.dropsFrom)
  {
    return Said{Title(facts) + " servers drop a player whose name has " + Bytes(server.dropsFrom) +
                    " or more (this one has " + std::to_string(size) + ")",
                "The server's game code drops the player with \"Name too long\"."};
  }
  // A name that holds \ ; or " is refused by its own rule.
  const bool emptied = facts.filtered.empty();
  return When(server.dropsEmpty && emptied,
              Title(facts) + " servers drop a player whose name is empty",
              facts.text.empty() ? WithoutANameDetail(facts)
                                 : "The engine's foreign-byte filter leaves nothing of it. " +
                                       WithoutANameDetail(facts));
}

Says ForeignBytes(const NameFacts& facts)
{
  const EngineRules& engine = MainEngine(facts);
  // Sizes are enough to compare because the filter just takes bytes out. The base is stored, not
  // the typed text, so a value the buffer emptied is not blamed on the filter.
  if (facts.filtered.size() == facts.stored.size())
  {
    return std::nullopt;
  }
  const std::string removed = BytesWhere(
      facts.stored,
      [&engine](unsigned char b) {
        // Runs the real filter on each byte alone, so the list follows its rule without a copy of
        // it here; this holds as long as the filter judges a byte without its neighbours.
        return RemoveForeignBytes(std::string(1, static_cast<char>(b)), engine.foreignFilter)
            .empty();
      });
  // Any kind other than AllHigh gets the second wording, so a new ForeignFilter value that removes
  // bytes needs its own text here.
  const std::string which = engine.foreignFilter == ForeignFilter::AllHigh
                                ? "every byte of 0x80 and above"
                                : "the bytes 0x80 to 0xA0 and 0xFF";
  return Said{"The game takes " + Characters(removed) + " out of the name before sending it",
              std::string(engine.title) + " removes " + which + " from the settings it sends (" +
                  HexList(removed) + ")."};
}

Says Wire(const NameFacts& facts)
{
  if (!facts.named)
  {
    return std::nullopt;
  }
  const EngineRules& engine = MainEngine(facts);
  const bool keeps = engine.wireKeepsHighBytes;
  // Splits the bytes by who sees the dots. With 5% and a byte 0xE9, an engine that keeps high
  // bytes gives % here and 0xE9 in dottedElsewhere; one that does not gives both here and leaves
  // dottedElsewhere empty.
  const std::string dotted = BytesWhere(facts.filtered, [keeps](unsigned char b)
                                        { return b == '%' || (IsHigh(b) && !keeps); });
  const std::string dottedElsewhere = keeps ? BytesWhere(facts.filtered, IsHigh) : std::string();
  if (dotted.empty() && dottedElsewhere.empty())
  {
    return std::nullopt;
  }
  const std::string title(engine.title);
  std::string detail = title + "'s network code turns " +
                       (keeps ? "%" : "% and every byte of 0x80 and above") + " into a dot";
  if (!dotted.empty())
  {
    detail += " (" + HexList(dotted) + ")";
  }
  if (!dottedElsewhere.empty())
  {
    detail += "; bytes of 0x80 and above pass between two " + Title(facts) +
              " programs, but other clients see a dot for each (" + HexList(dottedElsewhere) + ")";
  }
  // Dots that everybody sees win the sentence; when high bytes are also lost for other clients
  // alone, the detail is where that is told.
  const std::string text = !dotted.empty()
                               ? "Others will see a dot for each " + Characters(dotted)
                               : "Players whose client is not " + Title(facts) +
                                     " see a dot for each " + Characters(dottedElsewhere);
  return Said{text, detail + "."};
}

// Counterpart of ServerDrops for servers that keep a nameless player: an empty typed name is
// warned about here or refused there, depending on dropsEmpty.
Says Empty(const NameFacts& facts)
{
  return When(facts.text.empty() && !facts.game.server.dropsEmpty,
              WithoutAName(facts) + ": the game sends no empty name",
              "An empty value leaves the name out of the userinfo. " + WithoutANameDetail(facts));
}

Says BlackCodes(const NameFacts& facts)
{
  const std::vector<std::string>& codes = facts.cleaned.blackCodes;
  // Chooses the explanation alone, not whether the rule applies. By the formula in the second
  // text, ^8 is black like ^0: '8' - '0' is 8, and 8 & 7 is 0.
  const bool ownColours = facts.game.server.codes == ServerCodes::AsClients;
  return When(!codes.empty(), "The server removes the black colours " + Listed(codes),
              ServerDetail(facts, ownColours
                                      ? "The server drops a code of the game's colour 0, "
                                        "black, with its caret."
                                      : "A code's colour number is (byte - '0') & 7; the server "
                                        "drops a code of number 0, black, with its caret."));
}

Says ColoursRemoved(const NameFacts& facts)
{
  const CleanedName& cleaned = facts.cleaned;
  // Either flag is enough. When both are set the sentence names the colours, and the detail tells
  // of the other bytes as well.
  return When(cleaned.coloursRemoved || cleaned.controlsRemoved,
              std::string(cleaned.coloursRemoved ? "The server removes every colour"
                                                 : "The server removes the control characters") +
                  ": no letter or digit has a colour but black",
              ServerDetail(facts, "The server keeps black codes unless no letter or digit is "
                                  "drawn in another colour (one right after a caret does not "
                                  "count); then it takes the codes out again until none is "
                                  "left, and with them every byte outside 0x20 to 0x7E."));
}

Says NothingVisible(const NameFacts& facts)
{
  // A name the buffer emptied or that is never sent has its own finding.
  const bool cleanedAway = !facts.stored.empty() && (facts.named || facts.filtered.empty());
  // So a name of which the filter left nothing counts, while an empty stored value or one held
  // back for \, ; or " does not. With dropsEmpty the player is dropped and ServerDrops speaks
  // instead.
  return When(facts.cleaned.unnamed && cleanedAway && !facts.dropped,
              "Others will see " + facts.cleaned.text + ": nothing visible is left",
              ServerDetail(facts, "After the server's cleaning only colour codes, or nothing, "
                                  "were left. " +
                                      WithoutANameDetail(facts)));
}

// Compares the menus' undecorated text with the name without its tags. SamStoredName is applied
// before StripTags, so the comparison is with the name as the game stores it, not with the typed
// bytes.
Says MenusShowOtherText(const NameFacts& facts)
{
  // Only worth saying where the menus show what the preview hides, or hide
  // what it shows.
  const bool differs = facts.undecorated != StripTags(SamStoredName(facts.text));
  return When(differs, "Menus and the server list show it as " + VisibleText(facts.undecorated),
              "The menus take tags out by rules of their own: ^^ shows one caret, and a caret "
              "before a letter that is no tag stays, as does a caret at the end.");
}

// Counted by the compiler: a row left over would hold no rule.
const auto Table = std::to_array<NameRule>({
    // Refused: the game would never send the name, lose it, crash on it, the
    // line would break, or the server drops the player.
    {"backslash", Dialect::Q3, TextKind::Name, Weight::Refuse,
     [](const NameFacts& f) { return NeverSentFor(f, '\\', "a \\"); }},
    {"semicolon", Dialect::Q3, TextKind::Name, Weight::Refuse,
     [](const NameFacts& f) { return NeverSentFor(f, ';', "a ;"); }},
    {"double-quote", Dialect::Q3, TextKind::Name, Weight::Refuse,
     [](const NameFacts& f)
     {
       return When(f.text.find('"') != std::string_view::npos,
                   "A config line cannot hold a \", and the game never sends a name with one",
                   "A config file has no escape for \" (0x22); the engine also leaves a userinfo "
                   "value holding one out of what it sends.");
     }},
    {"line-break", Dialect::Q3, TextKind::Name, Weight::Refuse,
     [](const NameFacts& f)
     {
       // The three bytes ControlBytes leaves out, so no byte is reported by both rules.
       const std::string breaks =
           BytesWhere(f.text, [](unsigned char b) { return b == '\r' || b == '\n' || b == 0; });
       return When(!breaks.empty(),
                   "A config line cannot hold a line break or a zero byte: the game would read "
                   "the rest as another command",
                   "The engine ends a command at 0x0D and 0x0A and the file at 0x00 (here " +
                       HexList(breaks) + ").");
     }},
    {"control-byte", Dialect::Q3, TextKind::Name, Weight::Refuse, ControlByte},
    {"cut-character", Dialect::Q3, TextKind::Name, Weight::Refuse, CutCharacter},
    {"setting-buffer", Dialect::Q3, TextKind::Name, Weight::Refuse, SettingBuffer},
    {"userinfo-limit", Dialect::Q3, TextKind::Name, Weight::Refuse, UserinfoLimit},
    {"server-drops", Dialect::Q3, TextKind::Name, Weight::Refuse, ServerDrops},
    {"profile-size", Dialect::Sam, TextKind::Name, Weight::Refuse,
     [](const NameFacts& f)
     {
       // The 255 in the sentence is ProfileNameLimit - 1 written by hand: a name of 255 bytes
       // passes and one of 256 is refused, and a change of the constant must change the text too.
       return When(f.text.size() >= ProfileNameLimit,
                   "A profile holds a name of at most 255 bytes; this one has " +
                       std::to_string(f.text.size()),
                   "A profile keeps the name's length in front of it; one of " +
                       Bytes(ProfileNameLimit) + " or more is not read back.");
     }},

    // Warnings: the name is sent, but others see something else.
    {"control-byte-kept", Dialect::Q3, TextKind::Name, Weight::Warn, ControlByteKept},
    {"foreign-bytes", Dialect::Q3, TextKind::Name, Weight::Warn, ForeignBytes},
    {"wire", Dialect::Q3, TextKind::Name, Weight::Warn, Wire},
    {"empty", Dialect::Q3, TextKind::Name, Weight::Warn, Empty},
    {"leading-spaces", Dialect::Q3, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       return When(f.cleaned.leadingSpaces > 0, "The server drops the spaces at the start",
                   ServerDetail(f, "The server's cleaning drops spaces until it keeps a "
                                   "character (" +
                                       std::to_string(f.cleaned.leadingSpaces) + " here)."));
     }},
    {"space-run", Dialect::Q3, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       // By the rule in the detail, a run of five spaces keeps three and adds two to the count.
       return When(f.cleaned.extraSpaces > 0, "The server keeps at most 3 spaces in a row",
                   ServerDetail(f, "It drops the spaces after the third of a run, colour codes "
                                   "between them not counted (" +
                                       std::to_string(f.cleaned.extraSpaces) + " here)."));
     }},
    {"black-code", Dialect::Q3, TextKind::Name, Weight::Warn, BlackCodes},
    {"colours-removed", Dialect::Q3, TextKind::Name, Weight::Warn, ColoursRemoved},
    {"trailing-caret", Dialect::Q3, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       return When(f.cleaned.trailingCaret, "The server drops the caret at the end",
                   ServerDetail(f, "A caret that is the last byte begins no colour code."));
     }},
    {"server-limit", Dialect::Q3, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       // With one byte of room left, a code of two bytes is left out whole, so the kept name can
       // be a byte shorter than the limit.
       return When(f.cleaned.cut,
                   "Others will see only the first " + Bytes(f.game.server.limit) +
                       ", colour codes included",
                   ServerDetail(f, "The server cuts the name there; it keeps a code only when "
                                   "both its bytes fit."));
     }},
    {"nothing-visible", Dialect::Q3, TextKind::Name, Weight::Warn, NothingVisible},
    {"connect-path", Dialect::Q3, TextKind::Name, Weight::Warn, ConnectPath},
    {"long-setting", Dialect::Q3, TextKind::Name, Weight::Warn, LongSetting},
    {"name-field", Dialect::Q3, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       // Zero means the game's row gives no field size, so the rule is silent. The typed bytes are
       // compared, codes and all, and a name of exactly field bytes passes.
       const std::size_t field = f.game.nameField;
       return When(field != 0 && f.text.size() > field,
                   "The game's own name field takes " + Bytes(field) +
                       ", colour codes included; this name has " + std::to_string(f.text.size()),
                   "Typing in the game's name field stops at " + Bytes(field) +
                       "; a longer name comes only from a config or the console.");
     }},
    {"zero-byte", Dialect::Sam, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       return When(f.text.find('\0') != std::string_view::npos,
                   "The game ends the name at the zero byte: others see " +
                       VisibleText(SamStoredName(f.text)),
                   "The game reads a name up to its first byte 0x00.");
     }},
    {"menus", Dialect::Sam, TextKind::Name, Weight::Warn, MenusShowOtherText},
    {"visible-field", Dialect::Sam, TextKind::Name, Weight::Warn,
     [](const NameFacts& f)
     {
       // Measured on the undecorated text, unlike the name-field rule, which counts raw bytes. The
       // detail spells out 25 while the sentence takes nameField, so the two must be kept in step.
       const std::size_t field = f.game.nameField;
       return When(field != 0 && f.undecorated.size() > field,
                   "The game's own name field takes " + std::to_string(field) +
                       " visible characters; this name shows " +
                       std::to_string(f.undecorated.size()),
                   "The field refuses a key once the name shows more than 25 characters, "
                   "markup not counted.");
     }},
    {"chat-limit", Dialect::Sam, TextKind::TalkText, Weight::Warn,
     [](const NameFacts& f)
     {
       // Exactly 256 bytes still pass, the same boundary as in CheckTalkText, which leaves shown
       // empty beyond it.
       return When(f.text.size() > ChatTextLimit,
                   "A chat text of more than " + Bytes(ChatTextLimit) +
                       " is never sent; this one has " + std::to_string(f.text.size()),
                   "A client that is not the server sends no chat message longer than that.");
     }},
});

} // namespace

// The span points into Table, which lives as long as the program, so callers may keep it.
// FindingsOf walks it in order, so a new refusing row belongs above the first warning to keep
// refusals first in a report.
std::span<const NameRule> NameRules()
{
  return Table;
}

} // namespace velnor

// The examples of how the seven engines of the family read a config line, each
// engine's value from its own parsing code, and the writer putting a new name
// in place of the value each engine applies.

#include "gamefiles/ConfigEdit.h"
#include "gamefiles/ConfigScript.h"
#include "gamefiles/IoError.h"
#include "tests/gamefiles/Support.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace velnor
{
namespace
{

using Value = std::optional<std::string>;
// An engaged empty string is a different outcome: example 12, a lone "seta name", expects None
// because nothing is set, while example 13, with two quotes, expects "" because the name is set to
// nothing.
const Value None; // the name keeps its earlier value: at start, the default

// The columns of the table, in its order.
constexpr std::array<Engine, 7> Columns = {Engine::Quake3,   Engine::Wolfenstein,
                                           Engine::EnemyTerritory, Engine::IoQuake3,
                                           Engine::IoWolfenstein, Engine::EtLegacy,
                                           Engine::OpenArena};

struct Row
{
  // Besides labelling failures, the number picks out example 23 in
  // EachExampleIsWrittenBackWithOnlyTheValueChanged, so renumbering the rows means changing that
  // test too.
  int number;
  std::string bytes;
  // Entry i belongs to Columns[i], and only the position ties them together. The filter can
  // shorten a value to "" without making it None, as example 38 expects for Wolfenstein and
  // IoWolfenstein.
  std::array<Value, 7> name; // as the engine registers it, after its foreign-character filter
};

std::string Times(std::size_t count, char c)
{
  // The parentheses matter: braces would select the initializer-list constructor, which takes both
  // arguments as characters instead of a count and a character.
  return std::string(count, c);
}

std::array<Value, 7> All(const Value& value)
{
  // There must be as many copies as the array has entries. std::array accepts fewer and fills the
  // rest with empty optionals, which would read as None.
  return {value, value, value, value, value, value, value};
}

// Q3, RTCW and ET one way, the modern engines another.
std::array<Value, 7> ClassicModern(const Value& classic, const Value& modern)
{
  // Follows the order of Columns. Example 19 shows the split: to a modern engine the // hides the
  // whole line, so the result is None, while for a classic one the semicolon ends the commented
  // command and the "seta" after it still sets P.
  return {classic, classic, classic, modern, modern, modern, modern};
}

// Built on the first call and kept until the program ends, so callers can hold references to its
// rows.
const std::vector<Row>& Examples()
{
  // The two lengths stand on either side of a limit: 254 bytes are read whole by all the engines
  // (example 47), while one byte more leaves Wolfenstein and ET with "" and the others with all
  // 255 (example 48).
  static const std::string a254 = Times(254, 'A');
  static const std::string a255 = Times(255, 'A');
  // Literals such as "a\x1A" "b" are split because a hex escape swallows every hex digit after it,
  // and b is one. Example 32 adds its zero byte through std::string(1, '\0'), as a plain literal
  // turned into a string would end there. In example 50 the 11 bytes of seta name and the opening
  // quote plus the 1012 letters kept make 1023, so the expected value is what is left of a command
  // cut at that length.
  static const std::vector<Row> rows = {
    {1, "seta name \"Player\"\n", All("Player")},
    {2, "seta name Player\n", All("Player")},
    {3, "set name \"Player\"\nsetu name \"Player\"\nsets name \"Player\"\n", All("Player")},
    {4, "SETA NAME \"Player\"\n", All("Player")},
    {5, "seta name \"a\" \"b\"\n", {None, None, "a b", "a b", "a b", "a b", "a b"}},
    {6, "seta name a b\n", {None, None, "a b", "a b", "a b", "a b", "a b"}},
    {7, "set name a b\n", All("a b")},
    {8, "seta name \"a\" \"b\" \"c\"\n", {None, None, None, "a b c", "a b c", "a b c", "a b c"}},
    {9, "seta name \"x\" unsafe\n", {None, None, "x", "x unsafe", "x unsafe", "x", "x unsafe"}},
    // At start the setting does not exist yet, so its bare name sets nothing.
    {10, "name \"Player\"\n", All(None)},
    {11, "name a b\n", All(None)},
    {12, "seta name\n", All(None)},
    {13, "seta name \"\"\n", All("")},
    {14, "seta name \"a;b\"\n", All("a;b")},
    {15, "seta name a;b\n", All("a")},
    {16, "seta name a//b\n", All("a")},
    {17, "seta name http://x\n",
     {"http:", "http:", "http://x", "http:", "http:", "http://x", "http:"}},
    {18, "seta name \"a\" // c ; seta name \"b\"\n", ClassicModern("b", "a")},
    {19, "// x; seta name \"P\"\n", ClassicModern("P", None)},
    {20, "seta name /*c*/ \"P\"\n", ClassicModern("P", None)},
    {21, "seta name a/*b*/c\n", {None, None, "a c", "a", "a", "a", "a"}},
    {22, "/* seta name \"A\"\nseta name \"B\" */ seta name \"C\"\n", ClassicModern(None, "C")},
    // ET: Legacy runs the start files in one run: the comment left open also
    // takes in the commands queued behind the config.
    {23, "/* \"*/ seta name \"P\"\nseta name \"Q\"\n",
     {"Q", "Q", "Q", "P seta name Q", "P seta name Q",
      "P seta name Q exec autoexec.cfg set com_crashed 0", "P seta name Q"}},
    {24, "seta name \"a\nb\"\n", All("a")},
    {25, "seta name \"a\rb\"\n", All("a")},
    {26, "seta name \"a\n", All("a")},
    {27, "seta name a\tb\n", {None, None, "a b", "a b", "a b", "a b", "a b"}},
    {28, "seta name \"a\tb\"\n", All("a\tb")},
    {29, "seta name \"a\"b\n", {None, None, "a b", "a b", "a b", "a b", "a b"}},
    {30, "seta name a\"b c\"\n", {None, None, "a b c", "a b c", "a b c", "a b c", "a b c"}},
    {31, "seta name \"a\x5C\"b\"\n", ClassicModern(None, "a\x5C b ")},
    {32, "seta name \"a" + std::string(1, '\0') + "b\"\nseta name \"c\"\n", All("a")},
    {33, "seta name \"a\x1A" "b\"\n", All("a\x1A" "b")},
    {34, "seta name a\x1A" "b\n", {None, None, "a b", "a b", "a b", "a b", "a b"}},
    {35, "seta name \"\xC3\xA9t\xC3\xA9\"\n",
     {"\xC3\xA9t\xC3\xA9", "t", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "t",
      "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}},
    {36, "seta name \xC3\xA9t\xC3\xA9\n", {"t", "t", "t", "t", "t", "t\xC3\xA9", "t"}},
    {37, "seta name \"\xC3\xA0" "b\"\n",
     {"\xC3\xA0" "b", "b", "\xC3" "b", "\xC3\xA0" "b", "b", "\xC3" "b", "\xC3\xA0" "b"}},
    {38, "seta name \"\xFF\x80\xA0\xA1\"\n",
     {"\xFF\x80\xA0\xA1", "", "\xA1", "\xFF\x80\xA0\xA1", "", "\xA1", "\xFF\x80\xA0\xA1"}},
    {39, "seta name a\xC3 b\n", {None, None, "a b", "a b", "a b", "a\xC3 b", "a b"}},
    {40, "\xEF\xBB\xBFseta name \"bom\"\n", All("bom")},
    {41, "seta name \"x\"\r\n", All("x")},
    {42, "seta \"name\" \"q\"\n", All("q")},
    {43, "seta name \"^1Red%s\"\n", All("^1Red%s")},
    {44, "seta name \"a\"; unset name\n", ClassicModern("a", None)},
    {45, "seta name \"a\"\nseta name \"b\"\nreset name\n", All("a")},
    {46, "set name \"\" \"\"\n", All(" ")},
    {47, "seta name \"" + a254 + "\"\n", All(a254)},
    {48, "seta name \"" + a255 + "\"\n", {a255, "", "", a255, a255, a255, a255}},
    {49, "set name \"" + Times(200, 'A') + "\" \"" + Times(100, 'B') + "\"\n",
     {Times(200, 'A') + " " + Times(100, 'B'), Times(200, 'A') + " ", Times(200, 'A') + " ",
      Times(200, 'A') + " " + Times(100, 'B'), Times(200, 'A') + " " + Times(100, 'B'),
      Times(200, 'A') + " " + Times(100, 'B'), Times(200, 'A') + " " + Times(100, 'B')}},
    {50, "seta name \"" + Times(1100, 'A') + "\"\n",
     {Times(1012, 'A'), "", "", Times(1012, 'A'), Times(1012, 'A'), Times(1012, 'A'),
      Times(1012, 'A')}},
  };
  return rows;
}

// One loop body checks every pair of example and engine, so a failure can be placed only if the
// message carries both.
std::string Trace(const Row& row, Engine engine)
{
  return "example " + std::to_string(row.number) + ", " + std::string(RulesOf(engine).title);
}

TEST(ConfigScript, EachEngineReadsTheExamplesAsItsOwnCodeDoes)
{
  for (const Row& row : Examples())
  {
    for (std::size_t column = 0; column < Columns.size(); ++column)
    {
      SCOPED_TRACE(Trace(row, Columns[column]));
      const EngineRules& rules = RulesOf(Columns[column]);
      // No run mode is passed, and the default treats the bytes as a file run at start. Example 10
      // expects None on that ground: with ConfigRun::Later a bare name line does set the name.
      const ConfigName read = ReadConfigScript(rules, row.bytes);
      // The value may be dereferenced only when there is one, so an unset name goes past the
      // filter and stays None.
      const Value registered =
        read.value ? Value(WithoutForeignBytes(rules, *read.value)) : None;
      EXPECT_EQ(registered, row.name[column]);
    }
  }
}

// Written back with a new name, a file changes only in the value's bytes (and
// its line ends), and the engine then takes the new name from it.
TEST(ConfigScript, EachExampleIsWrittenBackWithOnlyTheValueChanged)
{
  for (const Row& row : Examples())
  {
    for (const Engine engine : Columns)
    {
      SCOPED_TRACE(Trace(row, engine));
      const EngineRules& rules = RulesOf(engine);
      const ConfigName read = ReadConfigScript(rules, row.bytes);
      // With no earlier setting there is no value to replace. The line the writer adds to such a
      // file is covered by TheWriterChangesTheValueAndNothingElse.
      if (!read.lastSet)
      {
        continue;
      }
      // For this pair the table expects a name that runs on into the next line and the queued
      // commands, so a name of exactly "New" cannot be read back and the writer has to throw
      // instead of returning text.
      if (engine == Engine::EtLegacy && row.number == 23)
      {
        // The open comment takes in whatever is written after it.
        EXPECT_EQ(test::CatchIoError([&] { ConfigWithName(rules, row.bytes, read.lastSet, "New", "f"); })
                    .kind(),
                  IoError::Kind::NotApplied);
        continue;
      }
      const std::string written = ConfigWithName(rules, row.bytes, read.lastSet, "New", "f");
      const ConfigName again = ReadConfigScript(rules, written);
      // ASSERT rather than EXPECT, because again.lastSet is dereferenced below and leaving the
      // test here keeps that from happening when the new name was not read back.
      ASSERT_EQ(again.value, "New");
      const NameSetting& was = *read.lastSet;
      // The writer either replaces the value where it stands or adds a line at the end. A name now
      // found on another line than before means a line was added, even if the old setting could
      // have been changed in place.
      if (was.inPlace && again.lastSet->line == was.line)
      {
        const NameSetting& now = *again.lastSet;
        EXPECT_EQ(written.substr(now.valueBegin, now.valueEnd - now.valueBegin), "\"New\"");
        // The offsets are half-open and take in the quotes. In example 1 the old value spans bytes
        // 10 to 18, so the first 10 bytes, the new quoted name and the final line end make up the
        // whole result.
        EXPECT_EQ(written,
                  row.bytes.substr(0, was.valueBegin) + "\"New\"" + row.bytes.substr(was.valueEnd));
      }
      else
      {
        const std::string end(AddedLineEnd(row.bytes));
        // A last line without an end gets one first, or the added command would run into it. The
        // test for an empty file comes first because back() on an empty string is undefined.
        const bool ended = row.bytes.empty() || row.bytes.back() == '\n';
        EXPECT_EQ(written, row.bytes + (ended ? "" : end) + "seta name \"New\"" + end);
      }
    }
  }
}

TEST(ConfigScript, TheWriterChangesTheValueAndNothingElse)
{
  struct Case
  {
    const char* name;
    Engine engine;
    std::string bytes;
    std::string written; // with the name "^2New"
  };
  // The cases also fix how the end of an added line is picked: it copies the last line end in the
  // file, so "a\r\nb\nc\r\n" gets CR LF and an unended last line after an LF line gets LF. A file
  // with no line end at all, even an empty one, gets CR LF.
  const Case cases[] = {
      {"unquoted value", Engine::Quake3, "seta name Old\n", "seta name \"^2New\"\n"},
      {"blanks and tabs", Engine::Quake3, "  seta\t name   \"Old\"  \n",
       "  seta\t name   \"^2New\"  \n"},
      {"command word and case kept", Engine::Quake3, "SET Name \"Old\"\r\n",
       "SET Name \"^2New\"\r\n"},
      {"trailing comment kept", Engine::Quake3, "seta name \"^3Reaper\"   // Player name\n",
       "seta name \"^2New\"   // Player name\n"},
      {"other commands of the line kept", Engine::Quake3, "bind x y; seta name \"Old\"; set a 1\n",
       "bind x y; seta name \"^2New\"; set a 1\n"},
      {"the later of two name lines", Engine::Quake3,
       "seta name \"One\"\nbind x y\nseta name \"Two\"\n",
       "seta name \"One\"\nbind x y\nseta name \"^2New\"\n"},
      {"name_color untouched", Engine::Quake3,
       "seta name_color \"3\"\nseta name \"Old\"\nseta namex 1\n",
       "seta name_color \"3\"\nseta name \"^2New\"\nseta namex 1\n"},
      {"mixed line ends each kept", Engine::Quake3, "a\r\nseta name \"Old\"\nb\r\nc",
       "a\r\nseta name \"^2New\"\nb\r\nc"},
      {"no name setting: a line at the end, with the last line's end", Engine::Quake3,
       "seta name_color \"3\"\nbind x y", "seta name_color \"3\"\nbind x y\nseta name \"^2New\"\n"},
      {"CR LF file: the added line ends in CR LF", Engine::Quake3, "bind x y\r\n",
       "bind x y\r\nseta name \"^2New\"\r\n"},
      {"mixed: the last line's end", Engine::Quake3, "a\r\nb\nc\r\n",
       "a\r\nb\nc\r\nseta name \"^2New\"\r\n"},
      {"bare name ignored at start: a line at the end", Engine::Quake3, "name \"Old\"\n",
       "name \"Old\"\nseta name \"^2New\"\n"},
      {"one line without an end", Engine::Quake3, "bind x y",
       "bind x y\r\nseta name \"^2New\"\r\n"},
      {"empty file", Engine::Quake3, "", "seta name \"^2New\"\r\n"},
      {"ET keeps unsafe", Engine::EnemyTerritory, "seta name \"x\" unsafe\n",
       "seta name \"^2New\" unsafe\n"},
      {"several arguments become one", Engine::IoQuake3, "seta name a \"b\" c // x\n",
       "seta name \"^2New\" // x\n"},
      {"lone CR stays", Engine::Quake3, "bind a b\rbind c d\nseta name x\r\n",
       "bind a b\rbind c d\nseta name \"^2New\"\r\n"},
      {"1A at a line start and all after it carried through", Engine::Quake3,
       "seta name \"Old\"\n\x1A"
       "rest\nmore\r\nlast",
       "seta name \"^2New\"\n\x1A"
       "rest\nmore\r\nlast"},
      {"a name after 1A is the one the engine applies", Engine::Quake3,
       "seta name \"One\"\n\x1A"
       "seta name \"Two\"\n",
       "seta name \"One\"\n\x1A"
       "seta name \"^2New\"\n"},
      {"reset after the last set: a line at the end", Engine::Quake3,
       "seta name a\nseta name b\nreset name\n",
       "seta name a\nseta name b\nreset name\nseta name \"^2New\"\n"},
      {"over-long line: a line at the end", Engine::Quake3,
       "seta name \"" + Times(1100, 'A') + "\"",
       "seta name \"" + Times(1100, 'A') + "\"\r\nseta name \"^2New\"\r\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const EngineRules& rules = RulesOf(c.engine);
    // lastSet carries byte offsets, so it has to come from the very bytes handed to
    // ConfigWithName, read under the same engine's rules.
    const ConfigName read = ReadConfigScript(rules, c.bytes);
    EXPECT_EQ(ConfigWithName(rules, c.bytes, read.lastSet, "^2New", "f"), c.written);
  }
}

TEST(ConfigScript, AnEmptyNameIsWrittenAsTwoQuotesAndReadsBackEmpty)
{
  const EngineRules& rules = RulesOf(Engine::Quake3);
  const std::string bytes = "seta name \"Old\"\n";
  const std::string written = ConfigWithName(rules, bytes, ReadConfigScript(rules, bytes).lastSet, "", "f");
  EXPECT_EQ(written, "seta name \"\"\n");
  // Equal only if a value is present and empty. Without the quotes the line would be a lone "seta
  // name", which sets nothing.
  EXPECT_EQ(ReadConfigScript(rules, written).value, "");
}

TEST(ConfigScript, AFileThatEndsInAnOpenCommentTakesNoName)
{
  const EngineRules& rules = RulesOf(Engine::IoQuake3);
  // Both ways of writing are closed. Put in place, the 1020 letters with seta name, the blanks and
  // two quotes make a command of 1032 bytes, more than the 1023 that example 50 leaves of one; a
  // line added at the end would stand inside the open comment.
  const std::string bytes = "seta name \"Old\"\nseta name \"" + Times(1100, 'A') + "\"\n/* open\n";
  const ConfigName read = ReadConfigScript(rules, bytes);
  const IoError error =
    test::CatchIoError([&] { ConfigWithName(rules, bytes, read.lastSet, Times(1020, 'B'), "f.cfg"); });
  EXPECT_EQ(error.kind(), IoError::Kind::NotApplied);
  // ConfigWithName works on bytes alone; the last argument is the file name it puts into the
  // error.
  EXPECT_EQ(error.path(), "f.cfg");
}

TEST(ConfigScript, WhereANameSettingStands)
{
  const std::string bytes = "bind x y\n\n  set a 1; seta name \"Old\" // c\n";
  const ConfigName read = ReadConfigScript(RulesOf(Engine::Quake3), bytes, "dir/q3config.cfg");
  ASSERT_TRUE(read.lastSet);
  EXPECT_EQ(read.lastSet->line, 3u);
  EXPECT_EQ(read.lastSet->file, "q3config.cfg");
  EXPECT_EQ(read.lastSet->path, "dir/q3config.cfg");
  // The span is bytes 31 to 36: 10 for the first two lines, 21 up to the opening quote, then five
  // for the value with its quotes.
  EXPECT_EQ(bytes.substr(read.lastSet->valueBegin, read.lastSet->valueEnd - read.lastSet->valueBegin),
            "\"Old\"");
  EXPECT_TRUE(read.lastSet->inPlace);
}

TEST(ConfigScript, ALargerFileThanTheCommandBufferIsSkippedWhole)
{
  struct Case
  {
    Engine engine;
    // Inclusive. For Quake3 it comes to 16365: the 18 bytes taken off are the 17 of "exec
    // autoexec.cfg" and its line end.
    std::size_t largest; // bytes of a config that still runs
  };
  // The classic engines queue "exec autoexec.cfg" behind the config at start;
  // the modern ones that run it on its own queue nothing.
  const Case cases[] = {{Engine::Quake3, 16384 - 1 - 18},
                        {Engine::IoQuake3, 131072 - 1},
                        {Engine::EnemyTerritory, 131072 - 1 - 36}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(RulesOf(c.engine).title);
    for (const std::size_t size : {c.largest, c.largest + 1})
    {
      const std::string line = "seta name x\n";
      // Padding with empty lines changes the size and nothing else: for Quake3, 12 bytes of
      // setting and 16353 line ends.
      const std::string bytes = line + Times(size - line.size(), '\n');
      const ConfigName read = ReadConfigScript(RulesOf(c.engine), bytes, "big.cfg");
      // The setting is the first line, so a file that was merely cut off at the limit would still
      // give a name. One byte too many must lose it and leave one note.
      EXPECT_EQ(read.value.has_value(), size == c.largest);
      EXPECT_EQ(read.notes.size(), size == c.largest ? 0u : 1u);
    }
  }
}

TEST(ConfigScript, AZeroByteEndsTheFileWithANoteThatNamesItsLine)
{
  const EngineRules& rules = RulesOf(Engine::IoQuake3);
  // The explicit length carries the text past the zero byte at offset 17 and into the seta line;
  // without it the string would end at that byte.
  const std::string bytes = std::string("bind x y\nbind a b\0\nseta name \"Old\"\n", 33);
  const ConfigName read = ReadConfigScript(rules, bytes, "dir/q3config.cfg");
  EXPECT_FALSE(read.value);
  ASSERT_EQ(read.notes.size(), 1u);
  EXPECT_EQ(read.notes[0], "q3config.cfg holds a zero byte on line 2: the engine reads nothing of "
                           "the file from there on");
  // Nothing was read as a setting, so the writer could only add a line at the end, behind the zero
  // byte, where the engine no longer reads. The error repeats the reason given in the note.
  const IoError error = test::CatchIoError(
      [&] { ConfigWithName(rules, bytes, read.lastSet, "New", "q3config.cfg"); });
  EXPECT_EQ(error.kind(), IoError::Kind::NotApplied);
  EXPECT_NE(std::string(error.what()).find("holds a zero byte on line 2"), std::string::npos)
      << error.what();
}

TEST(ConfigScript, AFileRunLaterTakesABareNameLine)
{
  // A team's names file, run by exec once the game is up: the setting exists.
  const std::string bytes = "// Borg\nName \"^x2CBorg\"\nbind b \"exec names/teams/next\"\n";
  const EngineRules& rules = RulesOf(Engine::Quake3);
  EXPECT_FALSE(ReadConfigScript(rules, bytes).value);
  const ConfigName later = ReadConfigScript(rules, bytes, "borg.cfg", ConfigRun::Later);
  EXPECT_EQ(later.value, "^x2CBorg");
  ASSERT_TRUE(later.lastSet);
  EXPECT_EQ(later.lastSet->line, 2u);
  // The writer needs the same run mode as the read. Treated as a start file, the bare line would
  // set nothing and a seta line would be added at the end instead.
  EXPECT_EQ(ConfigWithName(rules, bytes, later.lastSet, "^1New", "borg.cfg", ConfigRun::Later),
            "// Borg\nName \"^1New\"\nbind b \"exec names/teams/next\"\n");
  // Nothing set: the name the game has stays.
  EXPECT_FALSE(ReadConfigScript(rules, "bind x y\n", "x.cfg", ConfigRun::Later).value);
}

TEST(ConfigScript, ACommentLeftOpenIsNotedWhereItOpens)
{
  const EngineRules& rules = RulesOf(Engine::IoQuake3);
  const ConfigName read =
      ReadConfigScript(rules, "seta name \"a\"\nbind x y /* open\nseta name b\n", "f.cfg");
  EXPECT_EQ(read.value, "a");
  ASSERT_TRUE(read.openComment);
  EXPECT_EQ(read.openComment->line, 2u);
  EXPECT_EQ(read.notes,
            std::vector<std::string>{"f.cfg (line 2) opens a comment /* that is never "
                                     "closed: the engine skips everything it runs after it"});
  // The classic engines see comments only within a command.
  EXPECT_FALSE(ReadConfigScript(RulesOf(Engine::Quake3), "/* open\n", "f.cfg").openComment);
}

TEST(ConfigScript, OutcomesSayWhatOneEngineMakesOfTheName)
{
  const EngineRules& rules = RulesOf(Engine::IoQuake3);
  EXPECT_EQ(OutcomeText(ReadConfigScript(rules, "bind x y\n")), "keeps the default name");
  EXPECT_EQ(OutcomeText(ReadConfigScript(rules, "\nseta name a b\n")), "takes \"a b\" from line 2");
  EXPECT_EQ(OutcomeText(ReadConfigScript(rules, "seta name a\nunset name\n")),
            "goes back to the default name at line 2");
  // A reset goes back to the value of the first seta, here "a", and not to the game's default as
  // unset does.
  EXPECT_EQ(OutcomeText(ReadConfigScript(rules, "seta name a\nseta name b\nreset name\n")),
            "resets it to \"a\" at line 3");
}

} // namespace
} // namespace velnor

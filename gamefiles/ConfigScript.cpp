#include "gamefiles/ConfigScript.h"

#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "markup/Text.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace velnor
{

namespace
{

// The longest command the engine runs; a longer one is cut, the byte after the
// cut thrown away and the rest run as further commands.
constexpr std::size_t CommandLimit = 1023;

// Files a chain runs at most, so that files that run each other many times
// over stay a bounded read.
constexpr std::size_t MaxFileRuns = 256;

constexpr int Synthetic = -1;

// Bytes up to 0x20 are blanks, and on the signed-char builds every player runs,
// so is every byte of 0x80 and above.
bool IsBlank(char c)
{
  return c != '\0' && static_cast<signed char>(c) <= ' ';
}

std::string Quoted(std::string_view text)
{
  return "\"" + std::string(text) + "\"";
}

// One file the run has read, kept whole; the engine sees it up to its first zero byte.
struct Source
{
  std::string path;
  std::string file;
  std::string bytes;
  std::vector<std::size_t> lineStarts;

  std::string_view Text() const
  {
    return std::string_view(bytes).substr(0, std::min(bytes.size(), bytes.find('\0')));
  }

  std::size_t LineOf(std::size_t offset) const
  {
    return static_cast<std::size_t>(
      std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
  }
};

std::unique_ptr<Source> MakeSource(std::string path, std::string file, std::string bytes)
{
  auto source = std::make_unique<Source>();
  source->path = std::move(path);
  source->file = std::move(file);
  source->bytes = std::move(bytes);
  source->lineStarts.push_back(0);
  for (std::size_t at = source->bytes.find('\n'); at != std::string::npos;
       at = source->bytes.find('\n', at + 1))
  {
    source->lineStarts.push_back(at + 1);
  }
  return source;
}

// One run of a file: a file run twice is two of them.
struct Instance
{
  int source;
  int depth;
  int parent;
};

// A stretch of the command buffer that comes from one place: bytes of a file
// (from offset on) or text the engine adds (Synthetic).
struct Segment
{
  std::size_t at;
  int source;
  std::size_t offset;
  int instance;
};

struct Where
{
  int source;
  std::size_t offset;
  int instance;
};

// An argument of a command: its bytes, and the bytes it was read from
// (with its quotes), both as positions in the command buffer.
struct Token
{
  std::size_t begin;
  std::size_t end;
  std::size_t rawBegin;
  std::size_t rawEnd;
};

// Opens a file that exec names and reads at most count bytes of it; nothing
// when it does not exist. Raises IoError for a file that cannot be read.
using FileOpener =
    std::function<std::optional<std::string>(const std::string& path, std::size_t count)>;

class Runner
{
public:
  Runner(const EngineRules& rules, ConfigRun run) : m_rules(rules)
  {
    m_instances.push_back({Synthetic, -1, -1});
    // A file run later finds the setting made, with a value it cannot know.
    m_exists = run == ConfigRun::Later;
  }

  // Follow exec below gameFolder, reading files with open.
  void FollowExec(std::string gameFolder, FileOpener open)
  {
    m_gameFolder = std::move(gameFolder);
    m_open = std::move(open);
  }

  void RunStart(const std::string& path, std::string bytes)
  {
    const std::string file = Utf8FromPath(PathFromUtf8(path).filename());
    m_mainPath = path;
    const int source = AddSource(MakeSource(path, file, std::move(bytes)));
    if (m_rules.startFilesInOneRun)
    {
      Insert(m_rules.startQueue, Synthetic, 0, 0);
    }
    InsertFile(source, 0, 0, file);
    if (!m_rules.startFilesInOneRun)
    {
      Execute();
      Insert(m_rules.startQueue, Synthetic, 0, 0);
    }
    Execute();
  }

  ConfigName Result() &&
  {
    const bool changed = m_result.decidedBy.has_value();
    m_result.value = changed && m_exists ? std::optional<std::string>(m_value) : std::nullopt;
    return std::move(m_result);
  }

private:
  int AddSource(std::unique_ptr<Source> source)
  {
    m_sources.push_back(std::move(source));
    return static_cast<int>(m_sources.size() - 1);
  }

  std::string TooLarge(const std::string& file) const
  {
    return file + " is larger than the engine's command buffer (" +
           std::to_string(m_rules.commandBuffer) +
           " bytes, less what is queued): the engine skips it whole";
  }

  // Inserts the text of a file as the engine runs it, with a note when the
  // engine skips it or reads only part of it.
  void InsertFile(int source, int parent, int depth, const std::string& name)
  {
    const Source& read = *m_sources[static_cast<std::size_t>(source)];
    if (!Insert(read.Text(), source, parent, depth, true))
    {
      m_result.notes.push_back(TooLarge(name));
      return;
    }
    const std::size_t zero = read.bytes.find('\0');
    if (zero != std::string::npos && m_zeroNoted.insert(source).second)
    {
      m_result.notes.push_back(name + " holds a zero byte on line " +
                               std::to_string(read.LineOf(zero)) +
                               ": the engine reads nothing of the file from there on");
    }
  }

  // Puts text in front of what is queued, as the engine inserts a file it
  // runs; a file's text gets a line end after it. False, inserting nothing,
  // when it does not fit in the buffer.
  bool Insert(std::string_view text, int source, int parent, int depth, bool isFile = false)
  {
    const std::size_t added = text.size() + (isFile ? 1 : 0);
    const std::size_t queued = m_buffer.size() - m_position;
    if (isFile && added + queued > m_rules.commandBuffer)
    {
      return false;
    }
    int instance = parent;
    if (isFile)
    {
      m_instances.push_back({source, depth, parent});
      instance = static_cast<int>(m_instances.size() - 1);
    }
    std::vector<Segment> segments;
    segments.push_back({0, source, 0, instance});
    if (isFile)
    {
      segments.push_back({text.size(), Synthetic, 0, instance});
    }
    for (std::size_t i = 0; i < m_segments.size(); ++i)
    {
      const std::size_t end = i + 1 < m_segments.size() ? m_segments[i + 1].at : m_buffer.size();
      if (end <= m_position)
      {
        continue;
      }
      const Segment& old = m_segments[i];
      const std::size_t skipped = m_position > old.at ? m_position - old.at : 0;
      segments.push_back(
        {old.at + skipped - m_position + added, old.source, old.offset + skipped, old.instance});
    }
    std::string buffer(text);
    if (isFile)
    {
      buffer += '\n';
    }
    buffer.append(m_buffer, m_position);
    m_buffer = std::move(buffer);
    m_segments = std::move(segments);
    m_position = 0;
    return true;
  }

  Where At(std::size_t index) const
  {
    const auto after = std::upper_bound(m_segments.begin(), m_segments.end(), index,
                                        [](std::size_t i, const Segment& s) { return i < s.at; });
    const Segment& segment = *(after - 1);
    return {segment.source, segment.offset + (index - segment.at), segment.instance};
  }

  void Execute()
  {
    m_inLineComment = false;
    m_inBlockComment = false;
    while (m_position < m_buffer.size())
    {
      const std::size_t start = m_position;
      const std::size_t length = NextCommand();
      ExecuteCommand(start, start + length);
    }
    if (m_inBlockComment && m_commentOpen.source != Synthetic && !m_result.openComment)
    {
      const Source& source = *m_sources[static_cast<std::size_t>(m_commentOpen.source)];
      const std::size_t line = source.LineOf(m_commentOpen.offset);
      m_result.openComment = OpenComment{source.path, source.file, line};
      m_result.notes.push_back(source.file + " (line " + std::to_string(line) +
                               ") opens a comment /* that is never closed: the engine skips "
                               "everything it runs after it");
    }
  }

  // Finds where the command at m_position ends, moves m_position past it and
  // its end byte, and returns its length.
  std::size_t NextCommand()
  {
    const char* text = m_buffer.data() + m_position;
    const std::size_t size = m_buffer.size() - m_position;
    int quotes = 0;
    std::size_t i = 0;
    for (; i < size; ++i)
    {
      const char c = text[i];
      if (c == '"')
      {
        ++quotes;
      }
      const bool even = quotes % 2 == 0;
      if (!m_rules.commentsSplit)
      {
        if ((even && c == ';') || c == '\n' || c == '\r')
        {
          break;
        }
        continue;
      }
      if (even)
      {
        if (i + 1 < size)
        {
          const char next = text[i + 1];
          if (!m_inBlockComment && c == '/' && next == '/')
          {
            m_inLineComment = true;
          }
          else if (!m_inLineComment && c == '/' && next == '*')
          {
            m_inBlockComment = true;
            m_commentOpen = At(m_position + i);
          }
          else if (m_inBlockComment && c == '*' && next == '/')
          {
            // The command ends with the "*"; the "/" is its end byte.
            m_inBlockComment = false;
            ++i;
            break;
          }
        }
        if (!m_inLineComment && !m_inBlockComment && c == ';')
        {
          break;
        }
      }
      if (!m_inBlockComment && (c == '\n' || c == '\r'))
      {
        m_inLineComment = false;
        break;
      }
    }
    const std::size_t length = std::min(i, CommandLimit);
    m_position += length == size ? length : length + 1;
    return length;
  }

  bool StartsComment(std::size_t at, std::size_t from, std::size_t to) const
  {
    if (at + 1 >= to || m_buffer[at] != '/' || m_buffer[at + 1] != '/')
    {
      return false;
    }
    return !(m_rules.urlIsNoComment && at > from && m_buffer[at - 1] == ':');
  }

  bool StartsBlock(std::size_t at, std::size_t to) const
  {
    return at + 1 < to && m_buffer[at] == '/' && m_buffer[at + 1] == '*';
  }

  std::size_t Utf8Step(std::size_t at, std::size_t to) const
  {
    const auto lead = static_cast<unsigned char>(m_buffer[at]);
    const std::size_t step = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
    return std::min(step, to - at);
  }

  std::vector<Token> Tokenize(std::size_t from, std::size_t to) const
  {
    std::vector<Token> tokens;
    std::size_t k = from;
    while (tokens.size() < m_rules.maxArguments)
    {
      for (;;)
      {
        while (k < to && IsBlank(m_buffer[k]))
        {
          ++k;
        }
        if (k >= to || StartsComment(k, from, to))
        {
          return tokens;
        }
        if (!StartsBlock(k, to))
        {
          break;
        }
        // The search for the end begins at the "/" of "/*", so "/*/" is a whole comment.
        const std::size_t close = m_buffer.substr(k, to - k).find("*/", 1);
        if (close == std::string::npos)
        {
          return tokens;
        }
        k += close + 2;
      }
      if (m_buffer[k] == '"')
      {
        const std::size_t open = k++;
        while (k < to && m_buffer[k] != '"')
        {
          ++k;
        }
        tokens.push_back({open + 1, k, open, k < to ? k + 1 : k});
        if (k >= to)
        {
          return tokens;
        }
        ++k;
        continue;
      }
      const std::size_t start = k;
      while (k < to)
      {
        const char c = m_buffer[k];
        const bool high = static_cast<unsigned char>(c) >= 0x80;
        if ((high && !m_rules.utf8Arguments) || (!high && IsBlank(c)) || c == '"' ||
            StartsComment(k, from, to) || StartsBlock(k, to))
        {
          break;
        }
        k += high ? Utf8Step(k, to) : 1;
      }
      tokens.push_back({start, k, start, k});
      if (k >= to)
      {
        return tokens;
      }
    }
    return tokens;
  }

  std::string_view Argument(const Token& token) const
  {
    return std::string_view(m_buffer).substr(token.begin, token.end - token.begin);
  }

  std::string JoinedWithSpaces(const std::vector<Token>& values) const
  {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
      joined.append(i == 0 ? "" : " ").append(Argument(values[i]));
    }
    return joined;
  }

  // The classic engines build the value in a fixed buffer, counting each
  // argument one byte short (an empty one by the next argument's length, where
  // its count lands), and stop at the first argument that does not fit.
  std::string ClassicJoin(const std::vector<Token>& values) const
  {
    std::string joined;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
      const std::string_view value = Argument(values[i]);
      const std::size_t charge = !value.empty()          ? value.size() - 1
                                 : i + 1 < values.size() ? Argument(values[i + 1]).size()
                                                         : 0;
      if (counted + charge >= m_rules.joinBuffer - 2)
      {
        break;
      }
      joined.append(value);
      if (i + 1 != values.size())
      {
        joined += ' ';
      }
      counted += charge;
    }
    return joined;
  }

  void ExecuteCommand(std::size_t from, std::size_t to)
  {
    const std::vector<Token> tokens = Tokenize(from, to);
    if (tokens.empty())
    {
      return;
    }
    const std::string command = FoldCase(std::string(Argument(tokens[0])));
    const bool aboutName =
      tokens.size() >= 2 && EqualsIgnoringCase(Argument(tokens[1]), "name");
    if (command == "exec" || (m_rules.hasExecq && command == "execq"))
    {
      if (tokens.size() == 2)
      {
        Exec(std::string(Argument(tokens[1])), tokens[0].rawBegin);
      }
    }
    else if (command == "set" || command == "seta" || command == "setu" || command == "sets")
    {
      if (aboutName)
      {
        SetCommand(tokens, command == "set");
      }
    }
    else if (command == "reset")
    {
      if (aboutName && tokens.size() == 2 && m_exists && m_resetKnown)
      {
        m_value = m_resetValue;
        Record(NameChange::Reset, tokens[0], {});
      }
    }
    else if ((command == "unset" && m_rules.hasUnset && aboutName && tokens.size() == 2) ||
             command == "cvar_restart")
    {
      // At start the name is still a setting the config made, which both delete.
      if (m_exists)
      {
        m_exists = false;
        m_value.clear();
        Record(NameChange::Unset, tokens[0], {});
      }
    }
    else if (command == "name" && m_exists && tokens.size() >= 2)
    {
      // The setting's own name as a command sets it only once it exists.
      const bool joins = m_rules.bareNameJoins;
      const std::vector<Token> values(tokens.begin() + 1, joins ? tokens.end() : tokens.begin() + 2);
      Apply(tokens[0], values, joins ? JoinedWithSpaces(values) : std::string(Argument(tokens[1])));
    }
  }

  void SetCommand(const std::vector<Token>& tokens, bool plainSet)
  {
    const std::size_t count = tokens.size();
    if (count < 3 ||
        (!plainSet && (count < m_rules.setaMinArguments || count > m_rules.setaMaxArguments)))
    {
      return;
    }
    std::vector<Token> values(tokens.begin() + 2, tokens.end());
    if (m_rules.unsafeSuffix && count >= 4 && Argument(values.back()) == "unsafe")
    {
      values.pop_back();
    }
    Apply(tokens[0], values,
          m_rules.join == ValueJoin::Classic ? ClassicJoin(values) : JoinedWithSpaces(values));
  }

  void Apply(const Token& commandWord, const std::vector<Token>& values, std::string value)
  {
    if (!m_exists)
    {
      // The first set makes the setting; its value is what reset goes back to.
      m_exists = true;
      m_resetKnown = true;
      m_resetValue = value;
    }
    m_value = std::move(value);
    Record(NameChange::Set, commandWord, values);
    m_result.lastSet = m_result.decidedBy;
    m_result.sets.push_back(*m_result.decidedBy);
  }

  void Record(NameChange change, const Token& commandWord, const std::vector<Token>& values)
  {
    const Where word = At(commandWord.rawBegin);
    NameSetting setting;
    setting.change = change;
    setting.value = m_value;
    if (word.source != Synthetic)
    {
      const Source& source = *m_sources[static_cast<std::size_t>(word.source)];
      setting.path = source.path;
      setting.file = source.file;
      setting.line = source.LineOf(word.offset);
    }
    if (!values.empty())
    {
      const Where first = At(values.front().rawBegin);
      const Where last = At(values.back().rawEnd - 1);
      const std::size_t length = values.back().rawEnd - values.front().rawBegin;
      setting.inPlace = first.source != Synthetic && first.source == word.source &&
                        first.instance == last.instance && last.source == first.source &&
                        last.offset + 1 - first.offset == length;
      setting.valueBegin = first.offset;
      setting.valueEnd = first.offset + length;
    }
    m_result.decidedBy = std::move(setting);
  }

  std::string Shown(int instance) const
  {
    const int source = m_instances[static_cast<std::size_t>(instance)].source;
    return source == Synthetic ? "At start the game" : m_sources[static_cast<std::size_t>(source)]->file;
  }

  // The file name as the engine completes it: ".cfg" unless the part after the
  // last "/" has a dot (which the classic engines look for past its first byte only).
  std::string WithExtension(std::string name) const
  {
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    const bool hasDot = dot != std::string::npos && dot >= base &&
                        (m_rules.execDotCountsFirst || slash != std::string::npos || dot > 0);
    return hasDot ? name : name + ".cfg";
  }

  void Exec(std::string name, std::size_t commandAt)
  {
    if (!m_open)
    {
      return;
    }
    const Where where = At(commandAt);
    const int parent = where.instance;
    std::string said = Shown(parent);
    if (where.source != Synthetic)
    {
      said += " (line " +
              std::to_string(m_sources[static_cast<std::size_t>(where.source)]->LineOf(where.offset)) +
              ") runs ";
    }
    else
    {
      said += " runs ";
    }
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
    {
      name.erase(0, 1);
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.find("..") != std::string::npos || name.find("::") != std::string::npos)
    {
      m_result.notes.push_back(said + name + ", which the game refuses: its name holds \"..\" or \"::\"");
      return;
    }
    name = WithExtension(std::move(name));
    said += name;
    const int depth = m_instances[static_cast<std::size_t>(parent)].depth + 1;
    const std::string path =
      Utf8FromPath((PathFromUtf8(m_gameFolder) / PathFromUtf8(name)).lexically_normal());
    if (depth > MaxExecDepth)
    {
      m_result.notes.push_back(said + ", more than " + std::to_string(MaxExecDepth) +
                               " files deep: not followed");
      return;
    }
    for (int up = parent; up > 0; up = m_instances[static_cast<std::size_t>(up)].parent)
    {
      const int source = m_instances[static_cast<std::size_t>(up)].source;
      if (source != Synthetic && m_sources[static_cast<std::size_t>(source)]->path == path)
      {
        m_result.notes.push_back(said + ", which is running already: a loop, not followed");
        return;
      }
    }
    if (m_instances.size() > MaxFileRuns)
    {
      m_result.notes.push_back(said + " after " + std::to_string(MaxFileRuns) +
                               " files were run: not followed");
      return;
    }
    const int source = Load(path, name, said, where.source == Synthetic);
    if (source == Synthetic)
    {
      return;
    }
    InsertFile(source, parent, depth, name);
  }

  // The source of the file, read once; Synthetic, after a note, when it cannot be had.
  int Load(const std::string& path, const std::string& name, const std::string& said,
           bool atStart)
  {
    const auto known = m_loaded.find(path);
    if (known != m_loaded.end())
    {
      return known->second;
    }
    // The main config is run again with the bytes it was read with.
    if (path == m_mainPath)
    {
      return m_loaded[path] = 0;
    }
    // A file longer than the buffer is skipped by the engine whole, as one
    // whose first bytes fill it: those tell.
    const std::size_t count = m_rules.commandBuffer + 1;
    if (m_readTotal + count > ChainReadLimit)
    {
      m_result.notes.push_back(said + " after the files before it filled " +
                               std::to_string(ChainReadLimit / (1024 * 1024)) +
                               " MiB: not followed");
      return m_loaded[path] = Synthetic;
    }
    int source = Synthetic;
    try
    {
      std::optional<std::string> bytes = m_open(path, count);
      if (!bytes)
      {
        if (!atStart)
        {
          m_result.notes.push_back(said + ", which does not exist");
        }
      }
      else if (std::min(bytes->find('\0'), bytes->size()) > m_rules.commandBuffer)
      {
        // It cannot fit whatever is queued: nothing of it is kept.
        m_readTotal += bytes->size();
        m_result.notes.push_back(TooLarge(name));
      }
      else
      {
        m_readTotal += bytes->size();
        source = AddSource(MakeSource(path, name, std::move(*bytes)));
      }
    }
    catch (const IoError& error)
    {
      m_result.notes.push_back(said + ", which cannot be read: " + error.what());
    }
    return m_loaded[path] = source;
  }

  const EngineRules& m_rules;
  std::vector<std::unique_ptr<Source>> m_sources;
  std::vector<Instance> m_instances;
  std::map<std::string, int> m_loaded;
  std::string m_mainPath;
  std::string m_gameFolder;
  FileOpener m_open;

  std::string m_buffer;
  std::size_t m_position = 0;
  std::vector<Segment> m_segments;
  bool m_inLineComment = false;
  bool m_inBlockComment = false;
  Where m_commentOpen{Synthetic, 0, 0};
  std::set<int> m_zeroNoted;
  std::size_t m_readTotal = 0;

  bool m_exists = false;
  bool m_resetKnown = false;
  std::string m_value;
  std::string m_resetValue;
  ConfigName m_result;
};

// The first count bytes of a file exec names, or nothing when there is no such file.
std::optional<std::string> OpenExecFile(const std::string& path, std::size_t count)
{
  try
  {
    return ReadFileStart(path, count);
  }
  catch (const IoError& error)
  {
    if (error.kind() == IoError::Kind::System && (error.code() == ENOENT || error.code() == ENOTDIR))
    {
      return std::nullopt;
    }
    throw;
  }
}

} // namespace

ConfigName ReadConfigScript(const EngineRules& rules, std::string_view bytes,
                            const std::string& path, ConfigRun run)
{
  Runner runner(rules, run);
  runner.RunStart(path, std::string(bytes));
  return std::move(runner).Result();
}

ConfigName RunStartFiles(const EngineRules& rules, const std::string& configPath,
                         const std::string& gameFolder,
                         const std::optional<std::string>& configBytes)
{
  std::string bytes =
      configBytes ? *configBytes : ReadFileStart(configPath, rules.commandBuffer + 1);
  Runner runner(rules, ConfigRun::AtStart);
  runner.FollowExec(gameFolder, OpenExecFile);
  runner.RunStart(configPath, std::move(bytes));
  return std::move(runner).Result();
}

std::string OutcomeText(const ConfigName& name)
{
  if (!name.decidedBy)
  {
    return "keeps the default name";
  }
  const std::string where = "line " + std::to_string(name.decidedBy->line);
  switch (name.decidedBy->change)
  {
  case NameChange::Unset:
    return "goes back to the default name at " + where;
  case NameChange::Reset:
    return "resets it to " + Quoted(name.decidedBy->value) + " at " + where;
  case NameChange::Set:
    break;
  }
  return "takes " + Quoted(name.decidedBy->value) + " from " + where;
}

} // namespace velnor

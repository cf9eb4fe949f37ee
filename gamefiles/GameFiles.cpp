/*
 * Reads binary profiles, config scripts and controls files, and writes them back with a changed
 * name or changed talk actions. A read keeps the content in memory with a record of the file's
 * path, kind and stamp; a write rebuilds the file from that kept content, so a read of the same
 * file must come first. CheckSource enforces this before each write. Configs and controls files
 * share one record, so reading either ends the right to write the other. After an atomic
 * replacement the record gets the new file's stamp, which lets the next write pass.
 */
#include "gamefiles/GameFiles.h"

#include "gamefiles/ConfigEdit.h"
#include "gamefiles/InputFile.h"
#include "gamefiles/IoError.h"
#include "gamefiles/KeyNames.h"
#include "gamefiles/SafeFile.h"
#include "gamefiles/StartFiles.h"
#include "gamefiles/TalkText.h"
#include "gamefiles/TextLines.h"
#include "markup/Text.h"
#include "namecheck/Game.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace velnor
{

namespace
{

// Held as a signed int so that the signed length read from a profile compares with it directly: a
// negative length does not turn into a huge one.
constexpr int MaxNameLength = static_cast<int>(ProfileNameLimit);

// Paths are compared absolute and lexically normal; links are not resolved,
// so two spellings of one file count as one only when they say the same.
std::string Normalized(const std::string& path)
{
  // Empty stays empty, because CheckSource takes an empty source path to mean that nothing has
  // been read.
  if (path.empty())
  {
    return path;
  }
  std::error_code error;
  const std::filesystem::path given = PathFromUtf8(path);
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  // If the absolute path cannot be had, the path as given is normalized alone. "/a/./b/../c.cfg"
  // becomes "/a/c.cfg" without asking the disk.
  return Utf8FromPath((error ? given : absolute).lexically_normal());
}

// The file a path names once its links are followed (the path itself when
// that fails): the game runs a linked config by the name of the file.
std::string LinksResolved(const std::string& path)
{
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(PathFromUtf8(path), error);
  return error ? path : Utf8FromPath(file);
}

// Decodes four bytes with the lowest first, whatever the byte order of the machine: 05 01 00 00
// gives 5 + 256 = 261. The parts are joined unsigned, as shifting a byte into the sign bit of a
// signed value is best avoided; a top byte of 80 or more gives a negative result.
std::int32_t ReadInt32(const unsigned char* bytes)
{
  const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                              std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
  return static_cast<std::int32_t>(value);
}

// The inverse of ReadInt32: 261 is stored as 05 01 00 00.
void WriteInt32(unsigned char* bytes, std::uint32_t value)
{
  for (int i = 0; i < 4; ++i)
  {
    bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

// The index is a Kind cast to int, so the names must stand in the order of that enum, and a new
// kind needs its name here.
const char* KindName(int kind)
{
  static const char* const names[] = {"profile", "config file", "controls file"};
  return names[kind];
}

// A block is a talk action when its trimmed name holds " talk " (any case)
// after its first character.
bool IsTalkName(const std::string& name)
{
  // "Bob talk hello" matches at 3. "talk hello" does not match, as nothing stands before the word.
  const std::size_t at = FoldCase(name).find(" talk ");
  return at != std::string::npos && at >= 1;
}

} // namespace

// Raises NotLoaded unless the kept content is a complete read of this very file, unchanged since.
// The checks run from the most basic to the most specific, so the message names the first thing
// the user has to put right; the disk is asked last.
void GameFiles::CheckSource(const Source& source, Kind kind, const std::string& path) const
{
  const char* wanted = KindName(static_cast<int>(kind));
  // Only builds the error; each caller throws it.
  const auto refuse = [&](const std::string& why) {
    return IoError(IoError::Kind::NotLoaded, IoError::NotLoadedCode, path,
                   "Cannot write " + path + ": " + why);
  };
  if (path.empty())
  {
    throw refuse(std::string("no file name was given for the ") + wanted);
  }
  if (source.path.empty())
  {
    throw refuse(std::string("no ") + wanted + " has been read; read the file before writing it");
  }
  if (source.kind != kind)
  {
    throw refuse(std::string("the lines read last are those of the ") +
                 KindName(static_cast<int>(source.kind)) + " " + source.path + "; read the " +
                 wanted + " again before writing it");
  }
  // The record holds a normalized path, so the argument is normalized too: a relative and an
  // absolute spelling of one file agree.
  if (source.path != Normalized(path))
  {
    throw refuse(std::string("the ") + wanted + " read last is " + source.path +
                 "; read this file before writing it");
  }
  // Set at the very end of a read. One that raised or returned false half-way leaves it false, and
  // its partial content cannot be written.
  if (!source.complete)
  {
    throw refuse("the last read of it did not complete; read it again before writing it");
  }
  // StampAt gives nothing for a file that is gone, and nothing never equals a stamp, so a file
  // deleted since the read is refused here as well.
  if (platform::StampAt(path) != source.stamp)
  {
    throw refuse("it changed since it was read (another program wrote it), and this write "
                 "would undo that change; read it again before writing it");
  }
}

// The atomic replacement puts a new file at the path, whose identity differs from the one read.
// Without the new stamp, the next write would take our own change for another program's. If the
// stamp cannot be asked, the empty one kept instead makes that next write ask for a new read.
void GameFiles::KeepStamp(Source& source, const std::string& path)
{
  // What was just written is what the kept state describes now.
  source.stamp = platform::StampAt(path).value_or(platform::FileStamp{});
}

// Tells whether memory holds a complete read of the file. The stamp is not compared, so true does
// not promise that a write will pass CheckSource.
bool GameFiles::Holds(const Source& source, Kind kind, const std::string& path)
{
  return !path.empty() && source.complete && source.kind == kind &&
         source.path == Normalized(path);
}

bool GameFiles::HoldsProfile(const std::string& path) const
{
  return Holds(m_profileSource, Kind::Profile, path);
}

bool GameFiles::HoldsConfig(const std::string& path) const
{
  return Holds(m_linesSource, Kind::Config, path);
}

bool GameFiles::HoldsControls(const std::string& path) const
{
  return Holds(m_linesSource, Kind::Controls, path);
}

// A profile is a head of 8 bytes, whose last four give the name's length, then the name, then a
// tail kept unread. Returns false for an empty path, a file with nothing after the head, or a
// length above the limit; raises when the file is shorter than its length claims. The name is
// filled in only on success.
bool GameFiles::ReadPlayerFile(const std::string& path, std::string& name)
{
  name.clear();
  if (path.empty())
  {
    return false;
  }
  // Recorded as incomplete before the file is opened, so that a failed open also ends the right to
  // write the profile read earlier.
  m_profileSource = {Normalized(path), Kind::Profile, false, {}};

  InputFile file(path, ProfileSizeLimit);
  // Taken before the content is read: a change made during the read then shows as a different
  // stamp at the write.
  m_profileSource.stamp = file.Stamp();
  m_playerFileSize = file.Size();
  if (m_playerFileSize <= 8)
  {
    file.Close();
    return false;
  }
  std::array<char, 8> head = {};
  file.ReadExact(head.data(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i)
  {
    m_playerHeader[i] = static_cast<unsigned char>(head[i]);
  }
  const std::int32_t length = ReadInt32(m_playerHeader.data() + 4);
  if (length > MaxNameLength)
  {
    file.Close();
    return false;
  }
  // A negative length cannot be read; it fails like a read past the end.
  if (length < 0)
  {
    throw IoError::ShortRead(path);
  }
  std::string read(static_cast<std::size_t>(length), '\0');
  file.ReadExact(read.data(), read.size());

  // A file of 300 bytes with a name of 5 leaves a tail of 287. With a size of 20 and a length of
  // 15 the result is -3, which must be refused before it becomes the unsigned size of the resize
  // below.
  m_playerTailSize = m_playerFileSize - 8 - length;
  if (m_playerTailSize < 0)
  {
    throw IoError::ShortRead(path);
  }
  m_playerTail.resize(static_cast<std::size_t>(m_playerTailSize));
  file.ReadExact(m_playerTail.data(), m_playerTail.size());
  file.Close();

  name = std::move(read);
  m_profileSource.complete = true;
  return true;
}

// Makes the checks of WritePlayerFile without writing, so a caller can learn of a refusal
// beforehand.
void GameFiles::CheckPlayerWritable(const std::string& path, const std::string& name) const
{
  CheckSource(m_profileSource, Kind::Profile, path);
  // Counts bytes, not characters: a letter that takes two bytes in UTF-8 counts twice.
  if (name.size() > MaxNameLength)
  {
    throw IoError(IoError::Kind::NameTooLong, IoError::NameTooLongCode, path,
                  "Cannot write " + path + ": the name has " + std::to_string(name.size()) +
                    " bytes; a profile holds at most 255");
  }
  CheckWriteTarget(path);
}

void GameFiles::WritePlayerFile(const std::string& path, const std::string& name)
{
  CheckPlayerWritable(path, name);
  // Only the length changes; the first four bytes go back as read. It is set anew before each
  // write, so a value left by a write that failed does no harm to the next.
  WriteInt32(m_playerHeader.data() + 4, static_cast<std::uint32_t>(name.size()));

  AtomicFileWriter out(path);
  out.Write(std::string_view(reinterpret_cast<const char*>(m_playerHeader.data()),
                             m_playerHeader.size()));
  out.Write(name);
  // The tail follows the name directly, so it moves when the name's length changes: with 287 tail
  // bytes, a name of 7 gives 8 + 7 + 287 = 302 bytes.
  out.Write(m_playerTail);
  out.Commit();
  KeepStamp(m_profileSource, path);
}

bool GameFiles::ReadConfigName(const std::string& path, std::string& name)
{
  return ReadConfigName(path, name, GameOfConfigPath(path));
}

// Runs the config's text by the rules of the game's engine and returns the name it ends up with.
// All state of the last read is dropped first, even for an empty path, so nothing of an older file
// can be written after a failure. True with an empty name may also mean that the config sets none.
bool GameFiles::ReadConfigName(const std::string& path, std::string& name, Game game)
{
  name.clear();
  m_otherLines.clear();
  m_configBytes.clear();
  m_configSetting.reset();
  m_configFindings.clear();
  m_linesSource = {Normalized(path), Kind::Config, false, {}};
  if (path.empty())
  {
    return false;
  }

  InputFile file(path, ConfigSizeLimit);
  m_linesSource.stamp = file.Stamp();
  std::string bytes;
  std::vector<char> chunk(64 * 1024);
  while (const std::size_t got = file.ReadSome(chunk.data(), chunk.size()))
  {
    bytes.append(chunk.data(), got);
  }
  file.Close();

  const GameInfo& info = InfoOf(game);
  const ConfigRun run =
      IsStartConfig(game, LinksResolved(path)) ? ConfigRun::AtStart : ConfigRun::Later;
  ConfigName read = ReadConfigScript(RulesOf(info.engine), bytes, path, run);
  if (run == ConfigRun::Later)
  {
    m_configFindings.push_back(Utf8FromPath(PathFromUtf8(path).filename()) + " is not a file " +
                               std::string(info.title) +
                               " runs at start: it is read as a file run later by exec, when "
                               "a bare name line sets the name too");
  }
  m_configFindings.insert(m_configFindings.end(), read.notes.begin(), read.notes.end());
  // The second engine's result serves only as a finding for the user; the name returned and the
  // setting kept for the write are those of the main engine.
  if (info.otherEngine)
  {
    const ConfigName other = ReadConfigScript(RulesOf(*info.otherEngine), bytes, path, run);
    if (other.value != read.value)
    {
      m_configFindings.push_back("Engines differ: " + std::string(RulesOf(info.engine).title) + " " +
                                 OutcomeText(read) + ", the " +
                                 std::string(RulesOf(*info.otherEngine).title) + " " +
                                 OutcomeText(other));
    }
  }
  name = read.value.value_or("");
  // Kept with the bytes, game and run mode because ConfigToWrite builds the new text from these
  // four and does not read the file again.
  m_configSetting = std::move(read.lastSet);
  m_configBytes = std::move(bytes);
  m_configGame = game;
  m_configRun = run;
  m_linesSource.complete = true;
  return true;
}

// Makes every check and returns the full new text without touching the disk file.
// CheckConfigWritable and WriteConfigName both go through it, so they refuse the same names for
// the same reasons.
std::string GameFiles::ConfigToWrite(const std::string& path, const std::string& name) const
{
  CheckSource(m_linesSource, Kind::Config, path);
  if (HoldsLineBreakOrZero(name) || name.find('"') != std::string::npos)
  {
    throw IoError(IoError::Kind::BadCharacter, IoError::BadCharacterCode, path,
                  "Cannot write " + path +
                    ": a config name may not hold a line break, a zero byte or a double quote");
  }
  std::string written = ConfigWithName(RulesOf(InfoOf(m_configGame).engine), m_configBytes,
                                       m_configSetting, name, path, m_configRun);
  // The check runs the game's start files, so it applies only to a config that is one of them.
  if (m_configRun == ConfigRun::AtStart)
  {
    RefuseWhenSwallowed(path, written);
  }
  CheckWriteTarget(path);
  return written;
}

void GameFiles::CheckConfigWritable(const std::string& path, const std::string& name) const
{
  ConfigToWrite(path, name);
}

void GameFiles::WriteConfigName(const std::string& path, const std::string& name)
{
  std::string written = ConfigToWrite(path, name);
  const EngineRules& rules = RulesOf(InfoOf(m_configGame).engine);
  // The kept state changes only after this succeeds; if it raises, the state still describes the
  // old file.
  ReplaceFileAtomically(path, written);
  // The kept state now describes the file written, so that it can be written again.
  m_configSetting = ReadConfigScript(rules, written, path, m_configRun).lastSet;
  // Moved only now, as the line above still has to read the text.
  m_configBytes = std::move(written);
  KeepStamp(m_linesSource, path);
}

// Runs the game's start files in memory with the new text standing in for the config on disk, and
// raises NotApplied when a comment left open in another file would hide the name setting. An open
// comment in the config itself is not refused here.
void GameFiles::RefuseWhenSwallowed(const std::string& path, const std::string& written) const
{
  const EngineRules& rules = RulesOf(InfoOf(m_configGame).engine);
  const std::string config = Normalized(path);
  const ConfigName run = RunStartFiles(rules, config, GameFolderOf(m_configGame, config), written);
  const std::optional<OpenComment>& comment = run.openComment;
  if (!comment || comment->path == config)
  {
    return;
  }
  // The setting written applies unless the comment took it in.
  const std::optional<NameSetting> own = ReadConfigScript(rules, written, config).lastSet;
  const bool applied =
      std::any_of(run.sets.begin(), run.sets.end(),
                  [&](const NameSetting& setting)
                  { return own && setting.path == config && setting.line == own->line; });
  if (!applied)
  {
    throw IoError(IoError::Kind::NotApplied, IoError::NotAppliedCode, path,
                  "Cannot write " + path + ": " + comment->file + " (line " +
                      std::to_string(comment->line) +
                      ") opens a comment /* that is never closed, and the game would skip the "
                      "name setting inside it when it runs its start files");
  }
}

// Sorts the file into talk actions, other buttons and lines outside any block. The free keys start
// as the full list and lose those the buttons bind.
bool GameFiles::ReadControlsFile(const std::string& path)
{
  m_buttons.clear();
  m_otherLines.clear();
  m_talks.ClearTalks();
  FillKeyNames(m_freeKeys);
  m_linesSource = {Normalized(path), Kind::Controls, false, {}};
  if (path.empty())
  {
    return false;
  }

  InputFile file(path, ControlsSizeLimit);
  m_linesSource.stamp = file.Stamp();
  LineReader reader(file);
  std::string line;
  std::array<std::string, 5> body;
  while (reader.Next(line))
  {
    // Only the start of the line counts, in any case, so text after the word does not matter and
    // is not kept.
    if (!StartsWithIgnoringCase(line, "button"))
    {
      m_otherLines.push_back(line);
      continue;
    }
    // The five lines after a block start belong to it whatever they hold;
    // those past the end of the file read as empty.
    for (std::string& bodyLine : body)
    {
      if (!reader.Next(bodyLine))
      {
        bodyLine.clear();
      }
    }
    // The fields go by position, not by label: the second line after the block start is taken as
    // Key1 whatever it says.
    TControl button{StripKey("Name:", body[0]), StripKey("Key1:", body[1]),
                    StripKey("Key2:", body[2]), StripKey("Pressed:", body[3]),
                    StripKey("Released:", body[4])};
    if (IsTalkName(button.Name))
    {
      // A talk action's own key stays free. One written by hand that does
      // more than say a text is kept whole, and binds its keys as any other
      // button does; its text shows the command it runs.
      std::string carried = WhyKeptAsRead(button);
      if (!carried.empty())
      {
        RemoveUsedKey(m_freeKeys, button.Key1);
        RemoveUsedKey(m_freeKeys, button.Key2);
      }
      std::string text = carried.empty() ? TalkTextOf(button.Pressed) : button.Pressed;
      // The text and the reason are worked out beforehand, because the button is moved away here.
      m_talks.AddReadTalk(std::move(button), std::move(text), std::move(carried));
    }
    else
    {
      RemoveUsedKey(m_freeKeys, button.Key1);
      RemoveUsedKey(m_freeKeys, button.Key2);
      m_buttons.push_back(std::move(button));
    }
  }
  file.Close();
  m_linesSource.complete = true;
  return true;
}

// Checks every talk action before the target is opened. Values are written raw into lines the
// reader takes by position, so a line break inside one would shift all fields after it.
void GameFiles::CheckControlsWritable(const std::string& path) const
{
  CheckSource(m_linesSource, Kind::Controls, path);
  for (int i = 0; i < m_talks.Count(); ++i)
  {
    const TalkList::Entry& entry = m_talks.At(i);
    const char* part = HoldsLineBreakOrZero(entry.name)         ? "name"
                       : HoldsLineBreakOrZero(entry.talk.Key)  ? "key"
                       : HoldsLineBreakOrZero(entry.talk.Text) ? "text"
                                                               : nullptr;
    if (part != nullptr)
    {
      throw IoError(IoError::Kind::BadCharacter, IoError::BadCharacterCode, path,
                    "Cannot write " + path + ": the " + part + " of talk action " +
                      std::to_string(i) + " holds a line break or a zero byte");
    }
    // The reader trims the name line and takes a block for a talk action only
    // by its name: one without " talk " in it would come back as a plain button.
    const std::string written(TrimBlanks(entry.name));
    if (!IsTalkName(written))
    {
      throw IoError(IoError::Kind::NoTalkText, IoError::NoTalkTextCode, path,
                    "Cannot write " + path + ": the talk action \"" + written +
                      "\" would not be read back as a talk action, as its text shows no "
                      "character; type a text for it or delete it");
    }
  }
  CheckWriteTarget(path);
}

// Writes talk actions first, then buttons, then the other lines, so a file that mixed them comes
// back regrouped, with the order kept within each group.
void GameFiles::WriteControlsFile(const std::string& path)
{
  CheckControlsWritable(path);
  AtomicFileWriter out(path);
  // The first three lines of a block end in LF alone, the last three in CR LF,
  // as the game writes them.
  const auto writeBlock = [&out](const TControl& block)
  {
    out.Write("Button\n Name: ");
    out.Write(block.Name);
    out.Write("\n Key1: ");
    out.Write(block.Key1);
    out.Write("\n Key2: ");
    out.Write(block.Key2);
    out.Write("\r\n Pressed:  ");
    out.Write(block.Pressed);
    out.Write("\r\n Released: ");
    out.Write(block.Released);
    out.Write("\r\n");
  };
  for (const TalkList::Entry& entry : m_talks.Entries())
  {
    // An action Velnor did not change goes back with its five values as read.
    const bool asRead =
        entry.read &&
        (entry.Carried() || (entry.name == entry.read->Name && entry.talk.Key == entry.read->Key1 &&
                             entry.talk.Text == TalkTextOf(entry.read->Pressed)));
    writeBlock(
        asRead ? *entry.read
               : TControl{entry.name, entry.talk.Key, "None", SayCommand(entry.talk.Text), ";"});
  }
  for (const TControl& button : m_buttons)
  {
    writeBlock(button);
  }
  for (const std::string& line : m_otherLines)
  {
    WriteLine(out, line);
  }
  out.Commit();
  KeepStamp(m_linesSource, path);
}

} // namespace velnor

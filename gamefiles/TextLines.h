#pragma once

// The text line rules of the controls file (a config is read as the engine
// runs it, ConfigScript.h, and written by ConfigEdit.h). Bytes are never
// decoded or converted.
//
// Reading: a line ends at LF; every CR is dropped (one directly before the LF
// belongs to the break, one anywhere else is dropped from the line without
// ending it); the end of the file ends the last line, and a break at the very
// end starts no further empty line; a byte 1A hex where a line would begin
// ends the reading, and that byte and all after it are ignored. Lines have no
// length limit.
//
// Writing: a line written whole is followed by CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

class AtomicFileWriter;
class InputFile;

/// Reads an open file line by line under the rules above. Read errors are
/// raised as IoError by the file.
class LineReader
{
public:
  explicit LineReader(InputFile& file);

  /// The next line, without its break, in line; false once the reading has ended.
  bool Next(std::string& line);

private:
  bool Fill();

  InputFile& m_file;
  std::vector<char> m_buffer;
  std::size_t m_position = 0;
  std::size_t m_end = 0;
  bool m_ended = false;
};

/// Writes the line followed by CR LF.
void WriteLine(AtomicFileWriter& out, std::string_view line);

/// The line with the first occurrence of key taken out (found with A to Z
/// folded on both sides; the text either side is joined unchanged), then
/// trimmed of TAB, LF, CR and blanks at both ends. Without the key, only trimmed.
std::string StripKey(std::string_view key, std::string_view line);

/// The text trimmed of TAB, LF, CR and blanks at both ends, at the front, or at the back.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimFront(std::string_view text);
std::string_view TrimBack(std::string_view text);

} // namespace velnor

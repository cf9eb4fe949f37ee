#pragma once

// Game text between the games' bytes and a terminal. The games store bytes,
// which the window shows through one fixed character table (markup/CodePage.h);
// a terminal takes the characters of its locale. A file may hold any byte: a
// terminal escape or a line break printed as it stands would take over the
// terminal or add a line, so what a command prints is escaped.

#include "markup/CodePage.h"

#include <string>
#include <string_view>

namespace velnor::cli
{

/// How a command takes and prints game text.
enum class TextForm
{
  Characters, // as the player typed it: characters of the terminal, controls escaped
  Raw         // --raw: the bytes as they stand, for scripts
};

/// A name or talk text from the command line as the bytes the games store.
/// Characters: Windows turns the command line's characters into bytes
/// through the window's table; Linux does so for a well-formed UTF-8 argument
/// under a UTF-8 locale (platform TerminalTakesUtf8). A character that the
/// table lacks is refused (UsageError naming it), where the window would put
/// a "?". Any other argument on Linux, and every one under Raw, passes as its
/// bytes (Windows: "?" for a character outside the table, as before). For a
/// game whose names are UTF-8 the characters are their UTF-8 bytes.
std::string TextArgument(const std::string& argument, TextForm form,
                         TextEncoding encoding = TextEncoding::Windows1252);

/// Game text as a command prints it. Characters: a backslash becomes \\,
/// tab, CR and LF \t, \r and \n, every other control byte (below 20 hex, 7F,
/// the five bytes the table maps to control characters, and on Linux 80 to
/// 9F hex when the terminal does not take UTF-8) \xHH; the rest
/// is converted to UTF-8 through the table when the terminal takes UTF-8,
/// else printed as its byte. Raw: the bytes as they stand. For a game whose
/// names are UTF-8, a well-formed sequence is its character and any other
/// byte of 80 hex and above \xHH.
std::string TerminalText(std::string_view bytes, TextForm form,
                         TextEncoding encoding = TextEncoding::Windows1252);

/// A sentence that quotes game text with its control bytes already written
/// as \xNN (a finding of the name checks) as a command prints it: as
/// TerminalText, but a backslash stands as it is.
std::string QuotingText(std::string_view text, TextForm form,
                        TextEncoding encoding = TextEncoding::Windows1252);

/// A path or a message as a command prints it: tab, CR and LF as \t, \r and
/// \n, every other byte below 20 hex and 7F as \xHH, and so each byte of a C1
/// control (U+0080 to U+009F, which terminals act on as escapes): the UTF-8
/// character C2 80 to C2 9F, or a byte 80 to 9F of no UTF-8 character.
/// Everything else, backslashes included, as it stands.
std::string ControlsEscaped(std::string_view text);

} // namespace velnor::cli

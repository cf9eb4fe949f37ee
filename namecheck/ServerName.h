#pragma once

// What a Quake III engine server makes of the name a client sends: the cleaning
// that Quake III Arena, Team Arena and Return to Castle Wolfenstein servers run
// on every name before anybody else sees it (scoreboard, chat, kill messages),
// and Return to Castle Wolfenstein's removal of foreign bytes from the settings
// a client sends. Texts are byte strings.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velnor
{

/// The most bytes of a cleaned name, colour codes included.
inline constexpr std::size_t ServerNameLimit = 35;

/// What others see when a client sends no name or one with nothing visible.
inline constexpr std::string_view UnnamedPlayer = "UnnamedPlayer";

/// The server's result, with what the cleaning took away on the way.
struct CleanedName
{
  std::string text;                    // what everybody else sees
  std::size_t visible = 0;             // characters of text that are not colour codes
  bool unnamed = false;                // nothing visible was left: text is UnnamedPlayer
  std::size_t leadingSpaces = 0;       // spaces dropped before anything was kept
  std::size_t extraSpaces = 0;         // spaces dropped beyond 3 in a row
  std::vector<std::string> blackCodes; // the black colour codes removed, in order
  bool trailingCaret = false;          // a lone caret at the end was dropped
  bool cut = false;                    // the name ended at the 35-byte limit
};

/// The colour number a client and server give the byte after a caret:
/// (byte - '0') & 7, so 0 is black, 1 red ... 7 white, and every byte has one.
int GameColourNumber(char code);

/// The server's cleaning of a received name:
/// - a space is dropped while nothing has been kept yet, and in a run of spaces
///   only the first 3 are kept (colour codes do not end a run);
/// - a caret and the byte after it are a colour code, kept as both bytes, or
///   dropped when its colour number is black (0); a caret that is the last
///   byte is dropped;
/// - the name ends where the next character, or both bytes of a code, would
///   take it beyond 35 bytes;
/// - a result without a visible character (empty, or codes alone) becomes
///   UnnamedPlayer. A kept space is visible: "^1 " stays.
CleanedName CleanServerName(std::string_view received);

/// Return to Castle Wolfenstein's treatment of a setting a client sends: every
/// byte of 0x80 and above is removed.
std::string RemoveForeignBytes(std::string_view value);

} // namespace velnor

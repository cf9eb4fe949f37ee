#pragma once

// What happens to a Quake III engine game's name on its way to the other
// players: the engine's removal of foreign bytes from the settings a client
// sends, the network's translation of every string it carries, and the
// cleaning the game's server runs on every name before anybody else sees it
// (scoreboard, chat, kill messages). Texts are byte strings; the rules are the
// game's row of the table.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "games/Games.h"

namespace velnor
{

/// The server's result, with what the cleaning took away on the way.
struct CleanedName
{
  std::string text;                    // what everybody else sees
  std::size_t visible = 0;             // characters of text that are not colour codes
  bool unnamed = false;                // nothing visible was left: text is UnnamedText
  std::size_t leadingSpaces = 0;       // spaces dropped before anything was kept
  std::size_t extraSpaces = 0;         // spaces dropped beyond 3 in a row
  std::vector<std::string> blackCodes; // the black colour codes removed, in order
  bool coloursRemoved = false;         // every colour code went, as no letter or digit had colour
  bool controlsRemoved = false;        // and with them the bytes outside 0x20 to 0x7E
  bool trailingCaret = false;          // a lone caret at the end was dropped
  bool cut = false;                    // the name ended at the server's limit
};

/// The colour number id's code gives the byte after a caret: (byte - '0') & 7,
/// so 0 is black, 1 red ... 7 white, and every byte has one.
int GameColourNumber(char code);

/// What others see of a player whose name has nothing visible: the server's
/// name for it, with "<n>" standing for the client number where the server adds
/// it ("Nameless<n>"): the number is the slot the server gives the connection,
/// which nobody knows before it connects.
std::string UnnamedText(const ServerNameRules& rules);

/// The server's cleaning of a received name, by the game's rules
/// (ServerNameRules):
/// - leading spaces are dropped, and in a run of spaces only the first 3 are
///   kept;
/// - a caret and the byte after it that the server takes for a code are kept
///   as both bytes, or dropped where the server removes black and the code's
///   colour number is 0;
/// - the name is cut at the limit;
/// - where the server keeps black unless no letter or digit has another
///   colour (a letter or digit right after a caret not counted), and none
///   has, the codes of the cleaned name go, again and again until none is
///   left, and with them every byte outside 0x20 to 0x7E;
/// - a result without a visible character becomes UnnamedText.
/// How each of these goes in detail differs between id's routine and
/// ioquake3's (see ServerCleaning).
CleanedName CleanServerName(const GameInfo& game, std::string_view received);

/// A setting's value after the engine's foreign-byte filter.
std::string RemoveForeignBytes(std::string_view value, ForeignFilter filter);

/// A string as the engine's network code carries it: "%" becomes "."; so does
/// every byte of 0x80 and above unless both ends keep them.
std::string WireTranslation(std::string_view value, bool keepsHighBytes);

} // namespace velnor

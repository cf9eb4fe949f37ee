#include "games/Engines.h"

#include <array>
#include <limits>

namespace velnor
{

namespace
{

constexpr std::size_t AnyCount = std::numeric_limits<std::size_t>::max();

// id's engines: for the connect packet the client adds the keys protocol,
// qport and challenge (whose value's length varies) to its userinfo in the 1024-byte info
// string, leaving out a key that does not fit (the protocol first: the server
// then turns the player away), and its length check lets the string overrun
// the buffer by one byte. Measured with id's routines and Quake III Arena's
// default settings: a userinfo of 961 bytes (a name of 692) overruns it.
constexpr std::size_t IdUserinfoRoom = 960;

// ioquake3's engines: the server adds the player's address as the key ip and drops
// a player whose userinfo and address take 1024 bytes or more ("userinfo
// string length exceeded"): 1019 bytes less the address, of up to 15 bytes
// (255.255.255.255). Measured with OpenArena's client and server: with the
// address 127.0.0.1 a userinfo of 1010 bytes connects, 1011 is dropped.
constexpr std::size_t IoQuake3UserinfoRoom = 1024 - 4 - 1 - 15;

// One row an engine, in the order of the enum. The figures were read in each
// engine's source and checked by running its own parsing code.
constexpr std::array<EngineRules, 7> Rules = {{
    {.engine = Engine::Quake3,
     .title = "id's Quake III Arena 1.32 engine",
     .commandBuffer = 16384,
     .startQueue = "exec autoexec.cfg\n",
     .commentsSplit = false,
     .urlIsNoComment = false,
     .utf8Arguments = false,
     .maxArguments = 1024,
     .setaMinArguments = 3,
     .setaMaxArguments = 3,
     .join = ValueJoin::Classic,
     .joinBuffer = 1024,
     .unsafeSuffix = false,
     .bareNameJoins = false,
     .hasUnset = false,
     .foreignFilter = ForeignFilter::None,
     .filterBuffer = 0,
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = true,
     .userinfoRoom = IdUserinfoRoom},
    {.engine = Engine::IoQuake3,
     .title = "ioquake3 engine",
     .commandBuffer = 131072,
     .startQueue = "exec autoexec.cfg\n",
     .commentsSplit = true,
     .urlIsNoComment = false,
     .utf8Arguments = false,
     .maxArguments = 1024,
     .setaMinArguments = 3,
     .setaMaxArguments = AnyCount,
     .join = ValueJoin::Spaces,
     .joinBuffer = 0,
     .unsafeSuffix = false,
     .bareNameJoins = true,
     .hasUnset = true,
     .foreignFilter = ForeignFilter::None,
     .filterBuffer = 0,
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = false,
     .userinfoRoom = IoQuake3UserinfoRoom},
    {.engine = Engine::Wolfenstein,
     .title = "id's Return to Castle Wolfenstein 1.41 engine",
     .commandBuffer = 16384,
     .startQueue = "exec autoexec.cfg\n",
     .commentsSplit = false,
     .urlIsNoComment = false,
     .utf8Arguments = false,
     .maxArguments = 256,
     .setaMinArguments = 3,
     .setaMaxArguments = 3,
     .join = ValueJoin::Classic,
     .joinBuffer = 256,
     .unsafeSuffix = false,
     .bareNameJoins = false,
     .hasUnset = false,
     .foreignFilter = ForeignFilter::AllHigh,
     .filterBuffer = 256,
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = false,
     .userinfoRoom = IdUserinfoRoom},
    {.engine = Engine::IoWolfenstein,
     .title = "iortcw engine",
     .commandBuffer = 131072,
     .startQueue = "exec autoexec.cfg\n",
     .commentsSplit = true,
     .urlIsNoComment = false,
     .utf8Arguments = false,
     .maxArguments = 256,
     .setaMinArguments = 3,
     .setaMaxArguments = AnyCount,
     .join = ValueJoin::Spaces,
     .joinBuffer = 0,
     .unsafeSuffix = false,
     .bareNameJoins = true,
     .hasUnset = true,
     .foreignFilter = ForeignFilter::AllHigh,
     .filterBuffer = 256,
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = false,
     .userinfoRoom = IoQuake3UserinfoRoom},
    {.engine = Engine::EnemyTerritory,
     .title = "id's Enemy Territory 2.60b engine",
     .commandBuffer = 131072,
     .startQueue = "exec autoexec.cfg\nset com_crashed 0\n",
     .commentsSplit = false,
     .urlIsNoComment = true,
     .utf8Arguments = false,
     .maxArguments = 256,
     .setaMinArguments = 3,
     .setaMaxArguments = 4,
     .join = ValueJoin::Classic,
     .joinBuffer = 256,
     .unsafeSuffix = true,
     .bareNameJoins = false,
     .hasUnset = false,
     .foreignFilter = ForeignFilter::ControlsAndFF,
     .filterBuffer = 256,
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = false,
     .userinfoRoom = IdUserinfoRoom},
    {.engine = Engine::EtLegacy,
     .title = "ET: Legacy engine",
     .commandBuffer = 131072,
     .startQueue = "exec autoexec.cfg\nset com_crashed 0\n",
     .commentsSplit = true,
     .urlIsNoComment = true,
     .utf8Arguments = true,
     .maxArguments = 256,
     .setaMinArguments = 3,
     .setaMaxArguments = AnyCount,
     .join = ValueJoin::Spaces,
     .joinBuffer = 0,
     .unsafeSuffix = true,
     .bareNameJoins = true,
     .hasUnset = true,
     .foreignFilter = ForeignFilter::ControlsAndFF,
     .filterBuffer = 256,
     .startFilesInOneRun = true,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = true,
     .wireKeepsHighBytes = true,
     .connectCleansFirst = false,
     .userinfoRoom = IoQuake3UserinfoRoom},
    {.engine = Engine::OpenArena,
     .title = "OpenArena engine",
     .commandBuffer = 131072,
     .startQueue = "exec autoexec.cfg\n",
     .commentsSplit = true,
     .urlIsNoComment = false,
     .utf8Arguments = false,
     .maxArguments = 1024,
     .setaMinArguments = 3,
     .setaMaxArguments = AnyCount,
     .join = ValueJoin::Spaces,
     .joinBuffer = 0,
     .unsafeSuffix = false,
     .bareNameJoins = true,
     .hasUnset = true,
     .foreignFilter = ForeignFilter::None,
     .filterBuffer = 0,
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false,
     .connectCleansFirst = false,
     .userinfoRoom = IoQuake3UserinfoRoom},
}};

static_assert(
    []
    {
      for (std::size_t i = 0; i < Rules.size(); ++i)
      {
        if (static_cast<std::size_t>(Rules[i].engine) != i)
        {
          return false;
        }
      }
      return true;
    }(),
    "the rows follow the order of the enum");

} // namespace

std::string WithoutForeignBytes(const EngineRules& rules, std::string_view value)
{
  std::string kept;
  for (const char c : value)
  {
    const auto byte = static_cast<unsigned char>(c);
    const bool removed =
      rules.foreignFilter == ForeignFilter::AllHigh         ? byte >= 0x80
      : rules.foreignFilter == ForeignFilter::ControlsAndFF ? (byte >= 0x80 && byte <= 0xA0) || byte == 0xFF
                                                            : false;
    if (!removed)
    {
      kept += c;
    }
  }
  return kept;
}

const EngineRules& RulesOf(Engine engine)
{
  return Rules[static_cast<std::size_t>(engine)];
}

std::span<const EngineRules> AllEngines()
{
  return Rules;
}

} // namespace velnor

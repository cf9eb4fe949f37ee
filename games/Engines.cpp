#include "games/Engines.h"

#include <array>
#include <limits>

namespace velnor
{

namespace
{

constexpr std::size_t AnyCount = std::numeric_limits<std::size_t>::max();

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
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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
     .startFilesInOneRun = true,
     .execDotCountsFirst = false,
     .hasExecq = false,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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
     .startFilesInOneRun = true,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = true,
     .wireKeepsHighBytes = true},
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
     .startFilesInOneRun = false,
     .execDotCountsFirst = true,
     .hasExecq = true,
     .omitsDefaultName = false,
     .wireKeepsHighBytes = false},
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

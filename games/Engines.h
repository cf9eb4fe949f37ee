#pragma once

// The engines of the Quake III family, as far as they differ in what matters
// for a player name: how a config file is split into commands and arguments,
// which commands set the name and to what value, what they run at start, and
// what their network code does to a string. The engines were built from one
// source and drifted apart; the "classic" ones are id's own releases, the
// "modern" ones the maintained open-source engines that changed some of this
// on purpose.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace velnor
{

enum class Engine
{
  Quake3,         // id's Quake III Arena 1.32 (retail, Steam, Team Arena)
  IoQuake3,       // ioquake3 and the games built on it
  Wolfenstein,    // id's Return to Castle Wolfenstein multiplayer 1.41
  IoWolfenstein,  // iortcw
  EnemyTerritory, // id's Wolfenstein: Enemy Territory 2.60b
  EtLegacy,       // ET: Legacy
  OpenArena,      // OpenArena's own engine
};

/// Which bytes an engine removes from the value of a setting it sends to the
/// server ("foreign characters").
enum class ForeignFilter
{
  None,
  AllHigh,       // every byte of 0x80 and above
  ControlsAndFF, // 0x80 to 0xA0, and 0xFF
};

/// How a set command with several value arguments builds the value.
enum class ValueJoin
{
  Classic, // the classic engines' fixed buffer, whose length check stops early
  Spaces,  // all value arguments joined by single spaces
};

/// The file every engine of the family runs at start after the game's config.
inline constexpr std::string_view AutoexecFile = "autoexec.cfg";

struct EngineRules
{
  Engine engine;
  std::string_view title; // for findings: "id's Quake III Arena 1.32 engine"

  // Splitting a config into commands.
  std::size_t commandBuffer; // a file larger than this (less what is queued) is skipped whole
  // The commands the engine queues behind the main config at start: they run
  // in the main config's run when startFilesInOneRun, else in one of their own
  // after it (and then take no room from the main config in the buffer).
  std::string_view startQueue;
  bool commentsSplit;        // "//" and "/* */" are seen while splitting commands
  bool urlIsNoComment;       // "//" right after ":" starts no comment ("http://")
  bool utf8Arguments;        // an unquoted argument takes bytes of 0x80 and above in UTF-8 steps
  std::size_t maxArguments;  // further arguments of a command are ignored

  // Which commands set the name, and to what.
  std::size_t setaMinArguments; // "seta name x" has 3, the command word counted
  std::size_t setaMaxArguments; // set itself takes any count from 3
  ValueJoin join;
  std::size_t joinBuffer; // the classic join's buffer (Classic only)
  bool unsafeSuffix;      // a last argument "unsafe" is dropped first
  bool bareNameJoins;     // "name a b" gives "a b" (else "a")
  bool hasUnset;          // "unset name" deletes a value set at start
  ForeignFilter foreignFilter;
  std::size_t filterBuffer; // the filter copies a value into this many bytes, unchecked (0: none)

  // Start-up.
  bool startFilesInOneRun; // main config and autoexec.cfg are split in one run
  bool execDotCountsFirst; // "exec .x" opens ".x" (else ".x.cfg")
  bool hasExecq;           // "execq" runs a file as "exec" does

  // Saving.
  bool omitsDefaultName; // the saved config leaves out a name equal to the default

  // The network.
  bool wireKeepsHighBytes; // between two programs of this engine, bytes of 0x80 and above pass
  // The server cleans the name of the connect packet before the network's
  // translation turns high bytes into dots, and a later update after it.
  bool connectCleansFirst;
  // The most bytes the client's whole userinfo string may take, the name and
  // every other key, for the player to get onto a server: the 1024-byte info
  // string less what is added to it on the way (see Engines.cpp).
  std::size_t userinfoRoom;
};

/// The value as the engine keeps it once it registers the name: without the
/// bytes its foreign-character filter removes.
std::string WithoutForeignBytes(const EngineRules& rules, std::string_view value);

/// The rules of the engine.
const EngineRules& RulesOf(Engine engine);

/// Every engine, in the order of the enum.
std::span<const EngineRules> AllEngines();

} // namespace velnor

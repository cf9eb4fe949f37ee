// favourites: the player's favourite names, kept beside the settings file.

#include "cli/Commands.h"
#include "cli/GameOption.h"
#include "cli/SettingsFile.h"
#include "cli/TerminalText.h"
#include "gamefiles/FileLock.h"
#include "platform/Paths.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"
#include "studio/Favourites.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace velnor::cli
{

namespace
{

constexpr Game DefaultGame = Game::Quake3Arena;

struct FavouritesOptions
{
  std::string action;
  std::optional<std::string> ini;
  Game game = DefaultGame;
  TextForm form = TextForm::Characters;
  std::optional<std::string> operand;
};

// The action has to come first because it decides which options are known: --game goes with add
// alone, --raw with list and add. Elsewhere they fall through to TakeOperand, which refuses them
// as unknown options, or for list to the message of its own.
FavouritesOptions ParseFavourites(const Arguments& args)
{
  FavouritesOptions options;
  if (args.empty() || (args[0] != "list" && args[0] != "add" && args[0] != "remove"))
  {
    throw UsageError("favourites needs list, add or remove");
  }
  options.action = args[0];
  const std::string command = "favourites " + options.action;
  for (std::size_t i = 1; i < args.size(); ++i)
  {
    const std::string& arg = args[i];
    if (arg == "--ini")
    {
      options.ini = OptionValue(args, i);
    }
    else if (arg == "--game" && options.action == "add")
    {
      options.game = GameOfOption(OptionValue(args, i));
    }
    else if (arg == "--raw" && options.action != "remove")
    {
      options.form = TextForm::Raw;
    }
    else if (options.action == "list" && arg == "--" && i + 1 == args.size())
    {
      // The end of the options; list takes no operand after it.
    }
    else if (options.action == "list")
    {
      throw UsageError("favourites list takes no argument \"" + arg + "\"");
    }
    else
    {
      TakeOperand(args, i, options.operand, command, options.action == "add" ? "NAME" : "N");
    }
  }
  // TakeOperand never runs when the operand is left out, so only this check notices it;
  // RunFavourites dereferences the operand of add and remove without testing it again.
  if (options.action != "list")
  {
    RequireOperand(options.operand, command, options.action == "add" ? "NAME" : "N");
  }
  return options;
}

// Favourites.txt beside the settings file: the one named, or the one the
// velnor program reads, whose folder is made when missing.
std::string FavouritesPath(const FavouritesOptions& options, bool writing)
{
  // A bare file name has an empty parent path, so the result is then relative to the current
  // folder, like the settings file itself.
  if (options.ini)
  {
    return Utf8FromPath(PathFromUtf8(*options.ini).parent_path() / FavouritesFileName);
  }
  const std::string directory = DefaultSettingsDirectory(HomePlacesOfThisUser());
  // Only a change makes the folder; list leaves the disk as it is.
  if (writing && !directory.empty())
  {
    MakeSettingsDirectory(directory);
  }
  return directory + FavouritesFileName;
}

void PrintLine(std::string_view text)
{
  // Written by length, since a string_view need not end in a zero byte.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

// Skipped lines are told on standard error, so the output of list holds nothing but entries, and
// the command goes on with the lines that could be read.
Favourites Read(const std::string& path)
{
  Favourites favourites = ReadFavourites(path);
  for (const SkippedLine& skipped : favourites.Skipped())
  {
    const std::string message =
        path + " line " + std::to_string(skipped.line) + " skipped: " + skipped.reason;
    std::fprintf(stderr, "velnor-cli: %s\n", ControlsEscaped(message).c_str());
  }
  return favourites;
}

// ParseInteger lets "-1" through as a whole number; it is refused here because the cast to size_t
// would turn it into a huge position. Whether an entry stands at the position is not checked here.
std::size_t Position(const std::string& text)
{
  const long long position = ParseInteger(text, "N");
  if (position < 0)
  {
    throw UsageError("N counts from 0");
  }
  return static_cast<std::size_t>(position);
}

} // namespace

int RunFavourites(const Arguments& args)
{
  const FavouritesOptions options = ParseFavourites(args);
  // Comes before the lock, because for add and remove this call makes the default folder in which
  // the lock file is to stand.
  const std::string path = FavouritesPath(options, options.action != "list");
  // A change holds the file from its read to its write, as the game files' do.
  std::optional<FileLock> lock;
  // Declared outside the if so that the lock lasts until the function returns, after the write;
  // for list it stays empty.
  if (options.action != "list")
  {
    lock.emplace(path, LockOn::LockFileBeside);
  }
  Favourites favourites = Read(path);
  if (options.action == "list")
  {
    const std::vector<Favourite> entries = favourites.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
      // Raw, as the file holds it; else escaped as the file escapes it, in
      // the terminal's characters.
      const std::string name = options.form == TextForm::Raw
                                 ? EscapeFavourite(entries[i].name)
                                 : TerminalText(entries[i].name, options.form);
      // Three fields parted by tabs: the position counted from 0, as remove takes its N, then the
      // game's key and the name.
      PrintLine(std::to_string(i) + "\t" + std::string(InfoOf(entries[i].game).key) + "\t" + name);
    }
    return 0;
  }
  if (options.action == "add")
  {
    const std::size_t position = favourites.Add({options.game, TextArgument(*options.operand, options.form)});
    WriteFavourites(path, favourites);
    PrintLine(std::to_string(position));
    return 0;
  }
  // A wrong N throws inside Position, before anything is removed or written, so the file stays as
  // it was.
  favourites.Remove(Position(*options.operand));
  WriteFavourites(path, favourites);
  return 0;
}

} // namespace velnor::cli

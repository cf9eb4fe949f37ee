/*
 * Builds the two texts of the Info page: a title line and one long help text. The help text is two
 * fixed literals with a paragraph between them that is put together from the table of games, so
 * the list of Q3 engine games follows the table while the rest is plain prose. Nothing is kept
 * between calls; each call builds its string anew. The prose describes what other code does, such
 * as the editor's undo, the 35 bytes of a name and the _Backup suffix, so a change of behaviour
 * there has to be carried over here by hand.
 */
#include "app/InfoText.h"

#include <QStringList>

#include "app/Quake3Games.h"

namespace velnor
{

namespace
{

// The Q3 Engine page's games, as the page lists them, and those of them that
// keep their config in a profile.
QString Quake3GamesText()
{
  // Both lists are filled in one pass, so the profile games keep the order they have in the full
  // list.
  QStringList games;
  QStringList withProfiles;
  // A game that the table marks with the Q3 dialect turns up in the help without an edit here.
  for (const Game game : Quake3EngineGames())
  {
    games << GameTitleText(game);
    // A game with profiles goes into both lists: with games A, B and C, of which B and C use
    // profiles, the text says "select one of A, B, C" and later "B and C keep the config in a
    // profile".
    if (InfoOf(game).usesProfiles)
    {
      withProfiles << GameTitleText(game);
    }
  }
  // The wording is plural and joins the names with " and ", which suits two profile games; another
  // number of them in the table calls for a new wording. The newline at the end starts the
  // "Files:" paragraph on its own line.
  return "Q3 Engine: select one of " + games.join(", ") + " and edit the player name. " +
         withProfiles.join(" and ") +
         " keep the config in a profile: when there are several, choose the profile below "
         "the games; the one the game starts with is chosen first.\n";
}

} // namespace

// The title goes in front as it is given; an empty one leaves a line that starts with " - made
// by".
QString InfoTitleLine(const QString& title)
{
  return title + " - made by the Velnor developers for players who like their names in colour.";
}

// The text is plain, with newline characters as its only layout. It begins with an empty line,
// which sets it off from the title line above, and has no newline at its end. Buttons and pages
// are called by their captions, so a caption that is renamed in the window must be renamed here
// too.
QString InfoHelpText()
{
  // QStringLiteral takes only literals, so the paragraph made at run time has to stand between two
  // of them. Neighbouring pieces are joined with nothing in between: each needs its own space or
  // \n at the end, as "choose its " and "folder " give "choose its folder ".
  return QStringLiteral(
             "\n"
             "The menu:\n"
             "Serious Sam: choose the First or the Second Encounter to list all 8 players with "
             "their names. Select a player to edit the name.\n"
             "Talk actions are key bindings that make your player say a text. "
             "Add new Action adds one, Remove Action removes the one selected. "
             "Talk Action chooses the action whose text the editing box shows. "
             "Talk Key binds the action to a key. "
             "You can only select keys not used by other Serious Sam functions!\n") +
         Quake3GamesText() +
         QStringLiteral(
             "Files: open any supported file directly: player profiles (.plr), controls files "
             "(.ctl) "
             "and Quake III engine configs (.cfg).\n"
             "Config: the paths of all supported games. "
             "When program starts, all empty paths were searched in registry. "
             "If a game has moved, clear its path and start the program again, or choose its "
             "folder "
             "with Browse. Beside each path stands where it came from. "
             "Here you also choose the two colours and, below the preview, the speed of the "
             "flashing "
             "background, whether a double-click on a function adds it, and whether a backup copy "
             "(the file name followed by _Backup) is made before a file is saved.\n"
             "\n"
             "The editor:\n"
             "Editing box: the name or talk text with its tags; the line above it says which. The "
             "name and each talk text keep their own changes and their own undo. The title shows "
             "the "
             "file it edits, with a * on each file whose change waits to be saved; with nothing "
             "loaded, the box takes no typing.\n"
             "Preview box: shows the text as the game shows it, with colours, bold, italic, "
             "transparency and flashing.\n"
             "What the others see: the strip below the preview shows the name as the other players "
             "will see it. A Quake III engine server cleans every name: it drops leading spaces, "
             "black colour codes and what goes past 35 bytes, and a name it never receives, or one "
             "with nothing visible left, shows as UnnamedPlayer. Serious Sam's menus and server "
             "list "
             "show the name by their own reading of the tags. A talk text shows as it arrives.\n"
             "The meter: how many characters of the typed name show and how many bytes it takes, "
             "against the game's limits; a count over its limit is coloured. When the others see "
             "another text, \"others see\" counts what they see.\n"
             "Findings: one sentence for each thing the game will do with the text. A red one "
             "means "
             "the game would drop the name or crash on it: Velnor will neither save nor copy it. "
             "The "
             "others are warnings: the name is saved, but the game changes it. Rest the mouse on a "
             "finding for its details.\n"
             "Function selector (Serious Sam only): choose a function, then click "
             "\"Add function at Cursor\" or double-click it.\n"
             "Colour selector (Quake III engine games only): click a colour to add it, or reach "
             "the "
             "colours with Tab, choose one with the arrow keys and press Space. Each colour's "
             "tooltip "
             "gives its code and name.\n"
             "Flashing background: the background fades between two colours, which helps to read "
             "text of many colours.\n"
             "Kill all tags: removes every tag from the text.\n"
             "Copy: puts the name on the clipboard as it stands, as a console command "
             "(/name \"...\") or as a config line (seta name \"...\").\n"
             "Save: writes what was changed, the name, the talk actions or both, and you stay "
             "where "
             "you are. Nothing you type is dropped unasked: before another player, Encounter, "
             "game, "
             "profile or file would replace a change, and before the window closes, Velnor asks "
             "whether to save it (Save, Discard or Cancel).\n"
             "Keys: Ctrl+S saves. Ctrl+Z and Ctrl+Y undo and redo every change of the text, the "
             "tools' too. Ctrl+Tab or Ctrl+PgDown goes to the next page, Ctrl+Shift+Tab or "
             "Ctrl+PgUp to the one before. Alt and an underlined letter presses that button or "
             "opens "
             "that page.\n"
             "\n"
             "The talk-actions are added to your controls in this style:\n"
             "Button\n"
             " Name: ZARQ Talk TextYouTipped\n"
             " Key1: x\n"
             " Key2: None\n"
             " Pressed:  say(\"TextYouTipped\");\n"
             " Released: ;\n"
             "So you can change the key directly in Serious Sam!");
}

} // namespace velnor

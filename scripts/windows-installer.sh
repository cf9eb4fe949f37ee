#!/usr/bin/env bash
# Makes the Windows installer, VelnorSetup-<version>.exe, with NSIS's makensis
# from what the Windows build installs (built as windows-window.sh builds it,
# with its Qt), and tries it under wine in a fresh prefix inside a temporary
# folder of its own, on a virtual display: the programs' version resources and
# manifests, the installer's first page (a screenshot), a silent install with
# its files, shortcut and Uninstall entry, velnor-cli.exe and velnor.exe from
# there (a screenshot), a silent uninstall that keeps the settings, an upgrade
# from an installer of a lower version that keeps them too, with a desktop
# shortcut, a PATH entry and a folder of the player's choice, an uninstall that
# removes the settings when asked, and an install for all users.
# Each step prints what it checked; the first difference fails the script.
# usage: scripts/windows-installer.sh
#   installer:   build/windows-installer/VelnorSetup-<version>.exe
#   screenshots: build/windows-installer/installer.png, build/windows-installer/velnor.png
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows-installer
script_start=$(date +%s)
. scripts/windows-build.sh
build_windows_programs
out=build/windows-installer
mkdir -p "$out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")

# --- what every step uses ----------------------------------------------------

checks=0
pass() {
  checks=$((checks + 1))
  echo "  ok: $*"
}
fail() {
  echo "  FAILED: $*" >&2
  exit 1
}
same() { # WHAT ACTUAL EXPECTED
  if [ "$2" = "$3" ]; then pass "$1: $2"; else fail "$1: \"$2\", expected \"$3\""; fi
}
present() { # PATH WHAT
  if [ -e "$1" ]; then pass "$2"; else fail "$2: $1 is missing"; fi
}
absent() { # PATH WHAT
  if [ ! -e "$1" ] && [ ! -L "$1" ]; then pass "$2"; else fail "$2: $1 is there"; fi
}
step() {
  local now
  now=$(date +%s)
  echo "== $* (at $((now - script_start)) s)"
}
kilobytes() { echo $((($(stat -c %s "$1") + 1023) / 1024)); }

# The version with four numbers, as a file's version resource holds it.
four_numbers() { echo "$1.0.0.0" | cut -d. -f1-4; }
# A version below VERSION (major.minor...): the minor number one lower.
lower_version() {
  local major=${1%%.*} rest=${1#*.}
  local minor=${rest%%.*}
  if [ "$minor" -gt 0 ]; then echo "$major.$((minor - 1))"; else echo "$((major - 1)).9"; fi
}

# The files of STAGE as NSIS includes: FOLDER/install.nsh puts each into
# $INSTDIR, FOLDER/remove.nsh deletes exactly those and then their folders,
# so that the uninstaller never removes what it did not install.
write_file_lists() {
  local stage=$1 folder=$2 file directory last=
  if (cd "$stage" && find . | grep -q '[$"`]'); then
    fail "a staged name holds \$, \" or \`, which NSIS would read as its own"
  fi
  : >"$folder/install.nsh"
  : >"$folder/remove.nsh"
  while IFS= read -r file; do
    directory=$(dirname "$file")
    if [ "$directory" != "$last" ]; then
      echo "SetOutPath \"\$INSTDIR${directory#.}\"" | tr / '\\' >>"$folder/install.nsh"
      last=$directory
    fi
    echo "File \"$PWD/$stage/${file#./}\"" >>"$folder/install.nsh"
    echo "Delete \"\$INSTDIR${file#.}\"" | tr / '\\' >>"$folder/remove.nsh"
  done < <(cd "$stage" && find . -type f | sort)
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r directory; do
    echo "RMDir \"\$INSTDIR${directory#.}\"" | tr / '\\' >>"$folder/remove.nsh"
  done
}

# make_installer VERSION STAGE INSTALLER
make_installer() {
  local lists=$out/lists-$1
  rm -rf "$lists"
  mkdir -p "$lists"
  write_file_lists "$2" "$lists"
  makensis -V2 -DVERSION="$1" -DVERSION4="$(four_numbers "$1")" -DOUTFILE="$PWD/$3" \
    -DICON="$PWD/desktop/icons/velnor.ico" -DWELCOME_BITMAP="$PWD/$out/welcome.bmp" \
    -DINSTALL_LIST="$PWD/$lists/install.nsh" \
    -DREMOVE_LIST="$PWD/$lists/remove.nsh" scripts/windows-installer.nsi >"$lists/makensis.log" ||
    {
      cat "$lists/makensis.log" >&2
      fail "makensis"
    }
}

# --- the installers ------------------------------------------------------------

step "making the installers"
# The picture beside the welcome and finish pages: the icon on the dark of its frame.
convert -size 164x314 xc:'#1d2433' desktop/icons/velnor-128.png -gravity north \
  -geometry +0+48 -composite "BMP3:$out/welcome.bmp"
stage=$out/stage
stage_windows_programs "$stage"
installer=$out/VelnorSetup-$version.exe
start=$(date +%s)
make_installer "$version" "$stage" "$installer"
echo "  $installer: $(kilobytes "$installer") KB, made in $(($(date +%s) - start)) s"
# The older version: the same programs under a lower number, with a file this
# version no longer has, which an upgrade must not leave behind.
old_version=$(lower_version "$version")
old_stage=$out/stage-$old_version
rm -rf "$old_stage"
cp -r "$stage" "$old_stage"
mkdir -p "$old_stage/notes"
printf 'What changed in Velnor %s.\r\n' "$old_version" >"$old_stage/notes/changes.txt"
old_installer=$out/VelnorSetup-$old_version.exe
make_installer "$old_version" "$old_stage" "$old_installer"
echo "  $old_installer: $(kilobytes "$old_installer") KB, for the upgrade"
for program in "$stage"/*.exe; do
  echo "  $(basename "$program"): $(kilobytes "$program") KB"
done

step "the programs say who they are"
for name in velnor velnor-cli; do
  program=$stage/$name.exe
  resources=$(x86_64-w64-mingw32-windres -i "$program" -O rc)
  field() { sed -n "s/^ *VALUE \"$1\", \"\(.*\)\"$/\1/p" <<<"$resources"; }
  same "$name.exe ProductName" "$(field ProductName)" "Velnor"
  same "$name.exe ProductVersion" "$(field ProductVersion)" "$version"
  same "$name.exe FileVersion" "$(field FileVersion)" "$version"
  same "$name.exe OriginalFilename" "$(field OriginalFilename)" "$name.exe"
  same "$name.exe LegalCopyright" "$(field LegalCopyright)" "Copyright (C) 2026 Velnor developers"
  [ -n "$(field FileDescription)" ] || fail "$name.exe has no FileDescription"
  pass "$name.exe FileDescription: $(field FileDescription)"
  same "$name.exe FILEVERSION" "$(sed -n 's/^ *FILEVERSION //p' <<<"$resources")" \
    "$(four_numbers "$version" | sed 's/\./, /g')"
  manifest=$(scripts/windows-inspect.py manifest "$program")
  for element in 'level="asInvoker"' '>PerMonitorV2</dpiAwareness>'; do
    grep -qF "$element" <<<"$manifest" || fail "$name.exe's manifest lacks $element"
    pass "$name.exe's manifest: $element"
  done
done
grep -qF '1 14 /* RT_GROUP_ICON */' <<<"$(x86_64-w64-mingw32-windres -i "$stage/velnor.exe" -O rc)" ||
  fail "velnor.exe carries no icon"
pass "velnor.exe carries the icon"
same "velnor.exe's subsystem" \
  "$(x86_64-w64-mingw32-objdump -p "$stage/velnor.exe" | sed -n 's/^Subsystem\t*//p')" \
  "00000002	(Windows GUI)"
utf8='>UTF-8</activeCodePage>'
grep -qF "$utf8" <<<"$(scripts/windows-inspect.py manifest "$stage/velnor-cli.exe")" ||
  fail "velnor-cli.exe runs without the UTF-8 code page"
pass "velnor-cli.exe's manifest: the UTF-8 active code page"
if grep -qF "$utf8" <<<"$(scripts/windows-inspect.py manifest "$stage/velnor.exe")"; then
  fail "velnor.exe runs in the UTF-8 code page, in which it hands a game a pasted name in UTF-8"
fi
pass "velnor.exe's manifest: the system's code page, which the games paste in"

# --- a fresh Windows -------------------------------------------------------------

step "a fresh wine prefix"
. scripts/virtual-display.sh
start_work_folder
trap 'wineserver --kill 2>/dev/null || true; stop_work_folder' EXIT
start_virtual_display "$work"
export DISPLAY=$display
# Wine's own menu entries and links into the Unix home stay out of the way:
# the prefix's user has a home inside the work folder, and no menu builder.
export HOME=$work/home
mkdir -p "$HOME"
export WINEPREFIX=$work/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot --init
wineserver --wait

# run_windows PROGRAM ARGUMENT...: runs it and every process it starts to their
# end; sets status to its exit code.
run_windows() {
  status=0
  wine "$@" || status=$?
  wineserver --wait
}
wait_for_exit() { # PROCESS WHAT
  timeout 30 tail --pid="$1" -f /dev/null || fail "$2 did not exit within 30 s"
}
windows_variable() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { winepath -u "$1" | sed 's:/$::'; }
# The values of a registry key, one a line: name, type, data (tab-separated);
# status 1 when the key is not there.
registry_key() {
  wine reg query "$1" 2>/dev/null | tr -d '\r' |
    sed -n 's/^    \(.*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1\t\2\t\3/p; s/^    \(.*\)    \(REG_[A-Z_]*\)$/\1\t\2\t/p'
}
registry_value() { # KEY NAME: its type and data, tab-separated; empty when not there
  registry_key "$1" | awk -F'\t' -v name="$2" 'tolower($1) == tolower(name) { print $2 "\t" $3 }'
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnor'
machine_uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnor'

local_app_data=$(windows_variable LOCALAPPDATA)
app_data=$(windows_variable APPDATA)
default_folder="$local_app_data\\Programs\\Velnor"
installed=$(unix_path "$default_folder")
settings=$(unix_path "$app_data")/Velnor
start_menu=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs")/Velnor.lnk
desktop=$(unix_path "$(windows_variable USERPROFILE)\\Desktop")/Velnor.lnk
program_files=$(unix_path "$(windows_variable ProgramW6432)")
echo "  per-user folder: $default_folder; settings: $app_data\\Velnor"

# expect_installed FOLDER STAGE: the folder holds the staged files as they are,
# the uninstaller and the marker, nothing else.
expect_installed() {
  local folder=$1 stage=$2 file
  same "files in $(basename "$folder")" "$(cd "$folder" && find . -type f | sort | tr '\n' ' ')" \
    "$( (cd "$stage" && find . -type f && echo ./Uninstall.exe && echo ./Velnor.installed) | sort | tr '\n' ' ')"
  while IFS= read -r file; do
    cmp -s "$stage/$file" "$folder/$file" || fail "$file differs from the staged one"
  done < <(cd "$stage" && find . -type f)
  pass "each file as staged"
}
# expect_shortcut LNK FOLDER: the shortcut starts velnor.exe in the Windows FOLDER with its icon.
expect_shortcut() {
  local lines
  mapfile -t lines < <(scripts/windows-inspect.py shortcut "$1")
  same "$(basename "$(dirname "$1")")/Velnor.lnk target" "${lines[0]}" "$2\\velnor.exe"
  same "its icon" "${lines[1]},${lines[2]}" "$2\\velnor.exe,0"
}
# expect_entry VERSION FOLDER: the Uninstall entry of the current user.
expect_entry() {
  local values
  values=$(registry_key "$uninstall_key") || fail "no Uninstall entry $uninstall_key"
  field() { awk -F'\t' -v name="$1" '$1 == name { print $3 }' <<<"$values"; }
  same "DisplayName" "$(field DisplayName)" "Velnor"
  same "DisplayVersion" "$(field DisplayVersion)" "$1"
  same "Publisher" "$(field Publisher)" "Velnor developers"
  same "DisplayIcon" "$(field DisplayIcon)" "$2\\velnor.exe,0"
  same "InstallLocation" "$(field InstallLocation)" "$2"
  same "UninstallString" "$(field UninstallString)" "\"$2\\Uninstall.exe\""
  same "QuietUninstallString" "$(field QuietUninstallString)" "\"$2\\Uninstall.exe\" /S"
  local size total
  size=$(($(field EstimatedSize)))
  total=$(find "$(unix_path "$2")" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int(sum / 1024) }')
  if [ $((size - total)) -gt 1 ] || [ $((total - size)) -gt 1 ]; then
    fail "EstimatedSize $size KB, the folder holds $total KB"
  fi
  pass "EstimatedSize: $size KB (the folder: $total KB)"
}
# uninstall_quietly [ARGUMENT]: runs the entry's QuietUninstallString, as
# package managers do.
uninstall_quietly() {
  local quiet uninstaller
  quiet=$(registry_value "$uninstall_key" QuietUninstallString | cut -f2)
  uninstaller=${quiet% /S}
  uninstaller=${uninstaller#\"}
  uninstaller=${uninstaller%\"}
  run_windows "$uninstaller" /S "$@"
  same "the uninstaller's exit code" "$status" 0
}
expect_no_entry() {
  if registry_key "$uninstall_key" >/dev/null; then fail "the Uninstall entry is still there"; fi
  pass "no Uninstall entry"
}

# --- the installer as a player sees it -------------------------------------------

step "the installer as a player starts it (cancelled on its options page)"
wine "$installer" &
setup=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Velnor Setup" | head -n 1) ||
  fail "the installer's window did not show within 60 s"
pass "the installer shows its window"
sleep 2
import -window root -trim +repage "$out/installer.png"
pass "screenshot of its welcome page: $out/installer.png"
xdotool key --window "$window" Return
sleep 2
xdotool key --window "$window" Escape
sleep 1
xdotool key Return
wait_for_exit "$setup" "the cancelled installer"
wineserver --wait
absent "$installed" "a cancelled install leaves no folder"
expect_no_entry

# --- install, use, uninstall -------------------------------------------------------

step "silent install: VelnorSetup-$version.exe /S"
path_before=$(registry_value 'HKCU\Environment' Path)
start=$(date +%s)
run_windows "$installer" /S
same "exit code" "$status" 0
echo "  installed in $(($(date +%s) - start)) s"
expect_installed "$installed" "$stage"
expect_shortcut "$start_menu" "$default_folder"
absent "$desktop" "no desktop shortcut unless asked"
expect_entry "$version" "$default_folder"
same "the user's PATH" "$(registry_value 'HKCU\Environment' Path)" "$path_before"
if registry_key "$machine_uninstall_key" >/dev/null; then fail "an entry for all users"; fi
pass "nothing for all users"

step "velnor-cli.exe from the installed folder"
cli="$default_folder\\velnor-cli.exe"
# The first favourite makes the settings folder, where the window's demo
# settings then go too.
run_windows "$cli" favourites add --game sam "Installed Sam" >/dev/null
same "favourites add" "$status" 0
present "$settings/Favourites.txt" "favourites in %APPDATA%\\Velnor"
absent "$installed/Favourites.txt" "no favourites in the program's folder"
demo='C:\demo'
run_windows "$cli" demo "$demo" --ini "$app_data\\Velnor\\Velnor.ini"
same "demo" "$status" 0
profile="$demo\\SeriousSam\\Players\\Player0.plr"
run_windows "$cli" name set "$profile" "Installed Sam"
same "name set" "$status" 0
same "name get" "$(wine "$cli" name get "$profile" | tr -d '\r')" "Installed Sam"

step "velnor.exe from the Start menu shortcut's target"
target=$(scripts/windows-inspect.py shortcut "$start_menu" | head -n 1)
touch "$work/started"
sleep 1
wine "$target" &
velnor=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --classname velnor.exe | head -n 1) ||
  fail "velnor.exe showed no window within 60 s"
pass "velnor.exe shows its window"
sleep "${VELNOR_START_DELAY:-5}"
import -window root -trim +repage "$out/velnor.png"
pass "screenshot: $out/velnor.png"
# Exit by its accelerator, and Yes should it ask whether to quit.
xdotool windowfocus "$window"
xdotool key alt+x
sleep 2
kill -0 "$velnor" 2>/dev/null && xdotool key Return
wait_for_exit "$velnor" "velnor.exe"
velnor=
wineserver --wait
[ "$settings/Velnor.ini" -nt "$work/started" ] || fail "velnor.exe wrote no Velnor.ini in %APPDATA%\\Velnor"
pass "velnor.exe wrote its Velnor.ini at close in %APPDATA%\\Velnor"
expect_installed "$installed" "$stage"
cp "$settings/Velnor.ini" "$settings/Favourites.txt" "$work/"

step "silent uninstall"
uninstall_quietly
absent "$installed" "the program's folder"
absent "$start_menu" "the Start menu shortcut"
expect_no_entry
same "the user's PATH" "$(registry_value 'HKCU\Environment' Path)" "$path_before"
cmp -s "$work/Velnor.ini" "$settings/Velnor.ini" || fail "Velnor.ini changed or went"
cmp -s "$work/Favourites.txt" "$settings/Favourites.txt" || fail "Favourites.txt changed or went"
pass "Velnor.ini and Favourites.txt kept as they were"

# --- an upgrade ----------------------------------------------------------------------

step "VelnorSetup-$old_version.exe /S /DESKTOP /PATH /D=C:\\Games\\Velnor"
# A PATH of the player's own, and a folder of games the install goes into.
player_path='C:\Tools;%USERPROFILE%\bin'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$player_path" /f >/dev/null
games=$(unix_path 'C:\')/Games
mkdir -p "$games"
echo "the player's own" >"$games/list.txt"
chosen='C:\Games\Velnor'
run_windows "$old_installer" /S /DESKTOP /PATH "/D=$chosen"
same "exit code" "$status" 0
expect_installed "$games/Velnor" "$old_stage"
expect_entry "$old_version" "$chosen"
expect_shortcut "$desktop" "$chosen"
same "the user's PATH" "$(registry_value 'HKCU\Environment' Path)" "REG_EXPAND_SZ	$player_path;$chosen"

step "upgrade: VelnorSetup-$version.exe /S"
run_windows "$installer" /S
same "exit code" "$status" 0
expect_installed "$games/Velnor" "$stage"
absent "$games/Velnor/notes" "the older version's own files"
expect_entry "$version" "$chosen"
expect_shortcut "$start_menu" "$chosen"
expect_shortcut "$desktop" "$chosen"
same "the user's PATH, the folder once" "$(registry_value 'HKCU\Environment' Path)" \
  "REG_EXPAND_SZ	$player_path;$chosen"
cmp -s "$work/Velnor.ini" "$settings/Velnor.ini" || fail "Velnor.ini changed or went"
cmp -s "$work/Favourites.txt" "$settings/Favourites.txt" || fail "Favourites.txt changed or went"
pass "Velnor.ini and Favourites.txt kept as they were"

step "silent uninstall with /REMOVESETTINGS"
uninstall_quietly /REMOVESETTINGS
absent "$games/Velnor" "the program's folder"
same "the player's folder around it" "$(ls "$games")" "list.txt"
absent "$start_menu" "the Start menu shortcut"
absent "$desktop" "the desktop shortcut"
expect_no_entry
same "the user's PATH, as the player had it" "$(registry_value 'HKCU\Environment' Path)" \
  "REG_EXPAND_SZ	$player_path"
absent "$settings" "the settings"

# Wine starts every program elevated, as if the player had chosen "Run as
# administrator"; the refusal of /ALLUSERS without elevation is Windows's own.
step "for all users: VelnorSetup-$version.exe /S /ALLUSERS (wine runs it elevated)"
run_windows "$installer" /S /ALLUSERS
same "exit code" "$status" 0
machine_folder='C:\Program Files\Velnor'
expect_installed "$program_files/Velnor" "$stage"
user_uninstall_key=$uninstall_key
uninstall_key=$machine_uninstall_key
expect_entry "$version" "$machine_folder"
common_start_menu=$(unix_path "$(windows_variable ProgramData)\Microsoft\Windows\Start Menu\Programs")/Velnor.lnk
expect_shortcut "$common_start_menu" "$machine_folder"
absent "$start_menu" "no shortcut of the user's own"
if registry_key "$user_uninstall_key" >/dev/null; then fail "an Uninstall entry of the user's own"; fi
pass "no Uninstall entry of the user's own"
uninstall_quietly
absent "$program_files/Velnor" "the program's folder"
absent "$common_start_menu" "the Start menu shortcut"
expect_no_entry

echo "== $checks checks passed in $(($(date +%s) - script_start)) s;" \
  "installer $(kilobytes "$installer") KB: $installer"

#!/usr/bin/env bash
# The real game as a test. Starts OpenArena's dedicated server and its client
# (Debian's packages, installed when missing) on this machine's loopback, the
# client on a virtual display with a home folder of its own whose configs
# velnor-cli wrote, and for each name of the table below compares the name the
# server announces for the client with what `velnor-cli check --raw --game oa NAME`
# says the others see (its first line). The first name reaches the server in
# the connect packet from q3config.cfg; each next one is a config of its own
# that the running client is told to exec, as a player's `exec` would. The
# last of them is the longest name velnor-cli lets the client send. Then a name
# just under what the server takes from this client gets in, and one byte more
# gets the client dropped.
#
# usage: scripts/game-test.sh [--cli PROGRAM] [--record FILE]
#        scripts/game-test.sh [--cli PROGRAM] --recorded FILE
#   --cli PROGRAM    the velnor-cli to ask (default build/release/cli/velnor-cli)
#   --record FILE    also writes what the server announced into FILE
#   --recorded FILE  compares with a table --record wrote, without the game
# Status 0 when every name agrees, 1 when one does not or the game failed.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
# Names are bytes, not characters, for every pattern and substring below.
export LC_ALL=C

usage() {
  echo "usage: $0 [--cli PROGRAM] [--record FILE] | [--cli PROGRAM] --recorded FILE" >&2
  exit 2
}
cli=build/release/cli/velnor-cli
record=
recorded=
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case $1 in
    --cli) cli=$2 ;;
    --record) record=$2 ;;
    --recorded) recorded=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[ -z "$record" ] || [ -z "$recorded" ] || usage
if [ ! -x "$cli" ]; then
  echo "$0: no velnor-cli at $cli; build it first (cmake --build build/release --target velnor-cli)" >&2
  exit 1
fi

# The names, each written as printf's %b reads it: bytes outside 0x21-0x7E and
# the backslash as \xNN, as the recorded table writes them.
names=(
  '^1Red^7Fox'                                        # colours, sent when connecting
  '^0Shadow'                                          # black on every letter
  '^1Red^0Black'                                      # black beside another colour
  '9^0Lives'                                          # black letters after a white digit
  '^0Black^1!'                                        # black letters, a red mark
  '^1^0Dark'                                          # a colour straight before black
  '^0A^1'                                             # black letter, a colour after it
  '^8Orange'                                          # ^8, OpenArena's ninth colour
  '^9Nine'                                            # ^9, past the palette
  '^aAlpha^xRay'                                      # letters after the caret
  '^1ABCDEFGHIJKLMNOPQRSTUVWXYZ012345^2jkl'           # 40 bytes, a code across byte 35
  'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd'          # 40 bytes, no code
  '\x20\x20\x20ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678'   # 38 bytes, 35 once cleaned
  '^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0^0Z'             # 37 bytes, the letter past 35
  '100%'                                              # percent sign
  'Ren\xE9'                                           # a high byte
  '^\xB8Dot'                                          # a high byte after a caret
  '^1^2^3'                                            # only codes
  '^0'                                                # only black
  '\x20\x20\x20Lead'                                  # leading spaces
  'a\x20\x20\x20\x20\x20b'                            # five spaces in a row
  'a\x20\x20^1\x20\x20b'                              # four spaces around a code
  '\x20\x20^1\x20\x20Lead'                            # leading spaces around a code
  '\x20\x20\x20'                                      # only spaces
  '^7\x20'                                            # a colour and a space
  'Caret^'                                            # a caret at the end
  '^^7Hat'                                            # a caret before a code
  ''                                                  # empty
  '^^00'                                              # cleaned again: ^0, then nothing
  '!^^00'                                             # the same after a mark
  '^a^0'                                              # a letter after a caret is no colour
  '^9^0q'                                             # a digit after a caret is no colour
  '^a^0q'                                             # and the black letter after it
  '^0\x01A'                                           # a control byte where codes go
  '^1\x7F'                                            # nothing visible once it goes
  '^1Tab\x09Me'                                       # control bytes the server keeps
  '^1Del\x7F'
  '^1Bel\x07'
  '^1Esc\x1B'
)

# NAME with every byte outside 0x21-0x7E and the backslash as \xNN.
escaped() {
  local text=$1 out= c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      [!!-~] | '\') printf -v c '\\x%02X' "'$c" ;;
    esac
    out+=$c
  done
  printf '%s' "$out"
}

# The first line of check's answer for NAME, or why there is none.
others_see() {
  local answer status=0
  answer=$("$cli" check --raw --game oa "$1" 2>&1) || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    printf '(velnor-cli check failed with status %s: %s)' "$status" "${answer%%$'\n'*}"
    return
  fi
  printf '%s' "${answer%%$'\n'*}"
}

# Compares announced[i] with check's answer for each name; prints the names
# that disagree and a summary, and returns 1 when one disagrees.
compare() {
  local i predicted wrong=0
  for i in "${!names[@]}"; do
    predicted=$(others_see "$(printf '%b' "${names[i]}")")
    # check cannot know the client number the server gives a nameless player
    # ("Nameless<n>"); the test's client is number 0.
    predicted=${predicted//<n>/0}
    if [ "$predicted" != "${announced[i]}" ]; then
      wrong=$((wrong + 1))
      printf '"%s": the server announced "%s", velnor-cli check says "%s"\n' "${names[i]}" \
        "$(escaped "${announced[i]}")" "$(escaped "$predicted")"
    fi
  done
  echo "${#names[@]} names: $((${#names[@]} - wrong)) agree with velnor-cli check --game oa, $wrong disagree"
  [ "$wrong" -eq 0 ]
}

announced=()
if [ -n "$recorded" ]; then
  names=()
  while IFS= read -r line; do
    case $line in '#'* | '') continue ;; esac
    names+=("${line%%$'\t'*}")
    announced+=("$(printf '%b' "${line#*$'\t'}")")
  done <"$recorded"
  compare
  exit
fi

# The longest name velnor-cli lets OpenArena's client send, and the longest
# address it allows for, which the server adds to the userinfo: from its
# refusal of a longer name.
refusal=$("$cli" check --game oa "$(printf '%*s' 2000 '' | tr ' ' x)" || true)
longest=$(sed -n 's/.* sends a name of at most \([0-9]*\) bytes.*/\1/p' <<<"$refusal")
address_room=$(sed -n "s/.*the player's address of up to \([0-9]*\) bytes.*/\1/p" <<<"$refusal")
if [ -z "$longest" ] || [ -z "$address_room" ]; then
  echo "$0: velnor-cli check --game oa gave no longest name:" >&2
  printf '%s\n' "$refusal" >&2
  exit 1
fi
names+=("$(printf '%*s' "$longest" '' | tr ' ' L)")

scripts/deps.sh game

# Everything the game writes stays below this folder: both homes (the games
# keep their configs, keys, logs and Mesa its shader cache there), the virtual
# display's number and log, and the client's input.
work=$(mktemp -d)
server=
client=
xvfb=
# The games are killed outright: their files are thrown away, and the client
# can hang in its own handler of a stop signal (seen: stuck in its GL shutdown
# while still connecting).
cleanup() {
  local process
  for process in "$client" "$server"; do
    if [ -n "$process" ]; then
      kill -KILL "$process" 2>/dev/null || true
    fi
  done
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A stopped script stops its game too.
trap 'exit 1' INT TERM HUP
started=$SECONDS

# env and its arguments that give a game program FOLDER as its home, with the
# XDG folders inside it, in the array home: Mesa keeps its shader cache in
# XDG_CACHE_HOME, else below the home the password file names, not HOME. The
# game is started through env, so that its process id is the one to stop.
in_home() {
  local folder=$1
  mkdir -p "$folder"
  home=(env "HOME=$folder" "XDG_CONFIG_HOME=$folder/.config" "XDG_DATA_HOME=$folder/.local/share"
    "XDG_CACHE_HOME=$folder/.cache")
}

# The client's configs: q3config.cfg holds the first name, nameNN.cfg each next
# one. Each also sets the handicap to the name's number, a setting the client
# sends with the name and the server's log shows beside it, so that each
# announced name is matched to the config that sent it.
configs=$work/client/.openarena/baseoa
mkdir -p "$configs"
config_of() {
  [ "$1" -eq 1 ] && echo "$configs/q3config.cfg" || printf '%s/name%02d.cfg' "$configs" "$1"
}
# Each starts as the game writes a config, and velnor-cli sets the name in it.
# No game reads these files yet, so a game running elsewhere on the machine
# must not stop the test (--force); the names' warnings are no news here.
for i in "${!names[@]}"; do
  number=$((i + 1))
  file=$(config_of "$number")
  printf '// generated by quake, do not modify\nseta handicap "%d"\nseta name "UnnamedPlayer"\n' \
    "$number" >"$file"
  if ! "$cli" name set --force "$file" "$(printf '%b' "${names[i]}")" 2>"$work/name-set.err"; then
    echo "$0: velnor-cli name set refused ${names[i]}:" >&2
    cat "$work/name-set.err" >&2
    exit 1
  fi
done

# The dedicated server, on loopback only, with its log written as it goes; a
# client may rename itself at once and as often as it likes.
log=$work/server/.openarena/baseoa/games.log
in_home "$work/server"
"${home[@]}" /usr/games/openarena-server \
  +set dedicated 1 +set net_enabled 1 +set net_ip 127.0.0.1 +set net_port 27960 \
  +set sv_floodProtect 0 +set g_minNameChangePeriod 0 +set g_maxNameChanges 0 \
  +set g_log games.log +set g_logSync 1 +set bot_enable 0 +map oa_dm1 \
  </dev/null >"$work/server.out" 2>&1 &
server=$!

# Fails with the last lines of its output when the process PID, the server or
# the client (WHAT), has ended.
still_running() {
  local pid=$1 what=$2
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$0: the $what ended early; its output:" >&2
    tail -n 30 "$work/$what.out" >&2
    exit 1
  fi
}

# Waits up to SECONDS for a line of FILE that matches PATTERN (grep's basic
# syntax) and prints the first one.
wait_for_line() {
  local file=$1 pattern=$2 seconds=$3 line tick
  for ((tick = 0; tick < seconds * 10; tick++)); do
    if line=$(grep -a -m 1 -e "$pattern" "$file" 2>/dev/null); then
      printf '%s\n' "$line"
      return 0
    fi
    still_running "$server" server
    [ -z "$client" ] || still_running "$client" client
    sleep 0.1
  done
  echo "$0: no line \"$pattern\" in $(basename "$file") within $seconds s" >&2
  exit 1
}

port=$(wait_for_line "$work/server.out" '^Opening IP socket: 127\.0\.0\.1:' 60)
# The address the server sees the client at.
client_address=127.0.0.1
port=${port##*:}
# The game's first line: from here the server reads the client's packets only
# once the map runs.
wait_for_line "$log" 'InitGame:' 60 >/dev/null

# The client on a virtual display, drawn by Mesa's software GL, without sound,
# listening on loopback too; it reads console commands from its standard input.
. scripts/virtual-display.sh
start_virtual_display "$work"
mkfifo "$work/client-input"
exec 4<>"$work/client-input"
in_home "$work/client"
"${home[@]}" "DISPLAY=$display" LIBGL_ALWAYS_SOFTWARE=1 /usr/games/openarena \
  +set r_fullscreen 0 +set r_mode 0 +set cl_renderer opengl1 +set com_maxfps 20 \
  +set s_initsound 0 +set net_enabled 1 +set net_ip 127.0.0.1 +set cl_allowDownload 0 \
  +connect "127.0.0.1:$port" <&4 >"$work/client.out" 2>&1 &
client=$!

# The name the server announced with handicap NUMBER: the n field of the log
# line the game writes for each change of a client's settings.
announced_name() {
  local line
  line=$(wait_for_line "$log" "ClientUserinfoChanged: 0 .*\\\\hc\\\\$1\\\\" "$2")
  line=${line#*ClientUserinfoChanged: 0 n\\}
  printf '%s' "${line%%\\t\\*}"
}

announced+=("$(announced_name 1 90)")
wait_for_line "$log" 'ClientBegin: 0' 30 >/dev/null
connected=$SECONDS
for ((number = 2; number <= ${#names[@]}; number++)); do
  echo "exec $(basename "$(config_of "$number")")" >&4
  announced+=("$(announced_name "$number" 10)")
done
# The server adds the address it sees, 127.0.0.1, where velnor-cli allows for
# the longest one: a name that much longer still gets in, one byte more gets
# the client dropped. velnor-cli refuses both. These configs keep the
# handicap's default, 100, for the userinfo to be as the game sends it; the
# name tells its announcement.
under=$((longest + address_room - ${#client_address}))
for over in 0 1; do
  name=$(printf '%*s' $((under + over)) '' | tr ' ' U)
  status=0
  "$cli" check --game oa "$name" >/dev/null || status=$?
  if [ "$status" -ne 3 ]; then
    echo "$0: velnor-cli check --game oa does not refuse a name of $((under + over)) bytes" >&2
    exit 1
  fi
  printf 'seta handicap "100"\nseta name "%s"\n' "$name" >"$configs/limit$over.cfg"
  echo "exec limit$over.cfg" >&4
done
wait_for_line "$log" "ClientUserinfoChanged: 0 n\\\\$(printf '%*s' 35 '' | tr ' ' U)\\\\" 10 >/dev/null
wait_for_line "$work/server.out" 'userinfo string length exceeded' 10 >/dev/null
echo "OpenArena: a name of $under bytes got in, one of $((under + 1)) got the client dropped;" \
  "velnor-cli allows $longest"
if grep -a -q 'Name change spam protection\|Maximum name changes' "$work/client.out"; then
  echo "$0: the server refused a name change; the announced names are not the configs'" >&2
  exit 1
fi
echo "OpenArena: the client was in the game after $((connected - started)) s," \
  "the server had announced all ${#names[@]} names after $((SECONDS - started)) s"

if [ -n "$record" ]; then
  {
    echo "# What OpenArena's dedicated server announced for each name its client sent from"
    echo "# a config velnor-cli wrote ($(dpkg-query -W -f='${Package} ${Version}' openarena-server),"
    echo "# $(dpkg-query -W -f='${Package} ${Version}' ioquake3)); written by scripts/game-test.sh --record."
    echo "# Bytes outside 0x21-0x7E and the backslash are written \\xNN."
    printf '# name\tannounced\n'
    for i in "${!names[@]}"; do
      printf '%s\t%s\n' "${names[i]}" "$(escaped "${announced[i]}")"
    done
  } >"$record"
fi
compare

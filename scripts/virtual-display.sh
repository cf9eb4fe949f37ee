# Sourced by the scripts that start a program on a virtual display.
# start_virtual_display FOLDER: starts Xvfb on the first free display, which the
# server itself picks and writes once it accepts clients; sets xvfb to its
# process id and display to ":N". A server that ends first, or says nothing
# within 10 s, fails the script with its log. FOLDER is the caller's own and
# receives the number and the log.
start_virtual_display() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$folder/display" && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^[0-9][0-9]*$' "$folder/display"; then
    if kill -0 "$xvfb" 2>/dev/null; then
      echo "$0: the virtual display (Xvfb) gave no display number within 10 s" >&2
    else
      echo "$0: the virtual display (Xvfb) did not start:" >&2
    fi
    cat "$folder/xvfb.log" >&2
    exit 1
  fi
  display=:$(cat "$folder/display")
}

# start_work_folder: a folder of the caller's own in work, removed when the
# script ends, after the program it started (its process id in velnor) and the
# virtual display (xvfb) are stopped.
start_work_folder() {
  work=$(mktemp -d)
  xvfb=
  velnor=
  trap stop_work_folder EXIT
}
stop_work_folder() {
  [ -n "$velnor" ] && kill "$velnor" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

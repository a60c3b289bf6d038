# Sourced by the tests that drive the app in a real window under xvfb-run. They set `app` first.
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }

# eventually DESCRIPTION COMMAND...
eventually() {
  for _ in {1..150}; do "${@:2}" && return; sleep 0.2; done
  fail "$1"
}

# start_app ARGUMENT...: starts the app on the empty data folder, sets `pid` and `window`, and makes the window
# 1200 x 720.
start_app() {
  cd /
  "$app" --data "$data" "$@" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Puzzle Park')
  xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 720 windowfocus --sync "$window"
}

# at X Y: the window's pixel for a point of the view, while the window is 1200 x 720.
at() { echo $(($1 * 3 / 2)) $(((480 - $2) * 3 / 2)); }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; }

screen() { xwd -silent -id "$window" | cksum; }
stands_still() { local before; before=$(screen); sleep 0.6; [[ $(screen) == "$before" ]]; }

accept() { click 504 53; grep -qs agreed "$data/consent.txt"; }

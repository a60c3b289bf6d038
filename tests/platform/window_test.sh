#!/usr/bin/env bash
# Plays a first start in a real window, with a real mouse and keyboard. Runs under xvfb-run.
set -euo pipefail
app=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }

# eventually DESCRIPTION COMMAND...
eventually() {
  for _ in {1..150}; do "${@:2}" && return; sleep 0.2; done
  fail "$1"
}

# click X Y, in view coordinates; the window is 1200 x 720.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 2)) $(((480 - $2) * 3 / 2)) click 1; }

screen() { xwd -silent -id "$window" | cksum; }

# The title menu twinkles all the time, while the catalogue stands still.
stands_still() { local before; before=$(screen); sleep 0.6; [[ $(screen) == "$before" ]]; }
moves() { ! stands_still; }

accept() { click 504 53; grep -qs agreed "$data/consent.txt"; }
has_quit() { xdotool key Escape; sleep 0.3; ! kill -0 "$pid" 2>/dev/null; }

cd /
"$app" --data "$data" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Puzzle Park')
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 720 windowfocus --sync "$window"

eventually "accepting the consent dialog is reported" accept
eventually "the title menu is animated" moves
xdotool windowunmap --sync "$window" sleep 0.5 windowmap --sync "$window" windowfocus --sync "$window"
eventually "it goes on after having been minimised" moves
click 400 105
eventually "start leads to the catalogue" stands_still
xdotool key Escape
eventually "Escape leads back to the title menu" moves
eventually "Escape quits from the title menu" has_quit
wait "$pid" || fail "the app exits with status 0"

#!/usr/bin/env bash
# Writes a stroke on the digit pad in a real window, and sees it stay while the window changes size. Runs under
# xvfb-run.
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

# at X Y: the window's pixel for a point of the view, while the window is 1200 x 720.
at() { echo $(($1 * 3 / 2)) $(((480 - $2) * 3 / 2)); }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; }

screen() { xwd -silent -id "$window" | cksum; }
stands_still() { local before; before=$(screen); sleep 0.6; [[ $(screen) == "$before" ]]; }

accept() { click 504 53; grep -qs agreed "$data/consent.txt"; }
writes() {
  xdotool mousemove --window "$window" $(at 520 250) mousedown 1
  for x in $(seq 530 10 660); do xdotool mousemove --window "$window" $(at "$x" 220) sleep 0.03; done
  xdotool mouseup 1 sleep 0.3
}

cd /
"$app" --data "$data" --open 10 &
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Puzzle Park')
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 720 windowfocus --sync "$window"

eventually "accepting the consent dialog is reported" accept
eventually "the digit board appears" stands_still
click 736 48
sleep 0.3
eventually "the writing button leads to the pad" stands_still
blank=$(screen)
writes
written=$(screen)
[[ $written != "$blank" ]] || fail "the finger leaves a stroke on the pad"

xdotool windowsize --sync "$window" 640 384 sleep 0.5 windowsize --sync "$window" 1200 720
eventually "the stroke stays when the window changes size" eval '[[ $(screen) == "$written" ]]'

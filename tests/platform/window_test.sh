#!/usr/bin/env bash
# Plays a first start in a real window, with a real mouse and keyboard. Runs under xvfb-run.
set -euo pipefail
app=$1
source "$(dirname "$0")/real_window.sh"

# The title menu twinkles all the time, while the catalogue stands still.
moves() { ! stands_still; }
shows() { [[ $(screen) == "$1" ]]; }
has_quit() { xdotool key Escape; sleep 0.3; ! kill -0 "$pid" 2>/dev/null; }

start_app

eventually "accepting the consent dialog is reported" accept
eventually "the title menu is animated" moves
xdotool windowunmap --sync "$window" sleep 0.5 windowmap --sync "$window" windowfocus --sync "$window"
eventually "it goes on after having been minimised" moves
click 400 105
eventually "start leads to the catalogue" stands_still

# Only what changes is drawn again, so a window that has lost its pixels must be drawn whole.
shown=$(screen)
xdotool windowsize --sync "$window" 900 540 sleep 0.5 windowsize --sync "$window" 1200 720
eventually "a resized window is drawn whole" shows "$shown"
xdotool windowunmap --sync "$window" sleep 0.5 windowmap --sync "$window" windowfocus --sync "$window"
eventually "a window shown again is drawn whole" shows "$shown"
xdotool key Escape
eventually "Escape leads back to the title menu" moves
eventually "Escape quits from the title menu" has_quit
wait "$pid" || fail "the app exits with status 0"

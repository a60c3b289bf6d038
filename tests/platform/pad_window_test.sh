#!/usr/bin/env bash
# Writes a stroke on the digit pad in a real window, and sees it stay while the window changes size. Runs under
# xvfb-run.
set -euo pipefail
app=$1
source "$(dirname "$0")/real_window.sh"

writes() {
  xdotool mousemove --window "$window" $(at 520 250) mousedown 1
  for x in $(seq 530 10 660); do xdotool mousemove --window "$window" $(at "$x" 220) sleep 0.03; done
  xdotool mouseup 1 sleep 0.3
}

start_app --open 10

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

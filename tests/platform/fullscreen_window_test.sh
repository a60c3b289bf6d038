#!/usr/bin/env bash
# Starts the app with --fullscreen on a screen of 1920 x 1080 where no window manager runs, and sees the picture
# fill the largest 5:3 rectangle in the middle (1800 x 1080, from x = 60), with black bars beside it, and a click
# land where it is seen. Runs under xvfb-run with such a screen.
set -euo pipefail
app=$1
source "$(dirname "$0")/real_window.sh"

shot=$data/screen.xwd
take_shot() { xwd -root -silent >"$shot"; }
# field N: a number of the header of xwd's format, which is big-endian.
field() { od -An -tu1 -j $(($1 * 4)) -N 4 "$shot" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
# brightness X Y: the sum of red, green and blue of a pixel of the screen. After the header come a colour
# table (field 19 entries of 12 bytes), then the rows (field 12 bytes each, field 11 bits a pixel).
brightness() {
  local offset=$(($(field 0) + $(field 19) * 12 + $2 * $(field 12) + $1 * $(field 11) / 8))
  od -An -tu1 -j "$offset" -N 3 "$shot" | awk '{ print $1 + $2 + $3 }'
}
lit() { (($(brightness "$1" "$2") > 30)); }
dark() { (($(brightness "$1" "$2") < 10)); }

corners_lit() { take_shot && lit 60 0 && lit 1859 0 && lit 60 1079 && lit 1859 1079; }
bars_dark() { dark 0 0 && dark 59 0 && dark 59 1079 && dark 1860 0 && dark 1860 1079 && dark 1919 540; }
# click X Y: a click on a point of the view, which is shown 2.25 times its size.
click() { xdotool mousemove $((60 + $1 * 9 / 4)) $(((480 - $2) * 9 / 4)) click 1; }

cd /
"$app" --data "$data" --fullscreen &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name 'Puzzle Park' >/dev/null

eventually "the picture reaches the four corners of the rectangle" corners_lit
bars_dark || fail "the bars beside the picture are black"
eventually "a click on the consent dialog's agree button is taken" accept
kill "$pid"

#!/usr/bin/env bash
# Bad input gives one clear line and a status that is not 0.
set -uo pipefail
app=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# refused TEXT COMMAND...
refused() {
  local said
  if said=$("${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "FAILED: ${*:2} said: $said" >&2
    status=1
  fi
}

refused "unknown option --fast" "$app" --fast
refused "--data needs a value" "$app" --data
refused "no family 999" "$app" --open 999
refused "family's number" "$app" --open chess
refused "needs a URL" "$app" --comment-host file:///etc
refused "cannot write to the data folder" "$app" --data /proc/park
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$app" --data "$scratch"
cp "$app" "$scratch/"
refused "no assets folder" "$scratch/puzzle-park" --data "$scratch"

"$app" --help | grep -q -- --comment-host || status=1
exit $status

#!/usr/bin/env bash
# Takes the README's screenshots of the main window from the real program under Xvfb: one per
# family (rezude diagram, hip plan and jack layout, bay, gambrel section), typed in as a user
# would, into docs/screenshots/. Usage: scripts/screenshots.sh [path-to-rezude]
# Without a path it builds the program (make build). It starts the program with settings of
# its own, so it never touches the user's.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)

need=()
for p in xvfb openbox xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

program=${1:-}
if [ -z "$program" ]; then
  make --no-print-directory build
  program="$root/build/app/rezude"
fi

out="$root/docs/screenshots"
mkdir -p "$out"
scratch=$(mktemp -d)
display=:${SCREENSHOT_DISPLAY:-77}
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap finish EXIT

Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  ASAN_OPTIONS=detect_leaks=0 "$program" >/dev/null 2>&1 &
pids+=($!)

# The main window, once start-up has shown it.
window=""
for _ in $(seq 1 60); do
  window=$(xdotool search --name "^Sparvik - " 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 3
# The disclaimer and the tip of the day, each closed with Enter.
xdotool key Return
sleep 1
xdotool key Return
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 780
sleep 2

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
# A field: click into it, select all it holds, type the text and leave it with Tab.
field() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
  xdotool key Tab
  sleep 1
}
# The roof type's button on the toolbar (0 common gable ... 10 gambrel).
roof() { click $((114 + 23 * $1)) 31; sleep 1; }
shot() { sleep 1; import -window "$window" "$out/$1.png"; echo "docs/screenshots/$1.png"; }

# Common gable, 8/12, 12'-6 1/2" run, 1' overhang: its rezude diagram.
roof 0
field 122 152 "8"
field 160 175 "12'-6 1/2\""
field 160 199 "1'"
click 100 58
shot rezude-diagram

# Hip, 6/12 on both slopes, 14' run, 16" spacing: the plan and the jack layout.
roof 3
field 122 152 "6"
field 122 175 "6"
field 160 199 "14'"
shot hip-plan
click 262 60
shot hip-layout

# Bay with a 6' face on a 12' back at 45 degrees (the projection worked out from them).
roof 6
field 200 54 "6'"
field 322 54 "12'"
field 480 54 "45"
shot bay-plan

# Gambrel with a 16' run: its section.
roof 10
field 160 222 "16'"
shot gambrel-section

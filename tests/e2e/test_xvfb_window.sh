#!/usr/bin/env bash
# End-to-end test of the window: fenwold on a virtual X display shows the start screen of the default skin.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_tool xvfb-run
need_tool import
need_tool python3
setup_run "$@"

# Inside the display: start the program, then take screenshots until the
# picture shows (or the time is up); the screenshot is raw RGB of the root.
# A first start greets the user with "Getting Started", which turns the start
# screen behind it grey: Escape (with the pointer in the middle of the display,
# over the window) closes it, and the screen shows its colours again.
cat >"$SCRATCH/inside.sh" <<'INSIDE'
set -u
"$FENWOLD" >"$SCRATCH/fenwold.log" 2>&1 &
pid=$!
for i in $(seq 1 100); do
  sleep 0.2
  kill -0 "$pid" 2>/dev/null || { echo "fenwold ended"; exit 1; }
  import -window root -depth 8 "rgb:$SCRATCH/screen.rgb" 2>/dev/null || continue
  # The night sky of the start screen (12 1E 46) marks the picture.
  LC_ALL=C grep -qaP '\x12\x1E\x46' "$SCRATCH/screen.rgb" && break
  [ $((i % 10)) -eq 0 ] && python3 "$KEY_TOOL" Escape 640 512
done
root_size=$(import -window root -format '%wx%h' info: 2>/dev/null)
echo "$root_size" >"$SCRATCH/root.size"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
INSIDE
KEY_TOOL="$(cd "$(dirname "$0")" && pwd)/xtest_key.py"
export FENWOLD SCRATCH KEY_TOOL
timeout 100 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$SCRATCH/inside.sh" ||
  fail "the run on the virtual display failed: $(cat "$SCRATCH/fenwold.log" 2>/dev/null)"
[ -s "$SCRATCH/screen.rgb" ] || fail "no screenshot was taken"
root_width=$(cut -dx -f1 "$SCRATCH/root.size")
[ "$root_width" = 1280 ] || fail "the root window is $(cat "$SCRATCH/root.size")"

# The first pixel of the start screen's night sky is the top left corner of the window.
offset=$(LC_ALL=C grep -obaP '\x12\x1E\x46' "$SCRATCH/screen.rgb" | while IFS=: read -r at _; do
  [ $((at % 3)) -eq 0 ] && { echo "$at"; break; }
done)
[ -n "$offset" ] || fail "the start screen is not on the screen: $(cat "$SCRATCH/fenwold.log")"
left=$(((offset / 3) % root_width))
top=$(((offset / 3) / root_width))
echo "window at $left,$top"

pixel() {
  od -An -tu1 -j $(((($2 * root_width) + $1) * 3)) -N3 "$SCRATCH/screen.rgb" | awk '{printf "%d %d %d", $1, $2, $3}'
}
near() {  # pixel x y red green blue
  local r g b
  read -r r g b < <(pixel "$1" "$2")
  local dr=$((r - $3)) dg=$((g - $4)) db=$((b - $5))
  [ "${dr#-}" -le 8 ] && [ "${dg#-}" -le 8 ] && [ "${db#-}" -le 8 ] ||
    fail "pixel $1,$2 is $r $g $b, not $3 $4 $5"
}
# The start screen's sky beside the logo and its grass beside the diamond.
near $((left + 700)) $((top + 100)) 29 47 93
near $((left + 600)) $((top + 700)) 31 74 44
echo "window: the start screen is on the virtual display"

#!/usr/bin/env bash
# End-to-end test of the window: fenwold on a virtual X display shows the frame step's test picture.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_tool xvfb-run
need_tool import
setup_run "$@"

# Inside the display: start the program, then take screenshots until the
# picture shows (or the time is up); the screenshot is raw RGB of the root.
cat >"$SCRATCH/inside.sh" <<'INSIDE'
set -u
"$FENWOLD" >"$SCRATCH/fenwold.log" 2>&1 &
pid=$!
for i in $(seq 1 100); do
  sleep 0.2
  kill -0 "$pid" 2>/dev/null || { echo "fenwold ended"; exit 1; }
  import -window root -depth 8 "rgb:$SCRATCH/screen.rgb" 2>/dev/null || continue
  # The box colour 20 40 80 marks the picture.
  LC_ALL=C grep -qaP '\x20\x40\x80' "$SCRATCH/screen.rgb" && break
done
root_size=$(import -window root -format '%wx%h' info: 2>/dev/null)
echo "$root_size" >"$SCRATCH/root.size"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
INSIDE
export FENWOLD SCRATCH
timeout 100 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$SCRATCH/inside.sh" ||
  fail "the run on the virtual display failed: $(cat "$SCRATCH/fenwold.log" 2>/dev/null)"
[ -s "$SCRATCH/screen.rgb" ] || fail "no screenshot was taken"
root_width=$(cut -dx -f1 "$SCRATCH/root.size")
[ "$root_width" = 1280 ] || fail "the root window is $(cat "$SCRATCH/root.size")"

# The first pixel of the box gives the picture's place: the box is a third
# of 1024 x 768 in the middle.
offset=$(LC_ALL=C grep -obaP '\x20\x40\x80' "$SCRATCH/screen.rgb" | while IFS=: read -r at _; do
  [ $((at % 3)) -eq 0 ] && { echo "$at"; break; }
done)
[ -n "$offset" ] || fail "the test picture is not on the screen: $(cat "$SCRATCH/fenwold.log")"
box_x=$(((offset / 3) % root_width))
box_y=$(((offset / 3) / root_width))
left=$((box_x - (1024 - 341) / 2))
top=$((box_y - (768 - 256) / 2))
echo "picture at $left,$top"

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
bands=("255 255 255" "255 255 0" "0 255 255" "0 255 0" "255 0 255" "255 0 0" "0 0 255" "0 0 0")
for band in 0 1 2 3 4 5 6 7; do
  # shellcheck disable=SC2086
  near $((left + band * 128 + 64)) $((top + 20)) ${bands[$band]}
  # shellcheck disable=SC2086
  near $((left + band * 128 + 64)) $((top + 747)) ${bands[$band]}
done
near $((left + 512)) $((top + 384)) 32 64 128
near $((left + 1023)) $((top + 767)) 0 0 0
echo "window: the test picture is on the virtual display"

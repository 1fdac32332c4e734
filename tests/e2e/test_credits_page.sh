#!/usr/bin/env bash
# End-to-end test of the credits road in a browser: headless Chromium clicks "View Game Credits" on the start
# screen; the credits page then shows its two grids below the upper bar.
set -u
. "$(dirname "$0")/e2e_common.sh"
CHROMIUM=/usr/bin/chromium
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
need_tool python3
need_tool curl
setup_run "$@"

# Points of the default skin's 1024 x 768 screen: the start screen's "View Game Credits"; then the credits
# page's frame, whose white top edge lies just below the upper bar's 112 rows, an empty cell of the left grid
# (the team and the notices) and one of the right grid (the components' notices), each with its colour there.
# The start screen shows dark blue at all three.
CREDITS_BUTTON=900,692
FRAME_TOP=500,117=250,255,252
LEFT_GRID=250,300=255,255,255
RIGHT_GRID=760,300=255,255,255

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 --zirk-showdebug=all
FENWOLD_PID=$LAST_PID
wait_for_web_front_end "$FENWOLD_PID"

profile="$SCRATCH/chromium"
mkdir -p "$profile"
start_background "$SCRATCH/chromium.log" "${NO_DISPLAY[@]}" "$CHROMIUM" --headless --no-sandbox --disable-gpu \
  --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --remote-debugging-port=0 --window-size=1280,1024 \
  $WEB/index.html
CHROMIUM_PID=$LAST_PID
wait_until 300 test -s "$profile/DevToolsActivePort" || fail "Chromium never opened DevTools: $(tail -5 "$SCRATCH/chromium.log")"
devtools_port=$(head -1 "$profile/DevToolsActivePort")
close_getting_started

kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before the click: $(tail -20 "$SCRATCH/fenwold.log")"
timeout 90 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" "${CREDITS_BUTTON%,*}" "${CREDITS_BUTTON#*,}" 80 \
  >"$SCRATCH/click.log" 2>&1 || fail "the click could not be made: $(cat "$SCRATCH/click.log")"
grep -q 'picture 1024x768' "$SCRATCH/click.log" || fail "the browser showed $(cat "$SCRATCH/click.log")"

timeout 90 python3 "$(dirname "$0")/cdp_probe.py" "$devtools_port" 80 "$FRAME_TOP" "$LEFT_GRID" "$RIGHT_GRID" \
  >"$SCRATCH/probe.log" 2>&1 || fail "the credits page did not show: $(cat "$SCRATCH/probe.log")"
kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended: $(tail -20 "$SCRATCH/fenwold.log")"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: \"View Game Credits\" shows the credits page's two grids below the upper bar ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

#!/usr/bin/env bash
# End-to-end test of the web front-end in a browser: headless Chromium shows the screen and a click on it reaches fenwold.
set -u
. "$(dirname "$0")/e2e_common.sh"
CHROMIUM=/usr/bin/chromium
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
need_tool python3
need_tool curl
setup_run "$@"

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode --zirk-showdebug=all
FENWOLD_PID=$LAST_PID
wait_for_web_front_end "$FENWOLD_PID"

profile="$SCRATCH/chromium"
mkdir -p "$profile"
start_background "$SCRATCH/chromium.log" "${NO_DISPLAY[@]}" "$CHROMIUM" --headless --no-sandbox --disable-gpu \
  --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --remote-debugging-port=0 --window-size=1280,1024 \
  http://127.0.0.1:8008/index.html
CHROMIUM_PID=$LAST_PID
wait_until 300 test -s "$profile/DevToolsActivePort" || fail "Chromium never opened DevTools: $(tail -5 "$SCRATCH/chromium.log")"
devtools_port=$(head -1 "$profile/DevToolsActivePort")

timeout 60 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" 100 200 45 >"$SCRATCH/click.log" 2>&1 ||
  fail "the click could not be made: $(cat "$SCRATCH/click.log")"
grep -q 'picture 1024x768' "$SCRATCH/click.log" || fail "the browser showed $(cat "$SCRATCH/click.log")"
wait_until 300 grep -q 'left button down at 100,200' "$SCRATCH/fenwold.log" ||
  fail "the click never reached fenwold: $(grep 'left button' "$SCRATCH/fenwold.log")"
grep -q 'left button up at 100,200' "$SCRATCH/fenwold.log" || fail "no release arrived"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: $(cat "$SCRATCH/click.log"); the click arrived"

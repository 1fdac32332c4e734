#!/usr/bin/env bash
# End-to-end test of the web front-end in a browser: headless Chromium clicks "Exit Game" on the start screen
# and answers "Yes" to the quit question; the program ends with status 0.
set -u
. "$(dirname "$0")/e2e_common.sh"
CHROMIUM=/usr/bin/chromium
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
need_tool python3
need_tool curl
setup_run "$@"

# Points of the default skin's screen: the start screen's "Exit Game" and "Yes" of the quit question in the
# program's fonts.
EXIT_GAME=950,750
YES_BUTTON=675,479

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

step=0
for point in "$EXIT_GAME" "$YES_BUTTON"; do
  step=$((step + 1))
  kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before click $step: $(tail -20 "$SCRATCH/fenwold.log")"
  timeout 90 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" "${point%,*}" "${point#*,}" 80 \
    >"$SCRATCH/click$step.log" 2>&1 || fail "click $step could not be made: $(cat "$SCRATCH/click$step.log")"
  grep -q 'picture 1024x768' "$SCRATCH/click$step.log" || fail "the browser showed $(cat "$SCRATCH/click$step.log")"
done

# "Yes" ends the program: it leaves its main loop and exits with status 0.
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"

stop_process "$CHROMIUM_PID"
echo "browser: \"Exit Game\" and \"Yes\" clicked; the program ended with status 0"

#!/usr/bin/env bash
# End-to-end test of the web front-end in a browser: headless Chromium shows the stand-in page and a click on
# its button reaches the button's call-back; the next screen picture shows the status label's new colour.
set -u
. "$(dirname "$0")/e2e_common.sh"
CHROMIUM=/usr/bin/chromium
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
need_tool python3
need_tool curl
setup_run "$@"

# The stand-in button's centre and a point of the status label clear of its
# text (core/code/framework/stand_in_page.h), and the label's colour after one click.
BUTTON_X=511
BUTTON_Y=359
PROBE_X=318
PROBE_Y=436
CLICKED="232 163 23"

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

timeout 90 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" "$BUTTON_X" "$BUTTON_Y" 80 "$PROBE_X" "$PROBE_Y" \
  >"$SCRATCH/click.log" 2>&1 || fail "the click could not be made: $(cat "$SCRATCH/click.log")"
grep -q 'picture 1024x768' "$SCRATCH/click.log" || fail "the browser showed $(cat "$SCRATCH/click.log")"
wait_until 300 grep -q 'stand-in button clicked 1' "$SCRATCH/fenwold.log" ||
  fail "the click never reached the button: $(tail -20 "$SCRATCH/fenwold.log")"
grep -q 'stand-in button clicked 2' "$SCRATCH/fenwold.log" && fail "one click was counted twice"

read -r r g b < <(sed -n 's/^probe \([0-9]*\),\([0-9]*\),\([0-9]*\)$/\1 \2 \3/p' "$SCRATCH/click.log")
[ -n "${r:-}" ] || fail "no probe of the new picture: $(cat "$SCRATCH/click.log")"
read -r er eg eb <<<"$CLICKED"
for pair in "$r $er" "$g $eg" "$b $eb"; do
  read -r got want <<<"$pair"
  diff=$((got - want))
  [ "${diff#-}" -le 24 ] || fail "the status label shows $r $g $b, not about $CLICKED"
done

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: $(head -1 "$SCRATCH/click.log"); the click reached the button and the picture changed"

#!/usr/bin/env bash
# End-to-end test of the new-game road in a browser: from the start screen "New Custom Game", the wizard's box
# closed, "Add Fictional League", "Start Game" and the human managers dialog's "Start Game". The world is
# created and opens under the game frame: its upper bar and calendar strip show, and its folder exists.
set -u
. "$(dirname "$0")/e2e_common.sh"
CHROMIUM=/usr/bin/chromium
[ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
need_tool python3
need_tool curl
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
NEW_CUSTOM_GAME=216,430
WIZARD_BOX_OK=511,479
ADD_FICTIONAL_LEAGUE=205,477
START_GAME=165,716
MANAGERS_START_GAME=832,604
# Probes of the game frame: a point of the upper bar and one of its calendar strip, with their colours.
UPPER_BAR=300,60
CALENDAR_STRIP=400,30
UPPER_BAR_COLOUR=152,178,215
CALENDAR_STRIP_COLOUR=238,241,248

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0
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

step=0
for point in "$NEW_CUSTOM_GAME" "$WIZARD_BOX_OK" "$ADD_FICTIONAL_LEAGUE" "$START_GAME" "$MANAGERS_START_GAME"; do
  step=$((step + 1))
  kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before click $step: $(tail -20 "$SCRATCH/fenwold.log")"
  timeout 90 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" "${point%,*}" "${point#*,}" 80 \
    >"$SCRATCH/click$step.log" 2>&1 || fail "click $step could not be made: $(cat "$SCRATCH/click$step.log")"
  grep -q 'picture 1024x768' "$SCRATCH/click$step.log" || fail "the browser showed $(cat "$SCRATCH/click$step.log")"
done

# The creation runs on the page's next frames: look until the game frame shows.
near() {  # near R,G,B R,G,B: every channel within 24 (the picture is a JPEG)
  local IFS=,
  local a=($1) b=($2) i
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le 24 ] || return 1
  done
}
game_frame_shows() {
  timeout 60 python3 "$(dirname "$0")/cdp_probe.py" "$devtools_port" 50 "${UPPER_BAR%,*}" "${UPPER_BAR#*,}" \
    "${CALENDAR_STRIP%,*}" "${CALENDAR_STRIP#*,}" >"$SCRATCH/probe.log" 2>&1 || return 1
  local probes
  probes=($(sed -n 's/^probe //p' "$SCRATCH/probe.log"))
  [ "${#probes[@]}" = 2 ] && near "${probes[0]}" "$UPPER_BAR_COLOUR" && near "${probes[1]}" "$CALENDAR_STRIP_COLOUR"
}
found=0
for attempt in $(seq 1 30); do
  kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended during the creation: $(tail -20 "$SCRATCH/fenwold.log")"
  if game_frame_shows; then
    found=1
    break
  fi
  sleep 2
done
[ "$found" = 1 ] || fail "the game frame never showed: $(cat "$SCRATCH/probe.log")"

world=$(find "$FENWOLD_HOME" -type d -name 'New Game.lg' | head -1)
[ -n "$world" ] && [ -s "$world/world.dat" ] || fail "no world folder with its world.dat under $FENWOLD_HOME"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: a new custom game was set up and created; the game frame shows and $(basename "$world") exists"

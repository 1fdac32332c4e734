#!/usr/bin/env bash
# End-to-end test of the new-game road in a browser: from the start screen "New Custom Game", the wizard's box
# closed, "Add Fictional League", "Start Game" and the human managers dialog's "Start Game". The world is
# created and opens under the game frame: its upper bar and calendar strip show, and its folder exists.
# Then the program is quit from the upper bar's program menu, started again on the same home, and the start
# screen's "Continue" brings the saved world back under the upper bar.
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
ATTENTION_OK=703,479
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479
CONTINUE=216,238
# Probes of the game frame: a point of the upper bar and one of its calendar strip, with their colours.
UPPER_BAR=300,60
CALENDAR_STRIP=400,30
UPPER_BAR_COLOUR=152,178,215
CALENDAR_STRIP_COLOUR=238,241,248

# Starts the program on the scratch home (each start's output replaces the last in fenwold.log).
start_program() {
  start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0
  FENWOLD_PID=$LAST_PID
  wait_for_web_front_end "$FENWOLD_PID"
}

# A headless Chromium on the front-end's page; its DevTools port in devtools_port.
start_browser() {
  local profile="$SCRATCH/chromium$1"
  mkdir -p "$profile"
  start_background "$SCRATCH/chromium$1.log" "${NO_DISPLAY[@]}" "$CHROMIUM" --headless --no-sandbox --disable-gpu \
    --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --remote-debugging-port=0 --window-size=1280,1024 \
    $WEB/index.html
  CHROMIUM_PID=$LAST_PID
  wait_until 300 test -s "$profile/DevToolsActivePort" || fail "Chromium never opened DevTools: $(tail -5 "$SCRATCH/chromium$1.log")"
  devtools_port=$(head -1 "$profile/DevToolsActivePort")
}

step=0
click_points() {
  local point
  for point in "$@"; do
    step=$((step + 1))
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before click $step: $(tail -20 "$SCRATCH/fenwold.log")"
    timeout 90 python3 "$(dirname "$0")/cdp_click.py" "$devtools_port" "${point%,*}" "${point#*,}" 80 \
      >"$SCRATCH/click$step.log" 2>&1 || fail "click $step could not be made: $(cat "$SCRATCH/click$step.log")"
    grep -q 'picture 1024x768' "$SCRATCH/click$step.log" || fail "the browser showed $(cat "$SCRATCH/click$step.log")"
  done
}

start_program 1
start_browser 1
click_points "$NEW_CUSTOM_GAME" "$WIZARD_BOX_OK" "$ADD_FICTIONAL_LEAGUE" "$START_GAME" "$MANAGERS_START_GAME"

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
  timeout 60 python3 "$(dirname "$0")/cdp_pixels.py" "$devtools_port" 50 "${UPPER_BAR%,*}" "${UPPER_BAR#*,}" \
    "${CALENDAR_STRIP%,*}" "${CALENDAR_STRIP#*,}" >"$SCRATCH/probe.log" 2>&1 || return 1
  local probes
  probes=($(sed -n 's/^probe //p' "$SCRATCH/probe.log"))
  [ "${#probes[@]}" = 2 ] && near "${probes[0]}" "$UPPER_BAR_COLOUR" && near "${probes[1]}" "$CALENDAR_STRIP_COLOUR"
}
wait_for_game_frame() {
  local attempt
  for attempt in $(seq 1 30); do
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before the game frame showed: $(tail -20 "$SCRATCH/fenwold.log")"
    game_frame_shows && return 0
    sleep 2
  done
  fail "the game frame never showed: $(cat "$SCRATCH/probe.log")"
}
wait_for_game_frame

world=$(find "$FENWOLD_HOME" -type d -name 'New Game.lg' | head -1)
[ -n "$world" ] && [ -s "$world/world.dat" ] || fail "no world folder with its world.dat under $FENWOLD_HOME"

# The new manager's first message is announced in a box ("OK" closes it; without the box the point is empty).
# Quit from the program menu: the program saves the world and its local user and ends with status 0.
click_points "$ATTENTION_OK" "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"

# The next start offers the saved world: "Continue" shows it under the game frame again.
start_program 2
start_browser 2
game_frame_shows && fail "the start screen shows the game frame's colours"
click_points "$CONTINUE"
wait_for_game_frame

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: a new custom game was set up and created ($(basename "$world")); after a quit \"Continue\" shows it again"

#!/usr/bin/env bash
# End-to-end road of a new user's first run in a browser, on a fresh home and the program's data folder read-only:
# "Load Game" finds no saved game and says so in a blocking box, which the browser shows and a click closes (the
# program goes on answering); "New 2010 Major League Game" (the preset game the build made) asks for a name and
# sets up the manager, and the world opens under the game frame; a day is played. Then SIGTERM, as a desktop
# session's end sends it, ends the program as Quit does: it exits with status 0 after saving the world and the
# local user, and the next start's "Continue" opens the world again.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens.
LOAD_GAME=216,287
NO_GAMES_OK=699,452
LOAD_GAME_CANCEL=877,630
PRESET_GAME=216,335
NAME_OK=648,444
MANAGER_OK=858,604
PLAY_MENU=865,20
PLAY_TODAY_ITEM=720,53
# The blocking box's title bar in the skin's dialog title blue and its white text; the load game dialog's grey
# face where the box was.
NO_GAMES_BOX=(400,310=36,66,117 500,380=244,241,232)
NO_GAMES_GONE=(400,310=228,231,238 500,380=228,231,238)
# The name box's title bar and its empty name field; the manager set-up dialog's face over the field.
NAME_BOX=(400,318=35,65,115 600,381=244,241,232)
MANAGER_DIALOG=(760,300=228,231,238 860,400=228,231,238)

start_program
start_browser 1
close_getting_started

# The blocking box of "Load Game" is served to the browser while its own loop runs, and a click closes it.
click_points "$LOAD_GAME"
probe_points "the box saying that there is no saved game" "${NO_GAMES_BOX[@]}"
click_points "$NO_GAMES_OK"
probe_points "the load game dialog without its box" "${NO_GAMES_GONE[@]}"
click_points "$LOAD_GAME_CANCEL"

# The preset game: its name (typed), its manager, then the world under the game frame.
click_points "$PRESET_GAME"
probe_points "the preset game's name box" "${NAME_BOX[@]}"
timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_type.py" "$devtools_port" "$(scaled 80)" char=80 char=114 char=101 \
  char=115 char=101 char=116 >"$SCRATCH/type.log" 2>&1 || fail "the name was not typed: $(cat "$SCRATCH/type.log")"
click_points "$NAME_OK"
world="$FENWOLD_HOME/data/fenwold/saved_games/Preset.lg"
wait_until 900 test -s "$world/world.dat" || fail "the preset game was not copied into $world"
probe_points "the manager set-up dialog" "${MANAGER_DIALOG[@]}"
click_points "$MANAGER_OK"
wait_for_game_frame

# A day played (the calendar strip's dates move on): the world in memory is a day ahead of the one on disk.
strip_moved_on() {
  strip_colours strip_now.log
  ! cmp -s "$SCRATCH/strip_start.log" "$SCRATCH/strip_now.log"
}
strip_colours strip_start.log
click_points "$PLAY_MENU" "$PLAY_TODAY_ITEM"
wait_until 900 strip_moved_on || fail "the calendar strip still shows the day before"
wait_for_game_frame
saved_before=$(stat -c %Y.%y "$world/world.dat")
user_before=$(stat -c %Y.%y "$FENWOLD_HOME/data/fenwold/config/user.dat" 2>/dev/null || echo none)

# SIGTERM: the program saves and ends with status 0.
kill -TERM "$FENWOLD_PID"
wait_until 1200 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after SIGTERM"
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status after SIGTERM"
grep -q 'SIGTERM: saving and quitting' "$SCRATCH/fenwold.log" || fail "fenwold did not say that it quits on SIGTERM"
[ "$(stat -c %Y.%y "$world/world.dat")" != "$saved_before" ] || fail "the world was not saved on SIGTERM"
[ "$(stat -c %Y.%y "$FENWOLD_HOME/data/fenwold/config/user.dat" 2>/dev/null || echo none)" != "$user_before" ] ||
  fail "user.dat was not written on SIGTERM"
stop_process "$CHROMIUM_PID"

continue_on_a_new_start 2

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: a blocking box was shown and closed, the preset game started and played a day, SIGTERM saved it and \"Continue\" opened it again"

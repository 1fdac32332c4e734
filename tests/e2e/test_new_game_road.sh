#!/usr/bin/env bash
# End-to-end test of the new-game road in a browser: from the start screen "New Custom Game", the wizard
# closed by its "Cancel", "Add Fictional League", the setup saved as a world template ("Templates", "Save this
# Setup as Template"), "Start Game" and the human managers dialog's "Start Game". The world is
# created and opens under the game frame: its upper bar and calendar strip show, and its folder exists.
# Then the program is quit from the upper bar's program menu, started again on the same home, and the start
# screen's "Continue" brings the saved world back under the upper bar.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
NEW_CUSTOM_GAME=216,430
WIZARD_CANCEL=196,666
ADD_FICTIONAL_LEAGUE=205,477
START_GAME=165,716
TEMPLATES=349,716
SAVE_TEMPLATE_ITEM=395,692
SAVE_TEMPLATE=619,459
INFORMATION_OK=703,479
MANAGERS_START_GAME=832,604
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479

start_program
start_browser 1
close_getting_started
click_points "$NEW_CUSTOM_GAME"
# The wizard opens on the page's first frame: its title bar shows before its "Cancel" is clicked.
probe_points "the league creation wizard" "200,94=41,79,145" "135,660=196,193,186"
click_points "$WIZARD_CANCEL" "$ADD_FICTIONAL_LEAGUE"
# The setup saved as a world template: the file goes to the user's customisable data (the program's data
# folder is read-only, e2e_common.sh), and a box says so.
click_points "$TEMPLATES" "$SAVE_TEMPLATE_ITEM"
timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_type.py" "$devtools_port" "$(scaled 80)" char=114 char=111 char=97 \
  char=100 >"$SCRATCH/type.log" 2>&1 || fail "the template's name was not typed: $(cat "$SCRATCH/type.log")"
click_points "$SAVE_TEMPLATE"
wait_until 300 test -s "$FENWOLD_HOME/data/fenwold/world_templates/road.wtp" ||
  fail "no world template road.wtp in the user's data: $(find "$FENWOLD_HOME" -name '*.wtp')"
click_points "$INFORMATION_OK" "$START_GAME" "$MANAGERS_START_GAME"

# The creation runs on the page's next frames: look until the world's folder is written and the game frame
# shows.
world_written() {
  world=$(find "$FENWOLD_HOME" -type d -name 'New Game.lg' | head -1)
  [ -n "$world" ] && [ -s "$world/world.dat" ]
}
wait_until 900 world_written || fail "no world folder with its world.dat under $FENWOLD_HOME"
# The frame's bars are built again for the new world on the frames after the creation. The new manager's
# first messages (his job offers) are announced in boxes, one after another, each turning the screen behind it
# grey: "OK" closes each (without the box the point is empty), and the game frame then shows in its colours.
sleep 3
frame_or_notice() { attention_box_shows || game_frame_shows; }
wait_until 900 frame_or_notice || fail "neither the game frame nor a notice showed: $(cat "$SCRATCH/frame_probe.log")"
answer_attention_boxes
wait_for_game_frame

# Quit from the program menu: the program saves the world and its local user and ends with status 0.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 1200 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"

# The next start offers the saved world: "Continue" shows it under the game frame again.
continue_on_a_new_start 2

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: a new custom game was set up and created ($(basename "$world")); after a quit \"Continue\" shows it again"

#!/usr/bin/env bash
# End-to-end test of the league creation wizard in a browser: from the start screen "New Custom Game" opens
# the wizard; "Create Fictional League", "Next Step" through the steps (the inaugural draft unticked, so the
# clubs get their players at once), the first club of the top league from the manager page's "Select Team"
# menu and "START GAME" make the world, which opens on the manager home page of that club (its logo in the
# title). After a quit, a second start's "Load Game" lists the world and "OK" opens it on the home page again.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen.
NEW_CUSTOM_GAME=216,430
LOAD_GAME=216,286
CREATE_FICTIONAL=218,207
NEXT_STEP=830,666
INAUGURAL_DRAFT=131,234
SELECT_TEAM=708,273
TOP_LEAGUE_ITEM=610,331
FIRST_CLUB_ITEM=200,334
ATTENTION_OK=703,479
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479
LOAD_FIRST_GAME=160,179
LOAD_OK=838,630
WIZARD_TITLE=200,94            # the wizard's title bar
TITLE_BLUE=41,79,145
TEAM_BUTTON=72,635             # the home page's "Team Info" box: the club's button, above and left of its caption
                               # (a club's name is drawn across the middle; a long one reaches the left end)
BUTTON_GREY=196,193,186
TIMELINE_ICON=551,197          # the season timeline's preseason picture
PRESEASON_BLUE=91,137,197

start_program
start_browser 1
close_getting_started
click_points "$NEW_CUSTOM_GAME"
probe_points "the league creation wizard" "$WIZARD_TITLE=$TITLE_BLUE" "135,660=196,193,186"
click_points "$CREATE_FICTIONAL" "$NEXT_STEP" "$NEXT_STEP" "$NEXT_STEP" "$INAUGURAL_DRAFT" "$NEXT_STEP" "$NEXT_STEP" \
  "$NEXT_STEP" "$SELECT_TEAM" "$TOP_LEAGUE_ITEM" "$FIRST_CLUB_ITEM" "$NEXT_STEP"

world_written() {
  world=$(find "$FENWOLD_HOME" -type d -name 'New Game.lg' | head -1)
  [ -n "$world" ] && [ -s "$world/world.dat" ]
}
wait_until 900 world_written || fail "no world folder with its world.dat under $FENWOLD_HOME"
sleep 3
wait_for_game_frame
click_points "$ATTENTION_OK"
probe_points "the manager home page of the chosen club" "$TIMELINE_ICON=$PRESEASON_BLUE" "$TEAM_BUTTON=$BUTTON_GREY"
save_screen created.png

click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"

# The next start: "Load Game" lists the world; "OK" opens it on the manager home page.
start_program
start_browser 2
close_getting_started
click_points "$LOAD_GAME" "$LOAD_FIRST_GAME" "$LOAD_OK"
wait_for_game_frame
probe_points "the loaded world's manager home page" "$TIMELINE_ICON=$PRESEASON_BLUE" "$TEAM_BUTTON=$BUTTON_GREY"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the wizard made $(basename "$world") with the chosen club's manager home page, and \"Load Game\" opened it again"

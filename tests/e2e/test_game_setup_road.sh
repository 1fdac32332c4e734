#!/usr/bin/env bash
# End-to-end test of the game setup page in a browser. A saved world played for some days is opened through
# the start screen's "Continue"; the upper bar's program menu opens "Game Setup" on its "Global Setup" tab, whose
# grids show with the "Scouting Accuracy" row; a click on "Use Complete Scouting System" switches the system off
# and the tab, built again, has lost that row. "League Setup" and its "Rules" tab: "Active Roster Size" set to
# "No Limit" in its list box rebuilds the tab's left grid without the rows that need a limit. "Options":
# "Disable Playoffs" in the right grid is ticked. The program is quit from the program menu (which saves the world), started again, and the world
# "Continue" brings back shows both settings on the same tabs.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
PROGRAM_MENU=181,95
GAME_SETUP_ITEM=196,292
QUIT_ITEM=171,533
QUIT_YES=675,479
SCOUTING_BOX=24,182
LEAGUE_SETUP_TAB=591,129
RULES_TAB=198,148
OPTIONS_TAB=235,148
ACTIVE_ROSTER_LIST=385,280
NO_LIMIT_ITEM=300,71
DISABLE_PLAYOFFS_BOX=529,467
# Colours: the grids' headings, the list button of "Scouting Accuracy", then the heading "Financial Modifiers"
# one row higher and a plain row where the list was; in the left grid of "Rules" the "Active Roster Size" list
# and the plain row of "Roster Expansion Date", where with "No Limit" the heading "Trade Rules" stands; the
# tick of "Disable Playoffs" in the right grid of "Options".
LEFT_HEADING=200,163=63,83,110
RIGHT_HEADING=700,163=63,83,110
ACCURACY_LIST=300,199=194,191,182
MOVED_HEADING=400,217=65,82,112
EMPTIED_ROW=300,199=255,255,255
ROSTER_LIST=385,280=194,194,186
EXPANSION_ROW=200,356=255,255,255
TRADE_RULES_HEADING=200,356=64,83,115
PLAYOFFS_TICKED=529,467=45,45,45

make_saved_world 3
open_saved_world
click_points "$PROGRAM_MENU" "$GAME_SETUP_ITEM"
probe_points "the game setup page's Global Setup tab" "$LEFT_HEADING" "$RIGHT_HEADING" "$ACCURACY_LIST"
click_points "$SCOUTING_BOX"
probe_points "the page without the scouting system" "$LEFT_HEADING" "$MOVED_HEADING" "$EMPTIED_ROW"

click_points "$LEAGUE_SETUP_TAB" "$RULES_TAB"
probe_points "the Rules tab" "$ROSTER_LIST" "$EXPANSION_ROW"
click_points "$ACTIVE_ROSTER_LIST" "$NO_LIMIT_ITEM"
probe_points "the Rules tab rebuilt for no roster limit" "$TRADE_RULES_HEADING"
click_points "$OPTIONS_TAB" "$DISABLE_PLAYOFFS_BOX"
probe_points "Disable Playoffs ticked" "$PLAYOFFS_TICKED"

# Quit from the program menu: the program saves the world and ends with status 0.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"

# The world read back keeps both settings.
start_program
start_browser 2
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
click_points "$PROGRAM_MENU" "$GAME_SETUP_ITEM" "$LEAGUE_SETUP_TAB" "$RULES_TAB"
probe_points "the saved roster limit" "$TRADE_RULES_HEADING"
click_points "$OPTIONS_TAB"
probe_points "the saved Disable Playoffs" "$PLAYOFFS_TICKED"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: Game Setup changed the scouting system, the roster limit and the playoffs; after a quit the continued world keeps them"

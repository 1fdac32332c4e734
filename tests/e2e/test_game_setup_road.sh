#!/usr/bin/env bash
# End-to-end test of the game setup page in a browser: a saved world played for some days is opened through
# the start screen's "Continue"; the upper bar's program menu opens "Game Setup" on its "Global Setup" tab,
# whose two grids show with the "Scouting Accuracy" row of the complete scouting system; a click on "Use Complete
# Scouting System" switches the system off and the page, built again, has lost that row: the rows below move up.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
PROGRAM_MENU=181,95
GAME_SETUP_ITEM=196,292
SCOUTING_BOX=24,182
# Colours: the grids' headings, the list button of "Scouting Accuracy", then the heading "Financial
# Modifiers" one row higher and a plain row where the list was.
LEFT_HEADING=200,163=63,83,110
RIGHT_HEADING=700,163=63,83,110
ACCURACY_LIST=300,199=194,191,182
MOVED_HEADING=400,217=65,82,112
EMPTIED_ROW=300,199=255,255,255

make_saved_world 3
open_saved_world
click_points "$PROGRAM_MENU" "$GAME_SETUP_ITEM"
probe_points "the game setup page's Global Setup tab" "$LEFT_HEADING" "$RIGHT_HEADING" "$ACCURACY_LIST"
click_points "$SCOUTING_BOX"
probe_points "the page without the scouting system" "$LEFT_HEADING" "$MOVED_HEADING" "$EMPTIED_ROW"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: Game Setup opened from the program menu on a continued world; its scouting switch rebuilt the tab"

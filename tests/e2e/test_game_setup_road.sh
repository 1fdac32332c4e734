#!/usr/bin/env bash
# End-to-end test of the game setup page in a browser: a saved world played for some days is opened through
# the start screen's "Continue"; the upper bar's program menu opens "Game Setup" on its "Global Setup" tab,
# whose grids show; a click on "Use Complete Scouting System" switches the scouting system and the page,
# built again, shows the changed box.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
PROGRAM_MENU=181,95
GAME_SETUP_ITEM=POINT_SETUP_ITEM
SCOUTING_BOX=POINT_SCOUTING_BOX

make_saved_world 3
open_saved_world
click_points "$PROGRAM_MENU" "$GAME_SETUP_ITEM"
[ -n "${FIND_POINTS:-}" ] && save_screen setup.png
probe_points "the game setup page" PROBES_PAGE
click_points "$SCOUTING_BOX"
[ -n "${FIND_POINTS:-}" ] && save_screen after.png
probe_points "the scouting system switched" PROBES_AFTER

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: Game Setup opened from the program menu on a continued world and its scouting switch changed"

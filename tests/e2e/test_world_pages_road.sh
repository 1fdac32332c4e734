#!/usr/bin/env bash
# End-to-end test of the world and nation pages in a browser: a saved world opened through "Continue"; the
# manager menu's "Explore World" shows the list of nations with their flags, and a click on a nation's name
# opens that nation's profile with its flag beside the title and its cities.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
MANAGER_MENU=400,95
EXPLORE_WORLD=404,387
CANADA=122,268                # Canada's name in the list of nations
CANADA_FLAG_IN_LIST=274,268   # the red band of its flag beside the abbreviation
CANADA_FLAG_IN_TITLE=880,60   # the red band of the flag beside the nation page's title
TORONTO_ROW=500,184           # the first city row of the nation's profile
FLAG_RED=213,43,30
ROW_WHITE=255,255,255
ROW_LIGHT=228,228,228

make_saved_world 3
open_saved_world
click_points "$MANAGER_MENU" "$EXPLORE_WORLD"
probe_points "the list of nations" "$CANADA_FLAG_IN_LIST=$FLAG_RED"
click_points "$CANADA"
probe_points "Canada's nation page" "$CANADA_FLAG_IN_TITLE=$FLAG_RED" "$TORONTO_ROW=$ROW_WHITE"
stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the list of nations with their flags, then Canada's profile with its flag and cities"

#!/usr/bin/env bash
# End-to-end road of the player page's statistics in a browser: a saved world in mid-season (about 25 April)
# is opened through the start screen's "Continue"; from "Statistics & Leaders" a click on the batting
# average leader's name opens his player page, whose "Career Batting Stats" tab shows his season rows and
# "TOTAL", and whose batting splits tab shows the situations of this season.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's league selector and its first league, the
# league menu and its "Statistics & Leaders" (as the league statistics road has them), the first leader
# box's leader name, the player page's "Batting Stats" tab and its "Batting Splits" sub-tab.
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=517,126
LEAGUE_MENU=470,95
STATISTICS_AND_LEADERS=518,199
BATTING_AVERAGE_LEADER=115,234
BATTING_STATS_TAB=165,129
BATTING_SPLITS_TAB=180,148

HOME_PAGE=("$GAME_FRAME_UPPER_BAR=152,178,215" 700,163=42,73,128)
# The leader boxes' pictures, the leaders' drawn faces and not the grey default photo (as the league statistics
# road has them), and the batting board's "Position" menu.
LEADER_PICTURES=(35,230 875,230)
BATTING_BOARD=(764,166=26,26,26)
# The player page: its "Personal Details" and "Status" title bars (the face beside them is the leader's own, and
# who leads follows the world's games).
PLAYER_PAGE=(300,167=45,82,135 100,489=67,84,114)
# The batting tab: the table's caption row, the "2" of "2010 Season" in the first row, the "T" of "TOTAL".
BATTING_TAB=(388,186=68,84,110 356,210=25,25,25 356,244=85,85,85)
# The splits tab: the "Selected View : " caption line, and the table's caption row one line lower than the
# batting tab's.
SPLITS_TAB=(600,185=64,85,116 388,206=65,81,114 356,208=60,77,107)


make_saved_world 115
start_program
start_browser 1
click_points "$START_SCREEN_CONTINUE"
probe_points "the saved world's manager home page" "${HOME_PAGE[@]}"
click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$STATISTICS_AND_LEADERS"
probe_points "the batting leader boxes" "${BATTING_BOARD[@]}"
expect_faces "the batting leader boxes" "${LEADER_PICTURES[@]}"
click_points "$BATTING_AVERAGE_LEADER"
probe_points "the batting average leader's player page" "${PLAYER_PAGE[@]}"
click_points "$BATTING_STATS_TAB"
probe_points "the \"Career Batting Stats\" tab with its season row and \"TOTAL\"" "${BATTING_TAB[@]}"
batting=$(tr '\n' ' ' <"$SCRATCH/probe.log")
click_points "$BATTING_SPLITS_TAB"
probe_points "the batting splits tab" "${SPLITS_TAB[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: the batting average leader's page shows \"Career Batting Stats\" with its season row and \"TOTAL\" ($batting) and the batting splits ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

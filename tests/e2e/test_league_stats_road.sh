#!/usr/bin/env bash
# End-to-end road of the league statistics page in a browser: a saved world 110 days old (three weeks into
# its regular season) is opened through the start screen's "Continue"; with its league chosen in the upper
# bar's league selector, the league menu's "Statistics & Leaders" shows the board of batting leader boxes,
# and its "Pitching Leaders" tab shows the pitching board with "Earned Run Average" in the first box.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's league selector and its first league, the
# league menu (beside the selector) and its "Statistics & Leaders", the statistics page's "Pitching Leaders"
# tab (the second of the tabs under "Player Statistics").
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=517,126
LEAGUE_MENU=470,95
STATISTICS_AND_LEADERS=518,199
PITCHING_LEADERS_TAB=150,148

# The manager home page under the game frame: the upper bar and the season timeline's title bar.
HOME_PAGE=("$GAME_FRAME_UPPER_BAR=152,178,215" 700,163=42,73,128)
# A leader box's picture in four corners of the board of six boxes by three: the leader's drawn face, not the
# grey default photo (faces_drawn).
LEADER_PICTURES=(35,230 875,230 35,597 707,413)
# The first box's title: the stem of "B" of "Batting Average", where "Earned Run Average" has none, and the
# bars of its "E", where "Batting Average" has none; the batting board's "Position" menu, which the
# pitching board does not have.
BATTING_BOARD=(44,186=63,63,65 32,186=255,255,255 764,166=26,26,26)
PITCHING_BOARD=(32,185=23,23,23 32,189=24,24,26 33,193=26,26,24 44,186=255,255,255 764,166=244,241,232)

make_saved_world 110
start_program
start_browser 1
click_points "$START_SCREEN_CONTINUE"
probe_points "the saved world's manager home page" "${HOME_PAGE[@]}"

click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$STATISTICS_AND_LEADERS"
probe_points "the batting leader boxes" "${BATTING_BOARD[@]}"
expect_faces "the batting leader boxes" "${LEADER_PICTURES[@]}"
batting=$(tr '\n' ' ' <"$SCRATCH/probe.log")

click_points "$PITCHING_LEADERS_TAB"
probe_points "the pitching leader boxes with \"Earned Run Average\" first" "${PITCHING_BOARD[@]}"
expect_faces "the pitching leader boxes" "${LEADER_PICTURES[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: \"Statistics & Leaders\" shows the batting leader boxes ($batting); \"Pitching Leaders\" shows \"Earned Run Average\" first ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

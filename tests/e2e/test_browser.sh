#!/usr/bin/env bash
# End-to-end test of the in-program browser and the help in a browser: a saved world played for 115 days,
# opened through "Continue"; the played game's line in the upper bar's day cell opens the browser page
# (page 26) on the game's box score page, shown in its "FENWOLD BASEBALL BROWSER" frame with the page's blue header banner
# and the scoreboard's navy date bar (a box score that was not written shows the white "Page not found"); a click on
# the visiting club's logo shows its team page, and the upper bar's Back the box score again; F1 opens the help
# window on the browser page's help; "OK" closes it; the program menu quits with status 0.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
PLAYED_GAME=390,29            # the day cell's "Loss at Detroit, 2-5" of the day before
FRAME_STRIP=300,125           # the browser page's "FENWOLD BASEBALL BROWSER" strip
PAGE_AREA=500,500             # the page shown in the browser
BOX_BANNER=440,145            # the box score's header banner
SCOREBOARD_DATE=300,215       # the scoreboard's date bar
VISITORS_LOGO=30,241          # the scoreboard's logo of the visiting club, a link to its team page
UPPER_BACK=22,95              # the upper bar's Back
TEAM_LINKS_BAR=100,249        # the team page's "Links" box title
TEAM_HEADER_COLOUR=47,123,51  # the team page's header banner, in the visiting club's green
BANNER_BLUE=30,59,139
DATE_NAVY=21,32,62
HELP_TITLE=150,24             # the help window's title strip (the upper bar's club name without it)
HELP_OK=511,738
STRIP_BLUE=37,69,118
PAGE_WHITE=255,255,255
BAR_LIGHT=214,223,238
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479

make_saved_world 115
open_saved_world
click_points "$PLAYED_GAME"
probe_points "the browser page on the game's box score" "$FRAME_STRIP=$STRIP_BLUE" "$PAGE_AREA=$PAGE_WHITE" \
  "$BOX_BANNER=$BANNER_BLUE" "$SCOREBOARD_DATE=$DATE_NAVY"

click_points "$VISITORS_LOGO"
probe_points "the visiting club's team page after a click on its logo" "$BOX_BANNER=$TEAM_HEADER_COLOUR" \
  "$TEAM_LINKS_BAR=$DATE_NAVY" "$SCOREBOARD_DATE=$PAGE_WHITE" "$FRAME_STRIP=$STRIP_BLUE"
click_points "$UPPER_BACK"
probe_points "the box score again after \"Back\"" "$BOX_BANNER=$BANNER_BLUE" "$SCOREBOARD_DATE=$DATE_NAVY" \
  "$TEAM_LINKS_BAR=$PAGE_WHITE" "$FRAME_STRIP=$STRIP_BLUE"

timeout 90 python3 "$E2E_DIR/cdp_key.py" "$devtools_port" 112 80 >"$SCRATCH/key.log" 2>&1 || fail "F1 was not pressed: $(cat "$SCRATCH/key.log")"
probe_points "the help window" "$HELP_TITLE=$STRIP_BLUE" "$PAGE_AREA=$PAGE_WHITE"
click_points "$HELP_OK"
probe_points "the browser page again after \"OK\"" "$HELP_TITLE=$BAR_LIGHT" "$FRAME_STRIP=$STRIP_BLUE"

click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"
echo "browser: the day cell's played game opened the browser page, a team link and Back returned to the box score, F1 opened the help window, and the program ended with status 0"

#!/usr/bin/env bash
# End-to-end test of the historical league in a browser: with the record's tables of the test fixture in the
# historical data folder ("$MYCUSTDATA/stats"), the start screen's "New Custom Game", the wizard closed by its
# "Cancel", then the new game page's "Add Historical Major League" opens the folder chooser on the historical
# data folder, whose "Confirm" opens "Historical League Import Options"; the season 1927 typed and "Import
# League" add "Major League 1927" to the page's league list. Then the wizard's historical road from that
# season: "Show Advanced Options" shows every rating option, and "Next Step" imports the season again and goes
# on through the names and minor leagues to the season options.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
NEW_CUSTOM_GAME=216,430
WIZARD_CANCEL=196,666
ADD_HISTORICAL_LEAGUE=205,453
CHOOSER_TITLE=240,98           # the folder chooser's title bar
CHOOSER_CONFIRM=733,664
CHOOSER_BLUE=36,68,124
YEAR_FIELD=660,284
IMPORT_LEAGUE=722,614
DIALOG_TITLE=300,148
TITLE_BLUE=41,79,145
LEAGUE_BUTTON=380,521          # the first row of "All Included Leagues": the new league's button
SUB_LEAGUE_HEADER=560,334      # the first sub-league's clubs, shown for the selected league
BUTTON_GREY=196,193,186
ADD_LEAGUE_VIA_WIZARD=205,226
CREATE_HISTORICAL_LEAGUE=218,345
SHOW_ADVANCED_OPTIONS=511,224
FORM_BUTTON=300,224            # a plain part of the "Show Advanced Options" / "Show Summary" button
WIZARD_NEXT_STEP=823,667
SELECT_PATH_BUTTON=140,318     # the advanced form's "Select Path to Database"
HITTERS_HEADING=300,464        # its heading "Adjust Hitters Options"
HEADING_BLUE=62,81,110
DEVELOPMENT_LIST=560,167       # the season options' "Player development..." list
WHITE=255,255,255

# With ROAD_SCREENS set to a folder, the screens of the road are kept there (to find its points).
shot() {
  [ -n "${ROAD_SCREENS:-}" ] || return 0
  save_screen "$1"
  cp "$SCRATCH/$1" "$ROAD_SCREENS/"
}

# The customisable data: a copy of the program's own data folder (the program writes into it, so never the
# source tree's) with a historical data folder "stats" that holds the record's tables of the test fixture.
custom="$SCRATCH/custom"
cp -r "$E2E_DIR/../../data" "$custom" || fail "the data folder could not be copied"
mkdir -p "$custom/stats"
cp "$E2E_DIR/../data/historical/databank/"*.csv "$custom/stats/"
[ -f "$custom/database/names.txt" ] || fail "no customisable data at $custom"

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 \
  path_cust_data="$custom"
FENWOLD_PID=$LAST_PID
wait_for_web_front_end "$FENWOLD_PID"
start_browser 1
close_getting_started

click_points "$NEW_CUSTOM_GAME"
probe_points "the league creation wizard" "200,94=$TITLE_BLUE" "135,660=196,193,186"
click_points "$WIZARD_CANCEL"
shot new_game.png
click_points "$ADD_HISTORICAL_LEAGUE"
shot chooser.png
probe_points "the folder chooser of the historical record" "$CHOOSER_TITLE=$CHOOSER_BLUE"
click_points "$CHOOSER_CONFIRM"
shot options.png
probe_points "the historical league import options" "$DIALOG_TITLE=$TITLE_BLUE"

# The season: the field emptied with backspaces, then 1927 typed, as the page's script sends keys.
click_points "$YEAR_FIELD"
timeout 90 python3 "$E2E_DIR/cdp_type.py" "$devtools_port" 80 key=8 key=8 key=8 key=8 key=8 key=8 char=49 char=57 \
  char=50 char=55 >"$SCRATCH/type.log" 2>&1 || fail "the season was not typed: $(cat "$SCRATCH/type.log")"
shot typed.png
click_points "$IMPORT_LEAGUE"
probe_points "the imported league among the leagues" "$LEAGUE_BUTTON=$BUTTON_GREY" "$SUB_LEAGUE_HEADER=$TITLE_BLUE"
shot imported.png

# The wizard starts on the season of the last import; its summary, then the advanced form.
click_points "$ADD_LEAGUE_VIA_WIZARD"
probe_points "the league creation wizard again" "200,94=$TITLE_BLUE" "$CREATE_HISTORICAL_LEAGUE=$BUTTON_GREY"
click_points "$CREATE_HISTORICAL_LEAGUE"
probe_points "the historical start's summary" "$FORM_BUTTON=$BUTTON_GREY" "$HITTERS_HEADING!=$HEADING_BLUE"
click_points "$SHOW_ADVANCED_OPTIONS"
probe_points "the historical start's advanced form" "$SELECT_PATH_BUTTON=$BUTTON_GREY" "$HITTERS_HEADING=$HEADING_BLUE"
shot advanced.png
# "Next Step" imports 1927; the names, the minor leagues (none ticked), then the season options.
click_points "$WIZARD_NEXT_STEP"
probe_points "the names step after the import" "$HITTERS_HEADING!=$HEADING_BLUE"
click_points "$WIZARD_NEXT_STEP"
click_points "$WIZARD_NEXT_STEP"
probe_points "the historical season options" "$DEVELOPMENT_LIST=$BUTTON_GREY" "880,167=$BUTTON_GREY" "300,212=$WHITE"
shot season_options.png

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: \"Add Historical Major League\" and \"Import League\" added the league of 1927 to the new game; the" \
  "wizard's historical road went through its advanced form to the season options"

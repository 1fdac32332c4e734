#!/usr/bin/env bash
# End-to-end test of the team page in a browser: a saved world played for a few days is opened through the
# start screen's "Continue"; in the upper bar the league and then the user's club ("Nashville Silver Arrows",
# the club of the human manager) are chosen as the active ones, and the team menu's "Roster" opens the club's
# team page on its roster. A click on the "Lineups" tab shows the lineup table versus right-handers and the
# depth chart beside it under the player list. "Clear all Lineups" of the "Clear" menu empties the table's
# slots, and "Ask bench coach for all lineups" of the "Action" menu fills them again. On the "Pitching" tab
# "4-Man Rotation" in the "Rotation Size" box leaves four pitchers to choose as the next starter. The program
# menu's quit saves the world; started again, "Continue" and the team menu's "Pitching Staff" show the club's
# rotation of four again, and its lineups tab the bench coach's lineup.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=515,126
TEAM_SELECTOR=510,95
USERS_CLUB=540,372
TEAM_MENU=572,95
ROSTER_ITEM=556,161
LINEUPS_TAB=287,129
CLEAR_MENU=862,717
CLEAR_ALL_LINEUPS=870,618
ACTION_MENU=750,717
ASK_BENCH_COACH_ALL_LINEUPS=758,599
PITCHING_TAB=229,129
ROTATION_SIZE_BOX=224,660
FOUR_MAN_ROTATION=165,600
NEXT_STARTER_BOX=224,680
FIRST_NEXT_STARTER=165,601
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479
PITCHING_STAFF_ITEM=577,254
# Probes: the header of the team's player list, a row of the roster below it; then the headers of the lineup
# table and of the depth chart where the roster's rows were.
LIST_HEADER=180,189
LIST_HEADER_COLOUR=58,78,105
LOWER_LEFT=62,497
ROSTER_ROW_COLOUR=243,242,237
DEPTH_CHART_HEADER=560,497
TABLE_HEADER_COLOUR=67,84,117
# The lower edge of the position boxes of the first two batting slots: a box's shade, or the empty rows.
FIRST_SLOT_BOX=208,530
SECOND_SLOT_BOX=208,552
BOX_COLOUR=148,147,142
EMPTY_ODD_ROW_COLOUR=234,234,234
EMPTY_EVEN_ROW_COLOUR=255,255,255
# The next starter's list opens above its box: with five starters it covers the fifth rotation slot's name,
# with four that name's button still shows.
FIFTH_STARTER_NAME=200,584
NAME_BUTTON_COLOUR=196,193,186

make_saved_world 3
open_saved_world

click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$TEAM_SELECTOR" "$USERS_CLUB" "$TEAM_MENU" "$ROSTER_ITEM"
probe_points "the club's roster" "$LIST_HEADER=$LIST_HEADER_COLOUR" "$LOWER_LEFT=$ROSTER_ROW_COLOUR" \
  "$DEPTH_CHART_HEADER=$ROSTER_ROW_COLOUR"

click_points "$LINEUPS_TAB"
probe_points "the lineups tab" "$LIST_HEADER=$LIST_HEADER_COLOUR" "$LOWER_LEFT=$TABLE_HEADER_COLOUR" \
  "$DEPTH_CHART_HEADER=$TABLE_HEADER_COLOUR"

click_points "$CLEAR_MENU" "$CLEAR_ALL_LINEUPS"
probe_points "the emptied lineup" "$FIRST_SLOT_BOX=$EMPTY_ODD_ROW_COLOUR" "$SECOND_SLOT_BOX=$EMPTY_EVEN_ROW_COLOUR"
click_points "$ACTION_MENU" "$ASK_BENCH_COACH_ALL_LINEUPS"
probe_points "the bench coach's lineup" "$FIRST_SLOT_BOX=$BOX_COLOUR" "$SECOND_SLOT_BOX=$BOX_COLOUR"

click_points "$PITCHING_TAB" "$ROTATION_SIZE_BOX" "$FOUR_MAN_ROTATION" "$NEXT_STARTER_BOX"
probe_points "a rotation of four" "$FIFTH_STARTER_NAME=$NAME_BUTTON_COLOUR"

# Quit from the program menu (the world is saved), start again and look at the club's pitching staff.
click_points "$FIRST_NEXT_STARTER" "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"
start_program
start_browser 2
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
# The active league is remembered; the club is chosen again.
click_points "$TEAM_SELECTOR" "$USERS_CLUB" "$TEAM_MENU" "$PITCHING_STAFF_ITEM" "$NEXT_STARTER_BOX"
probe_points "the saved rotation of four" "$FIFTH_STARTER_NAME=$NAME_BUTTON_COLOUR"
# The bench coach's lineups were saved with it.
click_points "$FIRST_NEXT_STARTER" "$LINEUPS_TAB"
probe_points "the saved lineups" "$FIRST_SLOT_BOX=$BOX_COLOUR" "$SECOND_SLOT_BOX=$BOX_COLOUR"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the user's club's team page opened from the upper bar's team menu; its lineups tab was emptied and" \
  "filled again by the bench coach, and its rotation set to four starters, also after a save and a new start"

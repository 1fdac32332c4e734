#!/usr/bin/env bash
# End-to-end road of the league transactions page in a browser (left clicks only): a saved world opened through
# "Continue"; the league menu's "Trade" opens the trade screen, whose team list chooses a partner club; a
# partner player's name opens his page, whose "Action" menu's "Trade Options" and "Trade for Player" bring him
# into the offer on the trade screen; "Make this work now!" lists the user's players who make the partner
# accept, "Add" puts the first into the offer and "Complete Trade" carries it out. The information box says
# so, and after a quit the saved world's league log holds the trade between the two clubs.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
LEAGUE_MENU=466,95
TRADE_ITEM=476,273
TEAM_LIST=844,198
FIRST_PARTNER=752,238
PARTNER_RELIEVER=583,574      # the sixth name of the partner's roster, a middle reliever
PLAYER_ACTION_BUTTON=740,717
MENU_TRADE_OPTIONS=790,754
SUBMENU_TRADE_FOR_PLAYER=630,754
MAKE_THIS_WORK=509,186
# The row of the finder's first player and the stretch of it its "Add" button stands in.
FINDER_ROW=254
FINDER_ROW_FROM=600
FINDER_ROW_TO=668
COMPLETE_TRADE=831,718
BOX_OK=702,479
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479
# Probes: the partner's header bar over his offered players; the player action menu's title; the first offered
# player's "Remove" button of the partner side; a button's face; the information box's title bar and
# the letters of its first line "The trade has been completed!".
PARTNER_HEADER=990,217=65,82,112
MENU_TITLE=760,596=31,59,106
PARTNER_REMOVE=958,235=195,192,185
BUTTON_FACE=185,176,169
BOX_TITLE=400,283=35,66,113
COMPLETED_TEXT=450,306=35,32,25
# What a click opens, told apart from the screen before it: the trade screen (the second team's "Please Select
# a Team!" bar, the trade summary's white), a player's page (the "Status" bar, the personality box's header).
TRADE_SCREEN=(845,217=65,82,110 400,170=255,255,255)
PLAYER_PAGE=(100,490=76,92,108 450,163=66,82,115)

make_saved_world 3
open_saved_world
click_points "$LEAGUE_MENU" "$TRADE_ITEM"
probe_points "the trade screen" "${TRADE_SCREEN[@]}"
click_points "$TEAM_LIST" "$FIRST_PARTNER"
probe_points "the trade screen with a partner" "$PARTNER_HEADER"
click_points "$PARTNER_RELIEVER"
probe_points "the partner player's page" "${PLAYER_PAGE[@]}"
click_points "$PLAYER_ACTION_BUTTON"
probe_points "the partner player's action menu" "$MENU_TITLE"
click_points "$MENU_TRADE_OPTIONS"
sleep 1
click_points "$SUBMENU_TRADE_FOR_PLAYER"
probe_points "the trade screen with the partner's player in the offer" "$PARTNER_HEADER" "$PARTNER_REMOVE"
click_points "$MAKE_THIS_WORK"
# The finder's first "Add": the button's face in its row, right of the list's names (further left when the list
# has a scroll bar).
finder_add_x() {
  local points=() x k run=0 best=0 end=0
  for ((x = FINDER_ROW_FROM; x <= FINDER_ROW_TO; x++)); do points+=("$x,$FINDER_ROW"); done
  read_pixels finder.log "${points[@]}" || return 1
  for ((k = 0; k < ${#PIXELS[@]}; k++)); do
    if near "${PIXELS[k]}" "$BUTTON_FACE"; then
      run=$((run + 1))
      ((run > best)) && { best=$run; end=$k; }
    else
      run=0
    fi
  done
  ((best >= 3)) || return 1
  echo $((FINDER_ROW_FROM + end - best / 2))
}
wait_until 600 finder_add_x >/dev/null || fail "the finder's list did not show: $(cat "$SCRATCH/finder.log" | tail -3)"
click_points "$(finder_add_x),$FINDER_ROW"
sleep 3
click_points "$COMPLETE_TRADE"
probe_points "\"The trade has been completed!\"" "$BOX_TITLE" "$COMPLETED_TEXT"
save_screen completed.png

# The saved world keeps the trade: quit (the world is saved) and read its league log.
click_points "$BOX_OK" "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
# The user's club (its id as the saved world tells it): one player's history says he left it, another's that he
# joined it.
described=$("${NO_DISPLAY[@]}" "$(dirname "$FENWOLD")/make_e2e_world" describe E2E.lg 2>"$SCRATCH/describe.log") ||
  fail "the saved world: $(tail -5 "$SCRATCH/describe.log")"
club=$(sed -n 's/^manager_club_id=//p' <<<"$described")
[ -n "$club" ] && [ "$club" != 0 ] || fail "the saved world names no club of the user: $described"
find "$FENWOLD_HOME" -path '*txt/players/*' -type f > "$SCRATCH/logs.txt"
[ -s "$SCRATCH/logs.txt" ] || fail "the saved world has no player logs"
xargs grep -l "Was traded by the <a href=\"../teams/team_$club.html\">" < "$SCRATCH/logs.txt" > "$SCRATCH/left.txt"
xargs grep -l "Was traded by the <a href=\"../teams/team_[0-9]*.html\">[^<]*</a> to the <a href=\"../teams/team_$club.html\">" \
  < "$SCRATCH/logs.txt" > "$SCRATCH/joined.txt"
[ -s "$SCRATCH/left.txt" ] || fail "no saved player history says he was traded away by the user's club"
[ -s "$SCRATCH/joined.txt" ] || fail "no saved player history says he was traded to the user's club"
stop_process "$CHROMIUM_PID"
echo "browser: the league menu's trade screen, a partner club, his player brought in through his action menu," \
  "a finder's player added and \"Complete Trade\" gave \"The trade has been completed!\"; the saved world's logs" \
  "hold both traded players with their new clubs"

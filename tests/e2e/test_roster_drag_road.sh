#!/usr/bin/env bash
# End-to-end test of a roster move by drag in a browser: a saved world played for a few days is opened through
# the start screen's "Continue"; the user's club is chosen in the upper bar and its
# team page opened on the Transactions tab. The first starting pitcher of the active roster is dragged by his
# name onto the club's reserve (40-man) roster table: he is listed there at once, with no question asked, and
# the next pitcher heads the active roster, whose caption counts one player fewer. Dragged back by his name from
# the reserve roster onto the active roster table, he leaves the reserve roster empty again and the active
# roster's caption counts him again (where the list shows him follows the role his club gives him back).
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
TRANSACTIONS_TAB=157,130
# The first row's name of each roster table, and a point of each table's empty rows to drop on.
ACTIVE_FIRST_NAME=95,208
ACTIVE_TABLE=250,300
RESERVE_FIRST_NAME=600,208
RESERVE_TABLE=760,300
# Probes: the "Pow/Mov" rating cell of each table's first row, and of the active roster's second row. A rating's
# cell has the colour of its grade (whichever the world gave the two starters); an empty row is light grey.
ACTIVE_FIRST_RATING=300,213
ACTIVE_SECOND_RATING=300,233
RESERVE_FIRST_RATING=820,213
EMPTY_ROW_COLOUR=234,234,234
# Points across the figures of the active roster's caption ("... Active Roster (25/25 Players)").
CAPTION_POINTS=$(for x in $(seq 270 1 370); do printf '%s,165 ' "$x"; done)

# Whether two readings of the same points differ (a channel by more than 24 somewhere).
readings_differ() {
  local a=($1) b=($2) i
  for i in "${!a[@]}"; do near "${a[$i]}" "${b[$i]:-0,0,0}" || return 0; done
  return 1
}
# Whether the caption reads as it did (the reading given) or not.
caption_is() {
  # shellcheck disable=SC2086
  read_pixels caption.log $CAPTION_POINTS || return 1
  ! readings_differ "$1" "${PIXELS[*]}"
}
caption_is_not() {
  # shellcheck disable=SC2086
  read_pixels caption.log $CAPTION_POINTS || return 1
  readings_differ "$1" "${PIXELS[*]}"
}

drag() {
  timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_drag.py" "$devtools_port" "${1%,*}" "${1#*,}" "${2%,*}" "${2#*,}" \
    "$(scaled 80)" >"$SCRATCH/drag.log" 2>&1 || fail "the drag could not be made: $(cat "$SCRATCH/drag.log")"
}

make_saved_world 3
open_saved_world

click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$TEAM_SELECTOR" "$USERS_CLUB" "$TEAM_MENU" "$ROSTER_ITEM" \
  "$TRANSACTIONS_TAB"
probe_points "the transactions tab" "$RESERVE_FIRST_RATING=$EMPTY_ROW_COLOUR"
read_pixels ratings.log "$ACTIVE_FIRST_RATING" "$ACTIVE_SECOND_RATING" || fail "no ratings: $(cat "$SCRATCH/ratings.log")"
FIRST_COLOUR=${PIXELS[0]}
SECOND_COLOUR=${PIXELS[1]}
is_colour "$FIRST_COLOUR" 40 || fail "the first starter's rating has no grade's colour: $FIRST_COLOUR"
is_colour "$SECOND_COLOUR" 40 || fail "the second starter's rating has no grade's colour: $SECOND_COLOUR"
# shellcheck disable=SC2086
read_pixels caption.log $CAPTION_POINTS || fail "no active roster caption: $(cat "$SCRATCH/caption.log")"
FULL_CAPTION="${PIXELS[*]}"

drag "$ACTIVE_FIRST_NAME" "$RESERVE_TABLE"
probe_points "the starter on the reserve roster" "$RESERVE_FIRST_RATING=$FIRST_COLOUR" \
  "$ACTIVE_FIRST_RATING=$SECOND_COLOUR"

wait_until 300 caption_is_not "$FULL_CAPTION" || fail "the active roster's caption still counts the starter"

drag "$RESERVE_FIRST_NAME" "$ACTIVE_TABLE"
probe_points "the starter back on the active roster" "$RESERVE_FIRST_RATING=$EMPTY_ROW_COLOUR"
wait_until 300 caption_is "$FULL_CAPTION" || fail "the active roster's caption does not count the starter again"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the first starter of the user's club dragged from the active roster onto the reserve roster and back," \
  "each drop making that table's move"

#!/usr/bin/env bash
# End-to-end road of the staff search and the coach page in a browser: a saved mid-season world opened through
# "Continue"; the manager menu's "Staff Search & Shortlist" lists the world's coaches; a coach's name opens his
# page with his ratings as coloured words; "Managerial History" shows his seasons; "Shortlist" puts him on the
# staff shortlist, which the search page's second tab then lists; the manager menu's "Player Search" lists the
# players.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen.
MANAGER_MENU=378,95
MENU_STAFF_SEARCH=433,368
MENU_PLAYER_SEARCH=403,311
FIRST_COACH_NAME=80,241
STAFF_SHORTLIST_TAB=150,129
HISTORY_TAB=365,129
SHORTLIST_BUTTON=964,717
# Probes: the list's column headings, a listed row; the coach page's first managing rating (a middling grade's
# yellow) and first scouting rating (a poor grade's red); the history's headings over the ratings' place.
LIST_HEADING=100,205=45,82,137
FIRST_ROW=500,223=234,234,234
MIDDLE_RATING=520,205=240,224,137
POOR_RATING=520,484=229,115,115
HISTORY_HEADING=510,160=45,82,137
PLAYER_LIST_HEADING=365,186=45,82,137
PLAYER_ROW=372,222=234,234,234

make_saved_world 115
open_saved_world
click_points "$MANAGER_MENU" "$MENU_STAFF_SEARCH"
probe_points "the staff search list" "$LIST_HEADING" "$FIRST_ROW"

click_points "$FIRST_COACH_NAME"
probe_points "the coach page's ratings" "$MIDDLE_RATING" "$POOR_RATING"
click_points "$HISTORY_TAB"
probe_points "the coach's managerial history" "$HISTORY_HEADING"

click_points "$SHORTLIST_BUTTON" "$MANAGER_MENU" "$MENU_STAFF_SEARCH" "$STAFF_SHORTLIST_TAB"
probe_points "the staff shortlist with the coach" "$LIST_HEADING" "$FIRST_ROW"

click_points "$MANAGER_MENU" "$MENU_PLAYER_SEARCH"
probe_points "the player search list" "$PLAYER_LIST_HEADING" "$PLAYER_ROW"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the staff search listed the coaches, a coach's page showed his ratings and history, the shortlisted coach stood on the staff shortlist, and the player search listed the players"

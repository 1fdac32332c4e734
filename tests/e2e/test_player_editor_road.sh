#!/usr/bin/env bash
# End-to-end test of the commissioner's player editor in a browser: an online league, whose manager is its
# commissioner, opened through "Continue"; the manager home's club button, the team page's "Roster" and a
# player's name open his page, whose "Editor" tab shows the editor. A nickname typed into its field and ENTER
# show at once in the page's title; after a quit the saved world holds it.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
HOME_CLUB_BUTTON=160,640
TEAM_ROSTER_TAB=89,129
LAST_ROSTER_NAME=140,649
# What each of those clicks opens, told apart from the screen before it: the club's home page (the "Links"
# box's dark header, the title panel in the club's green), its roster (the list's header, the white beside the tabs), the
# player's page (the "Personal Details" bar, the ratings' header).
CLUB_HOME_PAGE=(200,270=21,32,62 540,165=48,126,51)
CLUB_ROSTER=(280,190=78,85,95 540,165=255,255,255)
PLAYER_PAGE=(300,163=43,76,130 700,164=79,84,103)
EDITOR_TAB=575,129
NICKNAME_FIELD=395,253
RESULTING_STATS_BAR=700,361=67,84,114   # the editor's "Resulting Stats" title bar (white on the profile tab)
RATINGS_EDITOR_BAR=900,163=63,83,110
# The row of the page's title (in the upper bar's strip) and the stretch of it the title may take.
TITLE_ROW=54
TITLE_FROM=230
TITLE_TO=790
PROGRAM_MENU=181,95
QUIT_ITEM=171,588                      # "Quit" of the online league's longer program menu
QUIT_YES=675,479

make_saved_world online
league_folder=$(find "$FENWOLD_HOME" -type d -name E2E.lg | head -1)
[ -n "$league_folder" ] || fail "no saved world E2E.lg under $FENWOLD_HOME"
! grep -qa Quixote "$league_folder/names.dat" || fail "the saved world holds the nickname before it was typed"

open_online_world 1
click_points "$HOME_CLUB_BUTTON"
probe_points "the club's home page" "${CLUB_HOME_PAGE[@]}"
click_points "$TEAM_ROSTER_TAB"
probe_points "the club's roster" "${CLUB_ROSTER[@]}"
click_points "$LAST_ROSTER_NAME"
probe_points "the player's page" "${PLAYER_PAGE[@]}"
click_points "$EDITOR_TAB"
probe_points "the player editor" "$RESULTING_STATS_BAR" "$RATINGS_EDITOR_BAR"

# The left end of the page's title: the first point of its row, from the strip's left, that is not the
# strip's ground (taken at the row's first point).
title_left() {
  local points=() x k
  for ((x = TITLE_FROM; x <= TITLE_TO; x += 2)); do points+=("$x,$TITLE_ROW"); done
  read_pixels title.log "${points[@]}" || return 1
  for ((k = 1; k < ${#PIXELS[@]}; k++)); do
    near "${PIXELS[k]}" "${PIXELS[0]}" || { echo $((TITLE_FROM + 2 * k)); return 0; }
  done
  return 1
}
left_before=$(title_left) || fail "no page title: $(cat "$SCRATCH/title.log")"
click_points "$NICKNAME_FIELD"
timeout 90 python3 "$E2E_DIR/cdp_type.py" "$devtools_port" 80 char=81 char=117 char=105 char=120 char=111 char=116 char=101 >"$SCRATCH/type.log" 2>&1 ||
  fail "the nickname was not typed: $(cat "$SCRATCH/type.log")"
timeout 90 python3 "$E2E_DIR/cdp_key.py" "$devtools_port" 13 80 >"$SCRATCH/key.log" 2>&1 ||
  fail "ENTER was not pressed: $(cat "$SCRATCH/key.log")"
# The nickname makes the title wider: its letters (in the club's colour, whichever the world gave it) begin
# further left.
title_wider() {
  local left
  left=$(title_left) || return 1
  ((left < left_before - 10))
}
wait_until 600 title_wider || fail "the nickname in the page's title did not show: the title still begins at $left_before"

# Quit from the program menu, which saves the world: the nickname is in its names.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
stop_process "$CHROMIUM_PID"
grep -qa Quixote "$league_folder/names.dat" || fail "the saved world does not hold the typed nickname"
echo "browser: the commissioner's Editor tab of a player took a typed nickname, showed it in the title and the saved world holds it"

#!/usr/bin/env bash
# End-to-end test of the draft road in a browser: a saved world on the day of its first-year player draft
# (166 days from 1 January, the draft falls on 15 June) is opened through the start screen's "Continue".
# The league is chosen in the upper bar, its menu's "First-Year Player Draft" opens the draft page on its
# rules and current order, the "Continue Draft " tab opens the draft room with the team on the clock, and the
# room's "Continue Draft" lets that team pick: the draft info shows the last pick and the next team is on
# the clock.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
LEAGUE_CHOOSER=433,95
FIRST_LEAGUE=515,125
LEAGUE_MENU=475,95
FIRST_YEAR_DRAFT_ITEM=523,163
ROOM_TAB=145,129
ROOM_CONTINUE_DRAFT=933,717
# The rules tab: the title bar of the current round's order and the face of its first team's button.
ORDER_TITLE=600,163
ORDER_BUTTON=880,200
# The room: the centre of the Team Info box (the logo of the team on the clock) and the face of the Draft
# Info's "Last Pick" button at its left end, beside the longest club name (the box's white row until a pick is
# made).
TEAM_ON_CLOCK_LOGO=510,560
LAST_PICK_BUTTON=821,558
# The Selected Player box: its face picture (a player chosen) and its "Draft Player" button.
SELECTED_FACE=175,600
DRAFT_PLAYER=95,691

make_saved_world 166
open_saved_world

click_points "$LEAGUE_CHOOSER" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$FIRST_YEAR_DRAFT_ITEM"
probe_points "the draft page's rules and order" "$ORDER_TITLE=66,82,115" "$ORDER_BUTTON=184,181,172"

# Which club is on the clock follows the world's standings: the room shows a club's logo, and after the pick
# another club's.
click_points "$ROOM_TAB"
probe_points "the draft room before the first pick" "$LAST_PICK_BUTTON=255,255,255" "$TEAM_ON_CLOCK_LOGO"
FIRST_LOGO=$(sed -n "s/^probe $TEAM_ON_CLOCK_LOGO //p" "$SCRATCH/probe.log")
[ -n "$FIRST_LOGO" ] || fail "the draft room's logo was not read: $(cat "$SCRATCH/probe.log")"

click_points "$ROOM_CONTINUE_DRAFT"
# When the club on the clock is the user's own, "Continue Draft" only puts the recommended player in the Selected
# Player box, and the user drafts him.
if timeout "$(scaled 30)" python3 "$E2E_DIR/cdp_probe.py" "$devtools_port" "$(scaled 10)" "$SELECTED_FACE=120,123,132" \
  >"$SCRATCH/own_pick.log" 2>&1; then
  click_points "$DRAFT_PLAYER"
fi
probe_points "the draft room after the first pick" "$TEAM_ON_CLOCK_LOGO!=$FIRST_LOGO" "$LAST_PICK_BUTTON=184,181,174"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the first-year draft opened from the league menu, its room made the first pick and moved on"

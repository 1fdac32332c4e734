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
FIRST_YEAR_DRAFT_ITEM=523,144
ROOM_TAB=145,129
ROOM_CONTINUE_DRAFT=933,717
# The rules tab: the title bar of the current round's order and the face of its first team's button.
ORDER_TITLE=600,163
ORDER_BUTTON=880,200
# The room: the logo of the team on the clock, in the middle of the Team Info box under its rows, and
# the face of the Draft Info's "Last Pick" button at its left end, beside the longest club name (the box's white
# row until a pick is made).
TEAM_ON_CLOCK_LOGO=508,585
# Two more points of the logo, above left and below left of its centre: two clubs' logos can share the colour of
# one point.
LOGO_POINTS="470,560 $TEAM_ON_CLOCK_LOGO 480,610"
LAST_PICK_BUTTON=821,558
# The Selected Player box's "Draft Player" button.
DRAFT_PLAYER=95,691

make_saved_world 166
open_saved_world

click_points "$LEAGUE_CHOOSER" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$FIRST_YEAR_DRAFT_ITEM"
probe_points "the draft page's rules and order" "$ORDER_TITLE=66,82,115" "$ORDER_BUTTON=184,181,172"

# Which club is on the clock follows the world's standings: the room shows a club's logo, and after the pick
# another club's.
click_points "$ROOM_TAB"
# The colours of the logo's points, one R,G,B per point, as the last probe read them.
logo_colours() {
  local point
  for point in $LOGO_POINTS; do
    sed -n "s/^probe $point //p" "$SCRATCH/probe.log" | head -n 1
  done
}
# shellcheck disable=SC2086
probe_points "the draft room before the first pick" "$LAST_PICK_BUTTON=255,255,255" $LOGO_POINTS
FIRST_LOGO=$(logo_colours)
[ "$(echo "$FIRST_LOGO" | grep -c ,)" -eq 3 ] || fail "the draft room's logo was not read: $(cat "$SCRATCH/probe.log")"

click_points "$ROOM_CONTINUE_DRAFT"
# When the club on the clock is the user's own, "Continue Draft" only puts the recommended player in the Selected
# Player box and makes no pick (the Last Pick row stays white), and the user drafts him.
if ! timeout "$(scaled 30)" python3 "$E2E_DIR/cdp_probe.py" "$devtools_port" "$(scaled 10)" "$LAST_PICK_BUTTON=184,181,174" \
  >"$SCRATCH/own_pick.log" 2>&1; then
  click_points "$DRAFT_PLAYER"
fi
# Another club's logo: the three points differ by more than a picture's noise, all channels summed. The logo
# is read again a few times, in case the picture that showed the pick was drawn before it.
for attempt in 1 2 3 4 5; do
  # shellcheck disable=SC2086
  probe_points "the draft room after the first pick" "$LAST_PICK_BUTTON=184,181,174" $LOGO_POINTS
  NEXT_LOGO=$(logo_colours)
  difference=$(paste -d, <(echo "$FIRST_LOGO") <(echo "$NEXT_LOGO") |
    awk -F, '{ for (i = 1; i <= 3; i++) { d = $i - $(i + 3); sum += d < 0 ? -d : d } } END { print sum + 0 }')
  [ "$difference" -gt 45 ] && break
  [ "$attempt" -lt 5 ] || fail "the same logo shows after the first pick (before: $(echo $FIRST_LOGO), after: $(echo $NEXT_LOGO))"
  sleep 1
done

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the first-year draft opened from the league menu, its room made the first pick and moved on"

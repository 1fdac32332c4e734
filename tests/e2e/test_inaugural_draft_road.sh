#!/usr/bin/env bash
# End-to-end test of the inaugural draft in a browser: a saved world on the day of its inaugural draft, with
# the user's club on the clock, is opened through the start screen's "Continue". The league menu's "Inaugural
# Draft" opens the draft page, the "Continue Draft " tab its room, which invites the user to drop a player;
# "Scouting Director Recommendation" selects one and offers "Draft Player", which drafts him: the last pick
# shows in the draft info and the room tells the user that it is not his turn.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
LEAGUE_CHOOSER=433,95
FIRST_LEAGUE=515,125
LEAGUE_MENU=475,95
INAUGURAL_DRAFT_ITEM=505,125
ROOM_TAB=145,129
RECOMMENDATION=884,717
DRAFT_PLAYER=95,692
# Probes: the face of the "Draft Player" button (white before a player is selected and after the pick), the
# stem of the "N" of "Not your turn!" in the Selected Player box, and the face of the Draft Info's "Last Pick"
# button (the box's white row until a pick is made).
DRAFT_BUTTON_FACE=60,692
NOT_YOUR_TURN=134,580
LAST_PICK_BUTTON=830,558

make_saved_world inaugural
open_saved_world

click_points "$LEAGUE_CHOOSER" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$INAUGURAL_DRAFT_ITEM" "$ROOM_TAB"
probe_points "the inaugural draft room on the user's turn" "$DRAFT_BUTTON_FACE=255,255,255" \
  "$NOT_YOUR_TURN=255,255,255" "$LAST_PICK_BUTTON=255,255,255"

click_points "$RECOMMENDATION"
probe_points "the scouting director's recommendation" "$DRAFT_BUTTON_FACE=194,194,186"

click_points "$DRAFT_PLAYER"
probe_points "the room after the user's pick" "$NOT_YOUR_TURN=67,67,67" "$LAST_PICK_BUTTON=184,181,174" \
  "$DRAFT_BUTTON_FACE=255,255,255"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the inaugural draft opened from the league menu, the recommended player was drafted and the room moved on"

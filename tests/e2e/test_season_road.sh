#!/usr/bin/env bash
# End-to-end road through a season in a browser: a saved world played for two weeks opens through the start
# screen's "Continue". The manager home's "Auto-Play until next Week" runs the simulation page and comes back to
# the game frame a few days later; the upper bar's league menu opens "Standings", whose division tables show;
# the play menu's "Auto-Play Today" plays a day, after which the standings page shows again, the calendar strip a
# day later. A letter that stops a run is answered as a user would, and the road goes on from there.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the manager home's "Auto-Play until next Week"; the upper
# bar's league menu and its "Standings"; the calendar strip's play menu and its "Auto-Play Today".
HOME_PLAY_WEEK=600,707
LEAGUE_MENU=470,98
STANDINGS_ITEM=489,161
PLAY_MENU=865,20
PLAY_TODAY_ITEM=720,53
# The standings page: the title bars of both sub-leagues' first division tables and the first club's button face
# left of its name (the manager home shows its white lists there).
STANDINGS_TABLES=(300,142=64,83,113 650,142=64,83,113 222,163=196,193,184)
# The manager home: its "Manager Home" button and the face of its "Auto-Play until next Week".
MANAGER_HOME=(71,129=51,50,45 640,709=200,198,190)
# Waits (at most a minute) until the calendar strip differs from the one kept in $1.
wait_for_later_days() {
  local attempt
  for attempt in $(seq 1 30); do
    strip_colours strip_now.log
    cmp -s "$SCRATCH/$1" "$SCRATCH/strip_now.log" || return 0
    sleep 2
  done
  fail "the calendar strip still shows the days it showed before the run"
}
# Waits (at most a minute) until the calendar strip stays the same for two seconds: the run is over.
wait_for_end_of_run() {
  local attempt
  for attempt in $(seq 1 30); do
    strip_colours strip_before.log
    sleep 2
    strip_colours strip_after.log
    cmp -s "$SCRATCH/strip_before.log" "$SCRATCH/strip_after.log" && return 0
  done
  fail "the calendar strip kept changing"
}

make_saved_world 14
open_saved_world

strip_colours strip_start.log
click_points "$HOME_PLAY_WEEK"
wait_for_later_days strip_start.log
wait_for_end_of_run
# A letter that stops the run (a trade proposal, an injury) is shown in its box over the page it opens: the
# user answers it and goes home from the tool bar.
if attention_box_shows; then
  answer_attention_boxes
  click_points "$TOOL_BAR_HOME"
fi
wait_for_game_frame
probe_points "the manager home after the run" "${MANAGER_HOME[@]}"

click_points "$LEAGUE_MENU" "$STANDINGS_ITEM"
probe_points "the standings page" "${STANDINGS_TABLES[@]}"

strip_colours strip_standings.log
click_points "$PLAY_MENU" "$PLAY_TODAY_ITEM"
wait_for_later_days strip_standings.log
wait_for_end_of_run
# The day's stopping letter opens its own page: answered, the league menu shows the standings again.
if attention_box_shows; then
  answer_attention_boxes
  click_points "$LEAGUE_MENU" "$STANDINGS_ITEM"
fi
wait_for_game_frame
probe_points "the standings page after the day" "${STANDINGS_TABLES[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: a week run through the simulation page from the manager home and a day from the play menu; the" \
     "league menu's \"Standings\" shows its division tables before and after the day ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

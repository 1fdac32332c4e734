#!/usr/bin/env bash
# End-to-end test of the team page's front office and statistics in a browser: a saved world played to
# mid-season is opened through the start screen's "Continue"; the upper bar's team menu opens the user's
# club on its roster, and the tabs "Front Office", "Scouting & Personnel" and "Stats" show the club's
# finances (its owner's profile with his portrait and his patience in its colour), its scouting budget (the share sliders, closed in the
# season, without a message box in the way, beside the director's profile with his portrait) and its record
# with its rankings.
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
FRONT_OFFICE_TAB=418,129
SCOUTING_TAB=526,129
STATS_TAB=683,129
# Probes: the owner's patience cell and the owner panel's title; the remaining share's slider and an empty
# row of the budget grid; two empty rows of the record box, grey and white in turn, and the light strip of its
# title where the scouting director's panel has its dark title.
PATIENCE_CELL=150,343
OWNER_TITLE=95,164
OWNER_TITLE_COLOUR=42,78,130
REMAINING_SLIDER=576,507
SLIDER_COLOUR=62,111,177
BUDGET_ROW=600,210
GREY_ROW_COLOUR=234,234,234
RECORD_WHITE_ROW=100,600
RECORD_GREY_ROW=100,616
WHITE_ROW_COLOUR=255,255,255
RECORD_TITLE_STRIP=30,163
TITLE_STRIP_COLOUR=244,241,232
# The cap of the owner's and of the director's portrait (the club's green) in the top left corner of their profiles.
OWNER_PORTRAIT=40,195
DIRECTOR_PORTRAIT=40,200
PORTRAIT_CAP_COLOUR=22,64,24

make_saved_world 115
open_saved_world

click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$TEAM_SELECTOR" "$USERS_CLUB" "$TEAM_MENU" "$ROSTER_ITEM"
click_points "$FRONT_OFFICE_TAB"
probe_points "the club's finances" "$OWNER_TITLE=$OWNER_TITLE_COLOUR" "$OWNER_PORTRAIT=$PORTRAIT_CAP_COLOUR"
# The patience row in the colour of the owner's level (green for the patient, yellow, orange or red for the
# less so): a colour, not the white or grey of a plain row.
read_pixels patience.log "$PATIENCE_CELL" || fail "no patience row: $(cat "$SCRATCH/patience.log")"
is_colour "${PIXELS[0]}" 60 || fail "the patience row shows no level's colour: ${PIXELS[0]}"
click_points "$SCOUTING_TAB"
probe_points "the scouting budget" "$REMAINING_SLIDER=$SLIDER_COLOUR" "$BUDGET_ROW=$GREY_ROW_COLOUR" \
  "$DIRECTOR_PORTRAIT=$PORTRAIT_CAP_COLOUR"
# A message box over the tab would take this click: the record shows only when none opened.
click_points "$STATS_TAB"
probe_points "the record and rankings" "$RECORD_WHITE_ROW=$WHITE_ROW_COLOUR" "$RECORD_GREY_ROW=$GREY_ROW_COLOUR" \
  "$RECORD_TITLE_STRIP=$TITLE_STRIP_COLOUR"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the user's club's team page showed its finances with the owner's portrait, its scouting budget in the" \
  "season beside the director's portrait and its record with its rankings"

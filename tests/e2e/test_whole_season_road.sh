#!/usr/bin/env bash
# End-to-end road through a whole season in a browser, as a new user plays it with the default settings: from the
# start screen "New 2010 Major League Game" (a small preset world of the same kind: 8 clubs with a Triple A
# affiliate each, 40 games), a name and the human managers dialog with the first club picked (a manager who
# cannot be fired); then only the
# schedule page's auto-play menu and the boxes' own buttons: "OK" for every notice, and on the draft pages
# "Continue Draft" and "Auto-Draft". The first-year player draft's end tells him to sign his picks (a personal
# letter whose notice stops him); from that notice he goes to the league menu's "Negotiate with Drafted Players"
# and offers a pick what he demands (the first whose offer the owner approves: one over the club's budget and
# above the pick's slot bonus is refused), and the pick signs before the signing deadline. On the way
# it checks that the new world was saved with its manager at once,
# that each press either moves the date on or stops with a box (never both no), that the draft log lists the picks,
# that the season ends with a champion, and that the next season's opening day comes and its first game is played.
# The program quits from its menu at the end; the saved world tells the champion and the games.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"
ROAD_START=$SECONDS

# Points of the default skin's 1024 x 768 screens.
NEW_PRESET_GAME=216,334
NAME_OK=648,444
SELECT_TEAM=439,403
FIRST_LEAGUE=393,447
FIRST_CLUB=650,450
# "Cannot be fired": the drawn world's first club may have a season bad enough for its owner to let the manager
# go, which would leave the road's next season without a club to play for.
CANNOT_BE_FIRED=301,381
MANAGERS_OK=858,604
# The calendar strip's schedule button, the schedule page's "Auto-Play..." menu and its "... until next Month".
STRIP_SCHEDULE=303,20
AUTO_PLAY_MENU=772,717
UNTIL_NEXT_MONTH=767,635
# A message box ("Attention!", "Question"): its title bar and text area, and its right-hand button.
BOX_PROBES=(400,283=35,66,113 511,370=244,241,232)
BOX_OK=702,479
QUESTION_OK=652,479
# The draft page's "Continue Draft" (bottom right), its "Auto-Draft" menu and "Complete Draft"; the rule 5 draft
# page's "Continue Rule-5 Draft".
CONTINUE_DRAFT=933,717
AUTO_DRAFT=771,717
COMPLETE_DRAFT=745,637
# The same while the user's own club is on the clock.
AUTO_DRAFT_OWN_CLOCK=671,717
COMPLETE_DRAFT_OWN_CLOCK=645,637
CONTINUE_RULE5_DRAFT=913,717
# The league menu and its "Negotiate with Drafted Players": its first item, or its second below "Salary
# Arbitration" while arbitration is pending; the negotiation page's title bar; its first pick's "Negotiate"
# button and the rows' pitch. "Submit Offer" and "Meet Demand" make the offer box's last row of buttons, whose height follows the
# length of the talks' text and the rows of a major league contract: the buttons' face is looked for down a
# column of the box.
LEAGUE_MENU=475,95
NEGOTIATE_ITEMS=(550,126 550,145)
NEGOTIATION_TITLE=660,126=146,173,202
FIRST_PICK_NEGOTIATE=644,229
PICK_ROW_PITCH=20
# Points across the first pick's "Status" cell ("Awaiting Offer", "Pending Offer" once his offer is submitted).
STATUS_POINTS=(522,233 528,233 534,233 540,233 546,233 552,233 558,233 564,233 570,233 576,233 582,233 588,233)
OFFER_COLUMN=1000
BUTTON_FACE=194,191,182
MEET_DEMAND_X=930
SUBMIT_OFFER_X=765
# The "Simulating..." page's "Stop Auto-Play (ESC)" button, a run's mark.
SIM_STOP_BUTTON=933,125
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479

# The small preset where the start screen looks first, in the user's customisable data (the first start installs
# the rest of that folder beside it): quickstart_games/Majors.quick, made by make_quickstart_game from the shipped
# world data.
tool="$(dirname "$FENWOLD")/make_quickstart_game"
[ -x "$tool" ] || fail "no make_quickstart_game beside the program"
PRESET="$FENWOLD_HOME/data/fenwold/quickstart_games/Majors.quick"
ASAN_OPTIONS=detect_leaks=0 "$tool" "$PROGRAM_DATA" "$PRESET" 2010 small >"$SCRATCH/preset.log" 2>&1 ||
  fail "the small preset was not made: $(tail -5 "$SCRATCH/preset.log")"

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 tracemode \
  "path_app_data=$PROGRAM_DATA"
FENWOLD_PID=$LAST_PID
wait_for_web_front_end "$FENWOLD_PID"
start_browser 1
# Trace mode first shows its box "Your game will be slow!" for five seconds, then "Getting Started": the greeting
# is told from the box by its wide text area.
probe_points "the Getting Started window over the whole width" "210,430=255,255,255"
close_getting_started
click_points "$NEW_PRESET_GAME"
probe_points "the name dialog" "330,318=29,56,101" "593,382=244,241,232"
# "Road" typed into the name field.
timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_type.py" "$devtools_port" "$(scaled 80)" char=82 char=111 char=97 char=100 >"$SCRATCH/type.log" 2>&1 ||
  fail "the name was not typed: $(cat "$SCRATCH/type.log")"
click_points "$NAME_OK"
save_screen managers.png
probe_points "the human managers dialog" "150,158=29,56,101" "760,300=255,255,255"
click_points "$SELECT_TEAM" "$FIRST_LEAGUE"
save_screen clubs.png
click_points "$FIRST_CLUB" "$CANNOT_BE_FIRED" "$MANAGERS_OK"
wait_for_game_frame

# The new world is on disk with its manager at once: its managers' file is not the preset's.
world=$(find "$FENWOLD_HOME" -type d -name 'Road.lg' | head -1)
[ -n "$world" ] && [ -s "$world/world.dat" ] || fail "no saved world Road.lg"
cmp -s "$world/human_managers.dat" "$PRESET/human_managers.dat" &&
  fail "the new world was not saved with its manager"
trace=$(find "$FENWOLD_HOME" -name fenwold_trace.txt | head -1)
[ -n "$trace" ] || fail "no trace log"
echo "created after $((SECONDS - ROAD_START)) s" >"$SCRATCH/steps.log"

# The trace log keeps each run's end ("auto-play: ended on mm/dd/yyyy[ with a notice]") and each notice's box
# ("attention: <page> <text>").
count_of() { grep -c " $1: " "$trace"; }
last_of() { grep " $1: " "$trace" | tail -1 | tr -d '\r' | sed "s/^.* $1: //"; }
# The date of the calendar strip's left label, as a grid of its pixels.
date_points() {
  local x y
  for y in 9 12 15; do
    for x in $(seq 10 3 115); do printf '%s %s ' "$x" "$y"; done
  done
}
date_signature() {
  timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" "$(scaled 80)" $(date_points) >"$SCRATCH/$1" 2>&1 ||
    fail "no date label: $(cat "$SCRATCH/$1")"
}
# Waits (at most $1 seconds, scaled by the load) until the trace log has more lines of kind $2 than $3.
wait_for_trace() {
  local deadline=$((SECONDS + $(scaled "$1")))
  while ((SECONDS < deadline)); do
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended: $(tail -30 "$SCRATCH/fenwold.log")"
    (($(count_of "$2") > $3)) && return 0
    sleep 0.5
  done
  save_screen failure.png
  fail "no new $2 line in the trace log within $1 s (last: $(last_of "$2"))"
}
# Whether another notice's box comes within a few seconds of the trace log's $1 boxes: the notices of a day
# are shown one after another, the next once the last one is answered and its page is open.
another_notice() {
  local deadline=$((SECONDS + $(scaled 3)))
  while ((SECONDS < deadline)); do
    (($(count_of attention) > $1)) && return 0
    sleep 0.3
  done
  return 1
}
# A notice's box shows, the trace log's box after its $1 boxes: "OK" answers it. Its page and text are in
# NOTICE_PAGE and NOTICE, and ANSWERED counts the boxes of the trace log up to it.
answer_notice() {
  wait_for_trace 120 attention "$1"
  ANSWERED=$(($1 + 1))
  probe_points "the notice's box" "${BOX_PROBES[@]}"
  NOTICE=$(last_of attention)
  NOTICE_PAGE=${NOTICE%% *}
  NOTICE=${NOTICE#* }
  echo "notice (page $NOTICE_PAGE): $NOTICE" >>"$SCRATCH/steps.log"
  click_points "$BOX_OK"
}
# The room's "Auto-Draft" menu and its "Complete Draft": the bar ends in "Continue Draft" while another club is on
# the clock, in the wider "Scouting Director Recommendation" while the user's own club is, and the menu stands where
# the bar puts it. Both places are clicked in turn unless the first brought the complete draft's question: a click
# at the other place finds only the recommendation button or a label of the room (the rule 5 draft asks nothing).
complete_by_auto_draft() {
  click_points "$AUTO_DRAFT" "$COMPLETE_DRAFT"
  timeout "$(scaled 30)" python3 "$E2E_DIR/cdp_probe.py" "$devtools_port" "$(scaled 8)" "${BOX_PROBES[@]}" \
    >"$SCRATCH/menu.log" 2>&1 && return 0
  click_points "$AUTO_DRAFT_OWN_CLOCK" "$COMPLETE_DRAFT_OWN_CLOCK"
}
# The draft page the draft's notice opened: "Continue Draft" to the draft room, "Auto-Draft", "Complete Draft"
# and the question's "OK".
auto_draft() {
  click_points "$CONTINUE_DRAFT"
  complete_by_auto_draft
  probe_points "the question of the complete draft" "${BOX_PROBES[@]}"
  click_points "$QUESTION_OK"
  DRAFTS=$((DRAFTS + 1))
}

# The rule 5 draft page the draft's notice opened: "Continue Rule-5 Draft" to its draft room, "Auto-Draft" and
# "Complete Draft".
auto_rule5_draft() {
  local before
  before=$(count_of attention)
  click_points "$CONTINUE_RULE5_DRAFT"
  complete_by_auto_draft
  DRAFTS=$((DRAFTS + 1))
  # A player the club lost in the draft is told by a letter, whose notice shows at once: "OK" answers it.
  local deadline=$((SECONDS + $(scaled 20)))
  while ((SECONDS < deadline)) && (($(count_of attention) <= before)); do sleep 0.5; done
  if (($(count_of attention) > before)); then answer_notice "$before"; fi
}

# The notice the first-year player draft's end raised (the draft's concluded letter, a personal message on the
# news page) and, from it, an offer to a pick on the negotiation page; "OK" to its confirmation.
# OFFER_ROW: the y of the offer box's last row of buttons, a little above the lowest point of the column that
# shows a button's face; BUTTON_ROWS: the rows of buttons the column crosses (two with a major league
# contract: its length and the offer's buttons).
offer_buttons_row() {
  local y points=() k face=0
  OFFER_ROW=
  BUTTON_ROWS=0
  for ((y = 330; y < 720; y += 3)); do points+=("$OFFER_COLUMN,$y"); done
  read_pixels offer_column.log "${points[@]}" || fail "the negotiation page was not read: $(cat "$SCRATCH/offer_column.log")"
  for ((k = 0; k < ${#PIXELS[@]}; k++)); do
    # A button's face is several points high; the one-pixel line under the bonus field is not a button.
    if near "${PIXELS[k]}" "$BUTTON_FACE"; then
      face=$((face + 1))
      ((face == 2)) && BUTTON_ROWS=$((BUTTON_ROWS + 1))
      ((face >= 2)) && OFFER_ROW=$((330 + 3 * k - 4))
    else
      face=0
    fi
  done
  [ -n "$OFFER_ROW" ] || fail "no offer buttons on the negotiation page: $(cat "$SCRATCH/offer_column.log")"
}

sign_a_pick() {
  answer_notice "$1"
  [ "$NOTICE_PAGE" = 6 ] && [ "$NOTICE" = "You have received a personal message!" ] ||
    fail "the draft's end told nothing of the signing: page $NOTICE_PAGE, $NOTICE"
  local item
  for item in "${NEGOTIATE_ITEMS[@]}"; do
    click_points "$LEAGUE_MENU" "$item"
    timeout "$(scaled 30)" python3 "$E2E_DIR/cdp_probe.py" "$devtools_port" "$(scaled 10)" "$NEGOTIATION_TITLE" \
      >"$SCRATCH/negotiation.log" 2>&1 && break
  done
  probe_points "the draft pick negotiation page" "$NEGOTIATION_TITLE"
  save_screen negotiation.png
  # The first pick who asks for no major league contract (one that does would join the club's roster at once
  # and want a place on its 40-man roster) and whose offer the owner approves: his demand met and offered. The
  # box that answers the offer is up once the page behind it shows the offer's fate: the pick's status
  # "Pending Offer", or still "Awaiting Offer" when the owner refused it.
  local pick submitted=0 status points point
  for ((pick = 0; pick < 5 && !submitted; pick++)); do
    click_points "${FIRST_PICK_NEGOTIATE%,*},$((${FIRST_PICK_NEGOTIATE#*,} + pick * PICK_ROW_PITCH))"
    offer_buttons_row
    click_points "$MEET_DEMAND_X,$OFFER_ROW"
    offer_buttons_row
    ((BUTTON_ROWS == 1)) || continue
    points=()
    for point in "${STATUS_POINTS[@]}"; do points+=("${point%,*},$((${point#*,} + pick * PICK_ROW_PITCH))"); done
    read_pixels status.log "${points[@]}" || fail "the pick's status was not read: $(cat "$SCRATCH/status.log")"
    status="${PIXELS[*]}"
    click_points "$SUBMIT_OFFER_X,$OFFER_ROW"
    probe_points "the box of the submitted offer" "${BOX_PROBES[@]}"
    click_points "$BOX_OK"
    wait_until 300 box_gone || fail "the box of the submitted offer stayed"
    read_pixels status.log "${points[@]}" || fail "the pick's status was not read: $(cat "$SCRATCH/status.log")"
    if pixels_differ "$status" "${PIXELS[*]}"; then
      submitted=1
      echo "offer to pick $((pick + 1))" >>"$SCRATCH/steps.log"
    else
      echo "the owner refused the offer to pick $((pick + 1))" >>"$SCRATCH/steps.log"
    fi
  done
  ((submitted)) || fail "none of the first five picks could be offered what he asks without a major league contract"
  OFFERS=$((OFFERS + 1))
}
box_gone() { ! points_show box.log "${BOX_PROBES[@]}"; }
# Whether two readings of the same points differ at one point at least.
pixels_differ() {
  local a=($1) b=($2) i
  for i in "${!a[@]}"; do near "${a[$i]}" "${b[$i]:-0,0,0}" || return 0; done
  return 1
}

DRAFTS=0
OFFERS=0
NOTICES=0
PRESSES=0
STILL=0
date_signature date_before.log
while :; do
  ((PRESSES < 200)) || fail "200 presses and the next season has not begun"
  runs=$(count_of auto-play)
  boxes=$(count_of attention)
  click_points "$STRIP_SCHEDULE" "$AUTO_PLAY_MENU" "$UNTIL_NEXT_MONTH"
  PRESSES=$((PRESSES + 1))
  wait_for_trace 600 auto-play "$runs"
  ended=$(last_of auto-play)
  echo "press $PRESSES: $ended ($((SECONDS - ROAD_START)) s)" >>"$SCRATCH/steps.log"
  date_signature date_after.log
  moved=1
  cmp -s "$SCRATCH/date_before.log" "$SCRATCH/date_after.log" && moved=0
  cp "$SCRATCH/date_after.log" "$SCRATCH/date_before.log"
  if [[ "$ended" == *" with a notice" ]]; then
    # Each of the day's notices in its turn.
    while :; do
      NOTICES=$((NOTICES + 1))
      answer_notice "$boxes"
      case "$NOTICE" in
        *"has an illegal number of players"* | *"cannot be played"* | *"has no pitchers"* | *"has no starting pitcher"* | \
          *"cannot put nine players"*)
          fail "the day stopped on a game that cannot be played: $NOTICE" ;;
      esac
      if [ "$NOTICE_PAGE" = 28 ]; then
        drafted=$((DRAFTS))
        before_end=$(count_of attention)
        auto_draft
        # The first draft of the season is the first-year player draft.
        ((drafted == 0)) && sign_a_pick "$before_end"
      fi
      if [ "$NOTICE_PAGE" = 35 ]; then auto_rule5_draft; fi
      boxes=$ANSWERED
      another_notice "$boxes" || break
    done
  fi
  # A press moves the date on or stops with a box; the date stays only for a notice of the day's games.
  if ((moved)); then STILL=0; else STILL=$((STILL + 1)); fi
  ((STILL < 3)) || fail "three presses in a row left the date where it was (last: $ended; $(tail -3 "$SCRATCH/steps.log"))"
  # Until the run that ends after the next season's opening day.
  date=${ended#ended on }
  date=${date%% *}
  year=${date##*/}
  month=${date%%/*}
  ((year > 2011 || (year == 2011 && 10#$month >= 5))) && break
done
echo "$PRESSES presses, $NOTICES notices, $DRAFTS drafts in $((SECONDS - ROAD_START)) s" >>"$SCRATCH/steps.log"
((DRAFTS == 2)) || fail "$DRAFTS drafts on the way, not the first-year and the rule 5 draft: $(cat "$SCRATCH/steps.log")"
((OFFERS == 1)) || fail "no offer was made to a drafted player: $(cat "$SCRATCH/steps.log")"

# Quit from the program menu: the world is saved and the program ends with status 0.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 1200 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"

# The saved world: a champion of 2010, the date in the next season and its first games played by the club; the
# draft log lists the picks of both drafts.
ASAN_OPTIONS=detect_leaks=0 "${NO_DISPLAY[@]}" "$(dirname "$FENWOLD")/make_e2e_world" report Road.lg >"$SCRATCH/report.log" \
  2>"$SCRATCH/report_errors.log" || fail "the saved world was not read: $(tail -5 "$SCRATCH/report_errors.log")"
grep -q "^champion 2010 " "$SCRATCH/report.log" || fail "no champion of 2010: $(cat "$SCRATCH/report.log")"
grep -Eq "^date [0-9/]*/2011" "$SCRATCH/report.log" || fail "the world is not in 2011: $(cat "$SCRATCH/report.log")"
grep -Eq "^games 2011 [1-9]" "$SCRATCH/report.log" || fail "the club played no game in 2011: $(cat "$SCRATCH/report.log")"
picks=$(cat "$world"/news/txt/leagues/league_*_draft_log.txt 2>/dev/null | grep -c $'^\tRound ')
((picks > 0)) || fail "the draft log lists no picks"
# The pick the user made his offer to signed with his club before the deadline.
grep -Eq "^signed_picks 2010 [1-9]" "$SCRATCH/report.log" || fail "no pick of the 2010 draft signed: $(cat "$SCRATCH/report.log")"

echo "browser: a whole season from the start screen's preset to the next season's games in $((SECONDS - ROAD_START)) s:" \
     "$PRESSES presses of \"... until next Month\", $NOTICES notices answered, both drafts made by \"Auto-Draft\"," \
     "a pick signed from the draft's letter," \
     "$picks picks in the draft log; $(tr '\n' ';' <"$SCRATCH/report.log")"

#!/usr/bin/env bash
# End-to-end road through the live game screen in a browser: a saved world on a day the user's club plays opens
# through "Continue", the program dumping the shown games' commentary (the start screen's box that says the game
# will be slow for it is closed first). The upper bar's day cell "Play Game against ..." opens the game screen on
# its options tab; "No warmup required" and "Instant" are chosen (the reliever below comes in without warming up)
# and "Start Game" pressed, whose broadcast view shows the game frame, the field and the play-by-play box. Two
# batting orders are given (each play's lines shown, then continued with a click), the half-inning is
# quick-played, the infield alignment is changed at the pitching stop, an at-bat is played (the starter faces a
# batter before he may be replaced), a reliever is dragged onto the pitcher's row of the substitutions tab (the
# commentary says "Now pitching for "), the broadcast comes back, the game is quick-played with "GAME", the
# box-score tab follows and "LEAVE GAME" gives the screen back: the upper bar is back and today's day cell shows
# the result's colour. "in_game.txt" holds the game's lines and "log_<id>.txt" its game log.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

start_program_dumping() {
  start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 \
    dump_in_game_commentary_to_file
  FENWOLD_PID=$LAST_PID
  wait_for_web_front_end "$FENWOLD_PID"
}

# Points of the default skin's 1024 x 768 screens. The upper bar's calendar strip shows today (25 April) in its
# middle cell, whose menu holds "Play Game against ...".
DAY_CELL_MENU=636,10
PLAY_GAME_ITEM=750,33
WARMUP_LIST=131,413
NO_WARMUP_ITEM=80,436
SPEED_MENU=193,671
INSTANT_ITEM=193,535
START_GAME=893,757
FIRST_ORDER=446,572
# The play-by-play box stands over the game controls while a play is told; a click in it (beside the orders)
# goes on.
PLAY_BY_PLAY=600,640
HALF_INNING_BUTTON=310,750
AT_BAT_BUTTON=199,750
INFIELD_LIST=790,543
INFIELD_IN_ITEM=765,587
# The user's club is the visitors: its substitutions tab, a reliever's name in its list of players (sorted by
# position: the starters, then the relievers) and its pitcher's row.
USER_SUBSTITUTIONS_TAB=410,14
RELIEVER=136,199
PITCHER_ROW=775,479
BROADCAST_TAB=60,14
GAME_BUTTON=422,750
LEAVE_GAME=977,722
# The options tab: its title strip (navy) and the page (paper) between the two lineups; the broadcast view: the
# title strip, the field below the third baseman's card (no batter's card reaches it, whatever his name) and the
# game controls' title strip (white).
OPTIONS_TAB=(760,30=53,95,156 600,395=244,241,232)
BROADCAST=(760,30=53,95,156 450,420=60,124,50 700,543=255,255,255)
# The start screen's box "Your game will be slow!": its title bar and its text, then the field where it was; its
# "OK".
SLOW_GAME_BOX=(400,310=36,66,117 500,380=244,241,232)
SLOW_GAME_BOX_GONE=(600,380!=244,241,232)
SLOW_GAME_OK=692,445
# The substitutions tab: the titles of the pitcher's grid and of the batting order.
SUBSTITUTIONS=(775,453=64,80,116 200,455=63,82,112)

# The custom data folder the program writes "in_game.txt" into: the user's home or the program's data.
commentary_file() {
  local found
  found=$(find "$FENWOLD_HOME" -name in_game.txt 2>/dev/null | head -1)
  [ -n "$found" ] || found="$(cd "$(dirname "$0")/../.." && pwd)/data/in_game.txt"
  echo "$found"
}
# The bytes of a file ("0" when it does not exist).
file_size() { [ -f "$1" ] && stat -c %s "$1" || echo 0; }

make_saved_world 116
DATA_COMMENTARY="$(cd "$(dirname "$0")/../.." && pwd)/data/in_game.txt"
commentary_before=$(file_size "$DATA_COMMENTARY")
logs_before=$(find "$FENWOLD_HOME" -name "log_*.txt" | wc -l)
start_program_dumping
start_browser 1
# The box closes by itself after five seconds; a click on "OK" closes it at once.
probe_points "the box saying that the game will be slow" "${SLOW_GAME_BOX[@]}"
click_points "$SLOW_GAME_OK"
probe_points "the start screen without the box" "${SLOW_GAME_BOX_GONE[@]}"
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame

click_points "$DAY_CELL_MENU" "$PLAY_GAME_ITEM"
probe_points "the live game's options tab" "${OPTIONS_TAB[@]}"
click_points "$WARMUP_LIST" "$NO_WARMUP_ITEM" "$SPEED_MENU" "$INSTANT_ITEM" "$START_GAME"
probe_points "the broadcast view after Start Game" "${BROADCAST[@]}"
# Two orders, each play's lines shown and continued with a click on the play-by-play box.
# A question the game asks the manager on the way (a runner to send) is answered "No".
click_points "$FIRST_ORDER"
answer_questions
click_points "$PLAY_BY_PLAY" "$FIRST_ORDER"
answer_questions
click_points "$PLAY_BY_PLAY"
# The rest of the half-inning quick-played; at the pitching stop of the next the infield alignment changes.
sleep 2
answer_questions
click_points "$PLAY_BY_PLAY" "$HALF_INNING_BUTTON"
sleep 3
answer_questions
click_points "$PLAY_BY_PLAY"
sleep 2
answer_questions
click_points "$INFIELD_LIST" "$INFIELD_IN_ITEM"
answer_questions
# The starter pitches to a batter before he may be replaced: the at-bat is played and its lines continued.
click_points "$AT_BAT_BUTTON"
answer_questions
click_points "$PLAY_BY_PLAY"
answer_questions
probe_points "the broadcast view after the at-bat" "${BROADCAST[@]}"
# The user's substitutions tab: a reliever of the bullpen dragged onto the pitcher's row makes the
# pitching change; the commentary announces it when the game goes on.
click_points "$USER_SUBSTITUTIONS_TAB"
probe_points "the substitutions tab" "${SUBSTITUTIONS[@]}"
commentary=$(commentary_file)
before_drag=$(file_size "$commentary")
# A reliever the game refuses (hurt: its "Information" box) is passed over for the next one of the bullpen.
for reliever_y in $(seq "${RELIEVER#*,}" 20 $((${RELIEVER#*,} + 100))); do
  timeout 90 python3 "$E2E_DIR/cdp_drag.py" "$devtools_port" "${RELIEVER%,*}" "$reliever_y" \
    "${PITCHER_ROW%,*}" "${PITCHER_ROW#*,}" 80 >"$SCRATCH/drag.log" 2>&1 ||
    fail "the drag could not be made: $(cat "$SCRATCH/drag.log")"
  sleep 2
  attention_box_shows || break
  click_points "$ATTENTION_BOX_OK"
  sleep 1
done
probe_points "the substitutions tab after the drop" "${SUBSTITUTIONS[@]}"
click_points "$BROADCAST_TAB"
sleep 2
click_points "$GAME_BUTTON"
leave_game "$LEAVE_GAME"

# Today's day cell now shows the result: a line of its text in the green of a win or the red of a loss.
result_points() {
  local x
  for x in $(seq 492 2 640); do printf '%s 29 ' "$x"; done
}
timeout 60 python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" 50 $(result_points) >"$SCRATCH/result.log" 2>&1 ||
  fail "no day cell: $(cat "$SCRATCH/result.log")"
coloured=0
while IFS=, read -r r g b; do
  if [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 20)) ]; then coloured=$((coloured + 1)); fi
  if [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ]; then coloured=$((coloured + 1)); fi
done < <(sed -n 's/^probe //p' "$SCRATCH/result.log")
[ "$coloured" -gt 0 ] || { save_screen failure.png; fail "today's day cell shows no result colour"; }

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"

[ -f "$commentary" ] || fail "no in_game.txt"
tail -c +$((before_drag + 1)) "$commentary" >"$SCRATCH/after_drag.txt"
grep -q "^Now pitching for " "$SCRATCH/after_drag.txt" || fail "no \"Now pitching for \" after the drop"
tail -c +$((commentary_before + 1)) "$commentary" >"$SCRATCH/in_game_new.txt"
grep -q "[A-Za-z]" "$SCRATCH/in_game_new.txt" || fail "in_game.txt holds no lines of the game"
lines=$(grep -c "[A-Za-z]" "$SCRATCH/in_game_new.txt")
# A dump the road began in the program's own data folder goes with the road.
[ "$commentary" != "$DATA_COMMENTARY" ] || [ "$commentary_before" != 0 ] || rm -f "$DATA_COMMENTARY"
logs=$(($(find "$FENWOLD_HOME" -name "log_*.txt" | wc -l) - logs_before))
[ "$logs" -gt 0 ] || fail "no game log file was written for the day's games"
echo "browser: the day cell's \"Play Game against ...\" opened the options tab; \"Instant\" and \"Start Game\" showed" \
     "the broadcast view; two orders, the half-inning, the infield alignment and a reliever dragged onto the" \
     "pitcher's row (\"Now pitching for \"); \"GAME\" played it out, \"LEAVE GAME\" brought the upper bar back with" \
     "the result's colour in today's cell; $lines commentary lines dumped, $logs new game logs"

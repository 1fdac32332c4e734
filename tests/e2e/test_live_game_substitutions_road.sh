#!/usr/bin/env bash
# End-to-end road through the live game's substitutions in a browser, with the warm-up rule on (the options tab's
# choice): a saved world on a day the user's club plays on the road opens through "Continue", the day cell's
# "Play Game against ..." opens the game and "Instant" and "Start Game" start it. On the club's substitutions
# tab a bench player is dropped on the leadoff man before the first pitch (a pinch hitter for a fielder); when
# the half inning is quick-played the game stops on the substitutions tab with its red line and "At Bat" throws
# no pitch until the pinch hitter is given a position. A cold reliever dropped on the pitcher's row while the
# starter pitches stays in the bullpen ("Information"). In the second inning a bench player is dropped on the
# pitcher's slot (a pinch hitter for the pitcher); the next half inning stops until a reliever, cold, fills the
# mound. The club bats one batter at a time until a batter of its first eight slots is on base, and a bench player
# runs for him; the next half inning stops until the runner is given the position of the man he ran for ("GAME"
# pressed there throws no pitch either). The club's substitutions handed to the computer on the options tab, "GAME"
# then plays the game out, and the box score credits the starter and the reliever and tells each pinch hitter and
# the pinch runner.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens (the live game road's where they are the same).
DAY_CELL_MENU=636,10
PLAY_GAME_ITEM=750,33
SPEED_MENU=193,671
INSTANT_ITEM=193,535
START_GAME=893,757
AT_BAT=199,751
HALF_INNING=313,751
GAME_BUTTON=422,750
LEAVE_GAME=977,722
BROADCAST_TAB=60,14
USER_SUBSTITUTIONS_TAB=410,14
BOX_SCORES_TAB=775,14
OPTIONS_TAB=708,14
# The options tab during the game: the user's club's "Substitutions" list and its second item, the club's manager of
# the computer.
SUBSTITUTIONS_MENU=193,173
COMPUTER_ITEM=193,215
# The user's club is the visitors. Its substitutions tab: its players' list above (sorted by position: the
# pitchers first, then the catchers, the infielders ...; a row every 18 pixels from y 91, the lineup's rows green),
# the batting order below, lineup slot n's name button at (156, 456 + 27 n), its position box at (273, ...) and its
# number cell (the base of a runner on one) at (28, ...); the pitcher's row beside it. The saved world's club bats
# its pitcher ninth; a runner is looked for in its other slots.
PITCHER_SLOT=9
slot_name() { echo "156,$((456 + 27 * $1))"; }
slot_position() { echo "273,$((456 + 27 * $1))"; }
PITCHER_ROW=775,479
# A reliever of the list (its first one, a row of the pitchers). The list's "Position:" menu: "All Players" and
# "All Batters"; with the batters alone the position players stand in its first thirteen rows, all in view, and
# the list's rows share out the room the empty rows under them leave: a row every 18.75 pixels from y 92.
FIRST_BENCH_ROW=136,199
POSITION_MENU=390,51
ALL_PLAYERS_ITEM=365,78
ALL_BATTERS_ITEM=365,114
HITTER_ROWS="0 1 2 3 4 5 6 7 8 9 10 11 12"
# The list a slot's position box opens: below the box for the first two slots ("-" 27 pixels below its middle),
# above it for the others ("-" 234 pixels above), then P, C, 1B, 2B, 3B, SS, LF, CF and RF, each 19 pixels on.
position_item() {
  local index y=$((456 + 27 * $1))
  case "$2" in P) index=1 ;; C) index=2 ;; 1B) index=3 ;; 2B) index=4 ;; 3B) index=5 ;; SS) index=6 ;;
    LF) index=7 ;; CF) index=8 ;; RF) index=9 ;; esac
  if [ "$1" -le 2 ]; then echo "258,$((y + 27 + 19 * index))"; else echo "258,$((y - 234 + 19 * index))"; fi
}
# The titles of the pitcher's grid and of the batting order; the "Information" box's title bar and body.
SUBSTITUTIONS=(775,453=64,80,116 200,455=63,82,112)
INFORMATION=("$ATTENTION_TITLE=37,65,115" "$ATTENTION_BODY=244,241,232")
INFORMATION_OK=703,479
# The broadcast view: the tab bar's blue, the field's green and the game controls' white title strip.
BROADCAST=(760,30=53,95,156 450,420=60,124,50 700,543=255,255,255)

# The red line over the batting order: a man of the lineup without a place. Its text starts at x 14 on y 425, or
# on y 407 and 425 (two lines).
fault_points() {
  local x y
  for y in 407 425; do
    for x in $(seq 14 3 300); do printf '%s,%s ' "$x" "$y"; done
  done
}
fault_line_shows() {
  read_pixels fault.log $(fault_points) || return 1
  local colour
  for colour in "${PIXELS[@]}"; do
    local IFS=,
    local c=($colour)
    [ "${c[0]}" -gt 150 ] && [ "${c[1]}" -lt 90 ] && [ "${c[2]}" -lt 90 ] && return 0
  done
  return 1
}
# The number cell of a lineup slot, as points (its text: the slot's number, white on navy for the slot up and dark
# on white for the others, or the base of a runner, "1st" .. "3rd" in white on navy).
number_cell_points() {
  local x y=$((456 + 27 * $1))
  for x in $(seq 12 1 44); do printf '%s,%s %s,%s ' "$x" $((y - 2)) "$x" $((y + 2)); done
}
# Whether the slot's man is on base: its cell is navy and its white letters, read inside the navy, run wider than
# one digit's (the slot's number of the man up is about 6 points wide here; "1st" .. "3rd" are three letters).
on_base() {
  read_pixels number_cell.log $(number_cell_points "$1") || fail "no number cell: $(cat "$SCRATCH/number_cell.log")"
  local colour k=0 x navy=0 left=99 right=0 first=99 last=0
  local -a white_at=()
  for colour in "${PIXELS[@]}"; do
    x=$((12 + k / 2))
    k=$((k + 1))
    local IFS=,
    local c=($colour)
    unset IFS
    if [ "${c[2]}" -gt $((c[0] + 20)) ] && [ "${c[0]}" -lt 110 ]; then
      navy=$((navy + 1))
      [ "$x" -lt "$left" ] && left=$x
      [ "$x" -gt "$right" ] && right=$x
    fi
    [ "${c[0]}" -gt 190 ] && [ "${c[1]}" -gt 190 ] && [ "${c[2]}" -gt 190 ] && white_at+=("$x")
  done
  for x in "${white_at[@]}"; do
    [ "$x" -gt "$left" ] && [ "$x" -lt "$right" ] || continue
    [ "$x" -lt "$first" ] && first=$x
    [ "$x" -gt "$last" ] && last=$x
  done
  echo "slot $1: navy $navy from $left to $right, white from $first to $last" >>"$SCRATCH/number_cells.log"
  [ "$navy" -ge 20 ] && [ $((last - first)) -ge 9 ]
}
# The text of a lineup slot's position box, as points.
position_cell_points() {
  local x y=$((456 + 27 * $1))
  for x in $(seq 256 2 290); do printf '%s,%s %s,%s ' "$x" $((y - 2)) "$x" $((y + 2)); done
}
position_cell() {
  read_pixels position_cell.log $(position_cell_points "$1") || fail "no position box: $(cat "$SCRATCH/position_cell.log")"
  echo "${PIXELS[*]}"
}
# Gives the man of the slot, who has no position ("-"), the position the man he replaced left: the positions of
# the field are tried in turn until the red line is gone; a tried position that another man held leaves that
# man without one, and he is given it back before the next is tried.
place_in_vacancy() {
  local slot=$1 dash position other
  dash=$(position_cell "$slot")
  for position in C 1B 2B 3B SS LF CF RF; do
    click_points "$(slot_position "$slot")" "$(position_item "$slot" "$position")"
    fault_line_shows || return 0
    for other in 1 2 3 4 5 6 7 8 9; do
      [ "$other" = "$slot" ] && continue
      readings_differ "$dash" "$(position_cell "$other")" && continue
      click_points "$(slot_position "$other")" "$(position_item "$other" "$position")"
      break
    done
  done
  save_screen failure.png
  fail "no position of the field made the lineup whole for slot $slot"
}
# Whether two readings of the same points differ (a channel by more than 60 somewhere).
readings_differ() {
  local a=($1) b=($2) i
  for i in "${!a[@]}"; do near "${a[$i]}" "${b[$i]:-0,0,0}" || return 0
  done
  return 1
}

# The text of the game's box score page as last written, without its tags: of the box scores the day's games
# write, the newest of the user's club (Brooklyn, the saved world's first club, plays one game a day).
box_score_page_text() {
  local page
  page=$(find "$FENWOLD_HOME" -name "game_box_*.html" -printf '%T@ %p\n' | sort -n | cut -d' ' -f2- |
    while read -r file; do grep -q "Brooklyn Green Frogs" "$file" && echo "$file"; done | tail -1)
  [ -n "$page" ] || fail "no box score of the game was written"
  sed -e 's/<[^>]*>/ /g' -e 's/&#160;/ /g' "$page" | tr -s ' \n' ' '
}
# The box score of the game under way, as its tab writes it.
box_score_text() {
  click_points "$BOX_SCORES_TAB"
  sleep 1
  box_score_page_text
  click_points "$BROADCAST_TAB"
}
# The "Batters Faced:" line of the box score: what each pitcher has thrown to.
batters_faced() { box_score_text | grep -o 'Batters Faced:[^A-Z]*[A-Z][^:]*' | head -1; }

# Points across a name button (a lineup slot's, the pitcher's) around its middle.
name_points() {
  local x centre=${1%,*}
  for x in $(seq $((centre - 66)) 6 $((centre + 70))); do printf '%s,%s ' "$x" "${1#*,}"; done
}
# Whether the name button's reading is no longer $2, or the "Information" box is up.
name_changed_or_refused() {
  points_show info.log "${INFORMATION[@]}" && return 0
  read_pixels name.log $(name_points "$1") || return 1
  readings_differ "$2" "${PIXELS[*]}"
}
# Drops the first bench player who is no pitcher onto the lineup slot's name: the position players' rows of the
# list in turn, past the lineup's (green); one the game refuses (hurt: "Information"; or one who has played in the
# game: nothing changes) is passed over.
drop_bench_player() {
  local target="$1" row before
  read_pixels name.log $(name_points "$target") || fail "no lineup slot at $target"
  before="${PIXELS[*]}"
  show_players "$ALL_BATTERS_ITEM"
  for row in $HITTER_ROWS; do
    local y=$((92 + 75 * row / 4))
    read_pixels bench.log "110,$y" || fail "no players' list"
    local IFS=,
    local c=(${PIXELS[0]})
    unset IFS
    [ "${c[1]}" -gt $((c[0] + 10)) ] && [ "${c[1]}" -gt $((c[2] + 10)) ] && continue
    timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_drag.py" "$devtools_port" 136 "$y" "${target%,*}" "${target#*,}" 80 \
      >"$SCRATCH/drag.log" 2>&1 || fail "the drag could not be made: $(cat "$SCRATCH/drag.log")"
    wait_until 50 name_changed_or_refused "$target" "$before" || continue
    if points_show info.log "${INFORMATION[@]}"; then
      click_points "$INFORMATION_OK"
      sleep 1
      continue
    fi
    show_players "$ALL_PLAYERS_ITEM"
    return 0
  done
  fail "no bench player could be dropped"
}
# The list shows the players of the "Position:" menu's item.
show_players() {
  click_points "$POSITION_MENU"
  sleep 1
  click_points "$1"
  sleep 1
}
# The colour of a row of the players' list, at its name: the lineup's are green, those who have left the game red.
row_is_plain() {
  read_pixels row.log "110,$((91 + 18 * $1))" || fail "no players' list"
  local IFS=,
  local c=(${PIXELS[0]})
  ! { [ "${c[1]}" -gt $((c[0] + 10)) ] && [ "${c[1]}" -gt $((c[2] + 10)) ]; } &&
    ! { [ "${c[0]}" -gt $((c[1] + 20)) ] && [ "${c[0]}" -gt $((c[2] + 20)) ]; }
}
# A quick-played half inning may leave the mound to fill (the computer, playing the user's side, pinch-hit for the
# pitcher): a reliever of the list who has not played is dropped on the pitcher's row; when the mound needs none,
# the cold reliever is refused ("Information").
fill_mound_if_needed() {
  local row before
  read_pixels name.log $(name_points "$PITCHER_ROW") || fail "no pitcher's row"
  before="${PIXELS[*]}"
  for row in 6 7 8 9 10 11; do
    row_is_plain "$row" || continue
    drag_points "136,$((91 + 18 * row))" "$PITCHER_ROW"
    wait_until 100 name_changed_or_refused "$PITCHER_ROW" "$before" || continue
    points_show info.log "${INFORMATION[@]}" && click_points "$INFORMATION_OK"
    return 0
  done
}
drag_points() {
  timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_drag.py" "$devtools_port" "${1%,*}" "${1#*,}" "${2%,*}" "${2#*,}" 80 \
    >"$SCRATCH/drag.log" 2>&1 || fail "the drag could not be made: $(cat "$SCRATCH/drag.log")"
  sleep 1
}
# The game has stopped on the user's substitutions tab with its red line, and "At Bat" (and, when $2 is set,
# "GAME") throws no pitch.
expect_held() {
  probe_points "the substitutions tab after $1" "${SUBSTITUTIONS[@]}"
  wait_until 100 fault_line_shows || { save_screen failure.png; fail "no red line after $1"; }
  local faced button
  faced=$(batters_faced)
  for button in "$AT_BAT" ${2:+"$GAME_BUTTON"}; do
    click_points "$button"
    sleep 2
    probe_points "the substitutions tab after the quick play at $button ($1)" "${SUBSTITUTIONS[@]}"
    wait_until 100 fault_line_shows || { save_screen failure.png; fail "no red line after the quick play at $button ($1)"; }
    [ "$(batters_faced)" = "$faced" ] || fail "a pitch was thrown with a man out of place after $1: $faced"
  done
  click_points "$USER_SUBSTITUTIONS_TAB"
}
expect_not_held() {
  sleep 1
  fault_line_shows && { save_screen failure.png; fail "the red line stays after $1"; }
  return 0
}

# Day 124: the club plays with a bench hitter fit to play for each pinch hitter and the runner (on days 116, 120
# and 128 of this world too many of its bench hitters are hurt or used up before the runner's turn).
make_saved_world 124
start_program
start_browser 1
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
click_points "$DAY_CELL_MENU" "$PLAY_GAME_ITEM"
click_points "$SPEED_MENU" "$INSTANT_ITEM" "$START_GAME"
probe_points "the broadcast view after Start Game" "${BROADCAST[@]}"

# A pinch hitter for the leadoff man, a fielder; the half inning played.
click_points "$USER_SUBSTITUTIONS_TAB"
probe_points "the substitutions tab" "${SUBSTITUTIONS[@]}"
drop_bench_player "$(slot_name 1)"
click_points "$BROADCAST_TAB" "$HALF_INNING"
sleep 2
answer_questions
expect_held "the pinch hitter for the leadoff man"
place_in_vacancy 1
expect_not_held "the pinch hitter took the leadoff man's position"

# The starter pitches: a cold reliever dropped on the pitcher's row stays in the bullpen.
click_points "$BROADCAST_TAB" "$AT_BAT"
sleep 2
answer_questions
click_points "$USER_SUBSTITUTIONS_TAB"
pitchers_before=$(box_score_text | grep -o 'Brooklyn Green Frogs IP.*PITCHING' | head -1)
click_points "$USER_SUBSTITUTIONS_TAB"
drag_points "$FIRST_BENCH_ROW" "$PITCHER_ROW"
probe_points "the warm-up rule's \"Information\"" "${INFORMATION[@]}"
click_points "$INFORMATION_OK"
[ "$(box_score_text | grep -o 'Brooklyn Green Frogs IP.*PITCHING' | head -1)" = "$pitchers_before" ] ||
  fail "the cold reliever came in: $pitchers_before"

# The next half inning: a pinch hitter for the pitcher; the half inning after it waits for a reliever, who comes
# in cold because the mound must be filled.
click_points "$BROADCAST_TAB" "$HALF_INNING"
sleep 2
answer_questions
click_points "$USER_SUBSTITUTIONS_TAB"
drop_bench_player "$(slot_name "$PITCHER_SLOT")"
click_points "$BROADCAST_TAB" "$HALF_INNING"
sleep 2
answer_questions
expect_held "the pinch hitter for the pitcher"
read_pixels name.log $(name_points "$PITCHER_ROW") || fail "no pitcher's row"
pitcher_before="${PIXELS[*]}"
# The list's relievers in order (its rows from the first one's); one the game refuses as hurt is passed over, as
# every cold one would be if the empty mound did not take him.
placed=0
for row in 0 1 2 3 4 5; do
  drag_points "136,$((199 + 18 * row))" "$PITCHER_ROW"
  wait_until 100 name_changed_or_refused "$PITCHER_ROW" "$pitcher_before" || fail "the reliever's drop changed nothing"
  points_show info.log "${INFORMATION[@]}" || { placed=1; break; }
  click_points "$INFORMATION_OK"
  sleep 1
done
[ "$placed" = 1 ] || { save_screen failure.png; fail "the reliever was refused on an empty mound"; }
expect_not_held "the reliever took the mound"
click_points "$BROADCAST_TAB" "$HALF_INNING"
sleep 2
answer_questions

# One batter at a time until a batter of the first eight slots (the leadoff man is the pinch hitter now in his
# place) is on base (his number cell names the base); a bench player runs for him.
runner_slot=""
for plate_appearance in $(seq 1 120); do
  # A question of the last play (a runner to send) may come after its answers were looked for: it is answered
  # first, and the tab is read only once it shows.
  answer_questions
  click_points "$USER_SUBSTITUTIONS_TAB"
  probe_points "the substitutions tab on the way to a runner" "${SUBSTITUTIONS[@]}"
  if fault_line_shows; then fail "a man out of place on the way to a runner"; fi
  for slot in $(seq 1 $((PITCHER_SLOT - 1))); do
    if on_base "$slot"; then
      runner_slot=$slot
      break
    fi
  done
  [ -n "$runner_slot" ] && break
  click_points "$BROADCAST_TAB" "$AT_BAT"
  answer_questions
done
[ -n "$runner_slot" ] || fail "no batter of the first eight slots reached base"
echo "slot $runner_slot on base after $plate_appearance looks" >"$SCRATCH/runner.log"
drop_bench_player "$(slot_name "$runner_slot")"
click_points "$BROADCAST_TAB" "$HALF_INNING"
sleep 2
answer_questions
expect_held "the pinch runner for the man on base" with-game
fill_mound_if_needed
place_in_vacancy "$runner_slot"
expect_not_held "the pinch runner took his place"

# The rest of the game left to the computer (a man of the club hurt on the way would otherwise hold "GAME" until
# the user replaced him, as the quick plays hold above): "GAME" plays it out.
click_points "$OPTIONS_TAB" "$SUBSTITUTIONS_MENU" "$COMPUTER_ITEM" "$BROADCAST_TAB" "$GAME_BUTTON"
leave_game "$LEAVE_GAME"
stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
box=$(box_score_page_text)

# The box score: the pinch hitters and the runner told, the starter (the club's first pitcher) with his start and
# the batters he faced, relievers after him.
echo "$box" | grep -q "a - [A-Z]\. [A-Za-z' -]* pinch hit for [A-Z]\. [A-Za-z' -]* in the 1st" ||
  fail "no pinch hitter for the leadoff man: $box"
[ "$(echo "$box" | grep -o 'pinch hit for' | wc -l)" -ge 2 ] || fail "no pinch hitter for the pitcher: $box"
echo "$box" | grep -q "pinch ran for" || fail "no pinch runner: $box"
pitching=$(echo "$box" | grep -o 'Brooklyn Green Frogs IP H R ER BB K HR PI PS ERA .*' | head -1)
starter=$(echo "$pitching" | sed 's/^Brooklyn Green Frogs IP H R ER BB K HR PI PS ERA \([A-Z]\. [A-Za-z'"'"'-]*\).*/\1/')
[ -n "$starter" ] && [ "$starter" != "$pitching" ] || fail "no pitching line of the club: $box"
echo "$box" | grep -q "Game Score: $starter" || fail "the starter $starter has no start: $box"
faced=$(echo "$box" | grep -o "Batters Faced: $starter [0-9]*" | head -1)
[ -n "$faced" ] && [ "${faced##* }" -gt 0 ] || fail "the starter $starter faced no batter: $box"
[ "$(echo "$pitching" | sed 's/ PITCHING .*//' | grep -o '[0-9]\.[0-9] [0-9]' | wc -l)" -ge 2 ] ||
  fail "no reliever after the starter: $pitching"
echo "browser: a pinch hitter for the leadoff man and one for the pitcher, a pinch runner for the man on base; each" \
     "next half inning waited on the substitutions tab until the man had his place, a cold reliever stayed in the" \
     "bullpen while the starter pitched and came in cold to an empty mound; the box score: $faced"

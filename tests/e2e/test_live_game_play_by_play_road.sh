#!/usr/bin/env bash
# End-to-end road through the live game's play-by-play in a browser, as a user watches it with the default
# settings: a saved world on a day the user's club plays opens through "Continue", the day cell's "Play Game
# against ..." opens the game and "Start Game" starts it ("Normal" speed, the delay per character, the normal
# box). At each order the "Play-by-Play" box stands over the game controls with the play's lines in white on its
# blue panel, line after line, and once the play is told "Hit any key or click mouse to continue." stands in its
# title strip; a click on it goes on and the game controls show again. "Replay last PbP" shows the last play's
# lines again, readable. On the options tab the delay becomes per line and the box "Big": the next play's box
# stands over the field from the top, its lines in white, with the prompt. The webcast tells its plays in the
# same box under its picture region. The club's substitutions handed to the computer on the options tab, "GAME"
# plays the game out and "LEAVE GAME" gives the screen back.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens (the live game road's where they are the same).
DAY_CELL_MENU=636,10
PLAY_GAME_ITEM=750,33
START_GAME=893,757
FIRST_ORDER=446,572
REPLAY_LAST_PBP=915,684
BROADCAST_TAB=60,14
WEBCAST_TAB=150,14
OPTIONS_TAB=708,14
GAME_BUTTON=422,750
LEAVE_GAME=977,722
# The options tab during the game: "PbP Box" and "Delay Mode" with the items of their lists; the user's club's (the
# visitors') "Substitutions" list and its second item, the club's manager of the computer.
SUBSTITUTIONS_MENU=193,173
COMPUTER_ITEM=193,215
PBP_BOX_MENU=193,633
BIG_ITEM=193,676
DELAY_MODE_MENU=193,693
PER_LINE_ITEM=193,716
# The broadcast view: the tab bar's blue, the field's green and the game controls' white title strip.
BROADCAST=(760,30=53,95,156 450,420=60,124,50 700,543=255,255,255)
# The game controls' grey panel between plays, and the play-by-play box's blue panel in its place while a play is
# told; with the big box the blue stands over the field too.
CONTROLS_GREY=134,134,134
PBP_BLUE=29,53,97
# The top of the play-by-play box: under the field (the normal box), or the top of the frame's content (the big one).
NORMAL_BOX_TOP=537
BIG_BOX_TOP=41

# Points across the box's first four lines of text (a long play scrolls, and its first lines are then the short
# "..." of its pauses), and across the right of its title strip where the prompt stands.
first_line_points() {
  local x y
  for y in $(($1 + 30)) $(($1 + 45)) $(($1 + 60)) $(($1 + 75)); do
    for x in $(seq 366 3 760); do printf '%s,%s ' "$x" "$y"; done
  done
}
prompt_points() {
  local x y=$(($1 + 11))
  for x in $(seq 790 3 1006); do printf '%s,%s ' "$x" "$y"; done
}
# How many of the colours read last (PIXELS) are lighter ("light") or darker ("dark") than $2 in every channel.
count_shades() {
  local colour n=0
  for colour in "${PIXELS[@]}"; do
    local IFS=,
    local c=($colour)
    if [ "$1" = light ]; then
      [ "${c[0]}" -gt "$2" ] && [ "${c[1]}" -gt "$2" ] && [ "${c[2]}" -gt "$2" ] && n=$((n + 1))
    else
      [ "${c[0]}" -lt "$2" ] && [ "${c[1]}" -lt "$2" ] && [ "${c[2]}" -lt "$2" ] && n=$((n + 1))
    fi
  done
  echo "$n"
}
# Whether the box stands at its top with white letters on its first lines (the blue panel below them).
box_tells_lines() {
  points_show panel.log "$2=$PBP_BLUE" || return 1
  read_pixels line.log $(first_line_points "$1") || return 1
  [ "$(count_shades light 170)" -ge 3 ]
}
# Whether the prompt's dark letters stand at the right of the box's white title strip.
prompt_shows() {
  read_pixels prompt.log $(prompt_points "$1") || return 1
  [ "$(count_shades dark 110)" -ge 3 ]
}
# An order given (or the replay asked for): the box tells the play's lines, then waits with its prompt; a
# question of the game on the way is answered "No". $2 is the box's top, $3 a point of its blue panel.
expect_play_told() {
  local what=$1 top=$2 panel=$3 attempt told=""
  for attempt in $(seq 1 "$(scaled 60)"); do
    if box_tells_lines "$top" "$panel"; then
      told=1
      break
    fi
    question_box_shows && click_points "$QUESTION_NO"
    sleep 0.5
  done
  [ -n "$told" ] || { save_screen failure.png; fail "no play-by-play lines after $what: $(cat "$SCRATCH/line.log")"; }
  told=""
  for attempt in $(seq 1 "$(scaled 120)"); do
    if prompt_shows "$top"; then
      told=1
      break
    fi
    question_box_shows && click_points "$QUESTION_NO"
    sleep 0.5
  done
  [ -n "$told" ] || { save_screen failure.png; fail "no \"Hit any key or click mouse to continue.\" after $what"; }
  box_tells_lines "$top" "$panel" || { save_screen failure.png; fail "the lines went before the continue ($what)"; }
}
# A click in the box goes on: the game controls' grey panel shows again where the box stood.
continue_after() {
  click_points "$1"
  wait_until 300 points_show grey.log "700,700=$CONTROLS_GREY" ||
    { save_screen failure.png; fail "the play-by-play box stayed after the click ($2)"; }
}

make_saved_world 118
start_program
start_browser 1
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
click_points "$DAY_CELL_MENU" "$PLAY_GAME_ITEM" "$START_GAME"
probe_points "the broadcast view after Start Game" "${BROADCAST[@]}"

# Two orders with the default pace: each play told line after line in the normal box, then the prompt.
for order in 1 2; do
  click_points "$FIRST_ORDER"
  expect_play_told "order $order" "$NORMAL_BOX_TOP" 700,700
  continue_after 600,640 "order $order"
done
# The last play's lines again, as readable.
click_points "$REPLAY_LAST_PBP"
expect_play_told "\"Replay last PbP\"" "$NORMAL_BOX_TOP" 700,700
continue_after 600,640 "the replay of the last play"

# The delay per line and the big box: the next play's box covers the field from the top.
click_points "$OPTIONS_TAB" "$DELAY_MODE_MENU" "$PER_LINE_ITEM" "$PBP_BOX_MENU" "$BIG_ITEM" "$BROADCAST_TAB"
probe_points "the broadcast view with the big box chosen" "${BROADCAST[@]}"
click_points "$FIRST_ORDER"
expect_play_told "an order with the big box" "$BIG_BOX_TOP" 700,300
continue_after 600,300 "an order with the big box"
# Back to the normal box, the delay per line kept: the webcast tells its play under its picture region.
click_points "$OPTIONS_TAB" "$PBP_BOX_MENU" "$((${BIG_ITEM%,*})),$((${BIG_ITEM#*,} - 19))" "$WEBCAST_TAB"
click_points "$FIRST_ORDER"
expect_play_told "an order on the webcast" "$NORMAL_BOX_TOP" 700,700
continue_after 600,640 "an order on the webcast"

# The rest of the game left to the computer (a man of the club hurt on the way would otherwise hold "GAME" until
# the user replaced him): "GAME" plays it out.
click_points "$OPTIONS_TAB" "$SUBSTITUTIONS_MENU" "$COMPUTER_ITEM" "$BROADCAST_TAB" "$GAME_BUTTON"
leave_game "$LEAVE_GAME"
stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: each play's lines shown in white on the blue box over the game controls, per character and per line," \
     "in the normal and the big box and on the webcast, the prompt after each, the last play's lines replayed"

#!/usr/bin/env bash
# End-to-end test of the manager home page in a browser: a saved world played for three weeks (the news of its
# first days in the mail), opened through the start screen's "Continue", shows the manager home page with its
# advice and season timeline; a click on the "Manager Options" tab shows the options tab with its "Picture"
# menu, "Manager Home" brings the advice back, and the upper bar's mail button shows the manager's mail with its
# unread messages. Back home, after "Auto-Play Today" a news category box is unticked on the options tab, and
# the program menu saves and quits; started again, "Continue" shows the box still unticked.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
OPTIONS_TAB=178,129
HOME_TAB=70,129
MAIL_BUTTON=335,95
ADVICE_LINK=227,223           # the preseason advice's "free agents." link (the bar of its "f")
TIMELINE_ICON=551,197         # the season timeline's preseason picture
PICTURE_MENU=955,716          # the options tab's "Picture" menu in the bottom bar
UNREAD_MESSAGE=400,205        # the newest message of the mail list, unread (right of its subject)
# The list's rows (right of their subjects, left of the dates): the page opens the oldest unread message, the
# last of the list, whichever row the world's first days bring it to.
MAIL_ROW_X=400
MAIL_FIRST_ROW_Y=207
MAIL_ROW_HEIGHT=21
MAIL_ROWS=12
LINK_BLUE=47,77,129
PRESEASON_BLUE=91,137,197
BUTTON_GREY=196,193,186
ROW_WHITE=255,255,255
ROW_LIGHT=228,228,228
UNREAD_GREEN=164,205,165
SELECTED_ROW=223,230,240
UPPER_BAR_HOME=296,95
AUTO_PLAY_TODAY=600,685
NEWS_BOX=25,477               # "General league news": its tick
TICK_DARK=42,42,42
PROGRAM_MENU=181,95
QUIT_ITEM=171,533
QUIT_YES=675,479

make_saved_world 21
open_saved_world
probe_points "the manager home page's advice and timeline" "$ADVICE_LINK=$LINK_BLUE" "$TIMELINE_ICON=$PRESEASON_BLUE"

click_points "$OPTIONS_TAB"
probe_points "the options tab" "$ADVICE_LINK=$ROW_WHITE" "$TIMELINE_ICON=$ROW_LIGHT" "$PICTURE_MENU=$BUTTON_GREY"

click_points "$HOME_TAB"
probe_points "the home tab again" "$ADVICE_LINK=$LINK_BLUE" "$TIMELINE_ICON=$PRESEASON_BLUE"

click_points "$MAIL_BUTTON"
probe_points "the manager's mail" "$UNREAD_MESSAGE=$UNREAD_GREEN"
# Every row above the opened one is unread and none below it: the opened row is the selection's light blue
# (bluer than the list's grey empty rows, which are as near to it in each channel).
mail_points=()
for ((k = 0; k < MAIL_ROWS; k++)); do mail_points+=("$MAIL_ROW_X" $((MAIL_FIRST_ROW_Y + k * MAIL_ROW_HEIGHT))); done
timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" "$(scaled 80)" "${mail_points[@]}" \
  >"$SCRATCH/mail_rows.log" 2>&1 || fail "no mail list: $(cat "$SCRATCH/mail_rows.log")"
mail_rows=($(sed -n 's/^probe //p' "$SCRATCH/mail_rows.log"))
selected_row() {
  local IFS=,
  local c=($1)
  near "$1" "$SELECTED_ROW" && ((c[2] - c[0] >= 10))
}
opened=-1
for ((k = 0; k < ${#mail_rows[@]}; k++)); do
  if selected_row "${mail_rows[k]}"; then opened=$k; break; fi
  near "${mail_rows[k]}" "$UNREAD_GREEN" || break
done
((opened >= 1)) || fail "the manager's mail did not open its oldest unread message: rows ${mail_rows[*]}"
for ((k = opened + 1; k < ${#mail_rows[@]}; k++)); do
  near "${mail_rows[k]}" "$UNREAD_GREEN" && fail "an unread message below the opened one: rows ${mail_rows[*]}"
done

click_points "$UPPER_BAR_HOME"
probe_points "the home page from the upper bar" "$ADVICE_LINK=$LINK_BLUE"
# The day played may bring a letter that stops the play (the generator is seeded afresh at each start): its
# notice is answered and the road goes home again before the options tab.
ticked_or_stopped() { points_show tick.log "$NEWS_BOX=$TICK_DARK" || attention_box_shows; }
click_points "$AUTO_PLAY_TODAY" "$OPTIONS_TAB"
wait_until 300 ticked_or_stopped || true
if attention_box_shows; then
  answer_attention_boxes
  click_points "$UPPER_BAR_HOME" "$OPTIONS_TAB"
fi
probe_points "the ticked news box" "$NEWS_BOX=$TICK_DARK"
click_points "$NEWS_BOX"
probe_points "the unticked news box" "$NEWS_BOX=$ROW_WHITE"

# The program menu saves and quits; the next start's "Continue" shows the box as it was left.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status: $(tail -20 "$SCRATCH/fenwold.log")"
stop_process "$CHROMIUM_PID"
start_program
start_browser 2
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
click_points "$OPTIONS_TAB"
probe_points "the news box kept unticked" "$NEWS_BOX=$ROW_WHITE" "$PICTURE_MENU=$BUTTON_GREY"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: \"Continue\" opened the manager home page; its tabs and the mail showed in turn; after Auto-Play Today an unticked news box was saved"

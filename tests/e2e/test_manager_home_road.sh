#!/usr/bin/env bash
# End-to-end test of the manager home page in a browser: a saved world played for a few days, opened through
# the start screen's "Continue", shows the manager home page with its advice and season timeline; a click on
# the "Manager Options" tab shows the options tab with its "Picture" menu, "Manager Home" brings the advice
# back, and the upper bar's mail button shows the manager's mail with its unread messages.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours the pages show there.
OPTIONS_TAB=178,129
HOME_TAB=70,129
MAIL_BUTTON=335,95
ADVICE_LINK=440,234           # the preseason advice's "free agents." link
TIMELINE_ICON=545,181         # the season timeline's preseason picture
PICTURE_MENU=955,716          # the options tab's "Picture" menu in the bottom bar
UNREAD_MESSAGE=200,205        # the newest message of the mail list, unread
SECOND_UNREAD=440,227         # the next one, unread too
LINK_GREY=165,164,159
PRESEASON_BLUE=91,137,197
BUTTON_GREY=196,193,186
ROW_WHITE=255,255,255
ROW_LIGHT=228,228,228
UNREAD_GREEN=164,205,165

make_saved_world 3
open_saved_world
probe_points "the manager home page's advice and timeline" "$ADVICE_LINK=$LINK_GREY" "$TIMELINE_ICON=$PRESEASON_BLUE"

click_points "$OPTIONS_TAB"
probe_points "the options tab" "$ADVICE_LINK=$ROW_WHITE" "$TIMELINE_ICON=$ROW_LIGHT" "$PICTURE_MENU=$BUTTON_GREY"

click_points "$HOME_TAB"
probe_points "the home tab again" "$ADVICE_LINK=$LINK_GREY" "$TIMELINE_ICON=$PRESEASON_BLUE"

click_points "$MAIL_BUTTON"
probe_points "the manager's mail" "$UNREAD_MESSAGE=$UNREAD_GREEN" "$SECOND_UNREAD=$UNREAD_GREEN"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: \"Continue\" opened the manager home page; its options tab, its home tab and the mail showed in turn"

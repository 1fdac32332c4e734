#!/usr/bin/env bash
# End-to-end road of the league news page in a browser: a saved world 115 days old (mid-season, its news
# written by the days played) is opened through the start screen's "Continue"; with its league chosen in
# the upper bar's league selector, the league menu's "News" shows the league's articles in the list on the
# left, the newest one marked, and that article beside it.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's league selector and its first league, the
# league menu (beside the selector) and its "News".
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=517,126
LEAGUE_MENU=470,95
NEWS=475,328

# The list: its heading, the newest article's marked row and the next row unmarked (right of their dates, which
# are all as wide, where no subject's words reach), its scroll bar.
ARTICLE_LIST=(300,182=62,83,114 487,201=222,230,241 487,221=255,254,255 497,300=58,112,184)
# The article beside it: the white below its text and the frame of the card of the player it is about.
SHOWN_ARTICLE=(900,480=255,255,255 525,600=27,55,95 998,600=34,54,91)

make_saved_world 115
open_saved_world
click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$NEWS"
probe_points "the league's article list with the newest article beside it" "${ARTICLE_LIST[@]}" "${SHOWN_ARTICLE[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: the league menu's \"News\" shows the article list and the newest article beside it ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

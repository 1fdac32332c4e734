#!/usr/bin/env bash
# End-to-end road of the league and team report pages in the program's browser: a saved world 115 days old
# is opened through "Continue"; the league menu's "VIZ Home Page" shows the league's home page (its news box
# and breaking news) in a browser panel, and its first headline opens that article's page, written when the
# link is followed. The team menu's "Reports" - "VIZ Team Home" shows the club's home page (its leader boxes
# under the title bar), and a batting leader's name opens his player page.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's league selector and its first league, the
# league menu and its "VIZ Home Page"; the team selector, the user's club, the team menu, its "Reports" and
# their "VIZ Team Home".
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=517,126
LEAGUE_MENU=470,95
VIZ_HOME_PAGE=505,125
TEAM_SELECTOR=510,95
USERS_CLUB=540,372
TEAM_MENU=572,95
REPORTS_ITEM=560,535
VIZ_TEAM_HOME=308,344
# Links inside the pages: the news box's first headline, and a batting leader: the start of the box's second line,
# which names a player when the first line is "2 tied with" or a leader whose name fits, and otherwise, when the
# leader's long name wraps in the narrow leader box and leaves its club on the second line, the start of the first
# line, as the world's games decide.
FIRST_HEADLINE=870,252
SECOND_LEADER_LINE=375,315
FIRST_LEADER_LINE=375,295

# The league home page: the news box's heading and the breaking news bar; the article page: its wider header
# where the home page is white, and white where the news box was.
LEAGUE_HOME=(900,231=21,32,62 500,231=21,32,62)
ARTICLE=(430,146=30,56,140 900,580=255,255,255 500,230=255,255,255)
# The team home page: the first leader box's heading (below the header's two lines of the club's standing) and the
# club's header band; the player page: the heading of its position table, and white where the team header was.
TEAM_HOME=(480,272=19,33,62 900,188=28,94,32)
PLAYER_PAGE=(590,462=21,32,62 300,160=255,255,255)

make_saved_world 115
open_saved_world
click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$VIZ_HOME_PAGE"
probe_points "the league home page in the browser panel" "${LEAGUE_HOME[@]}"
click_points "$FIRST_HEADLINE"
probe_points "the first headline's article page" "${ARTICLE[@]}"
click_points "$TEAM_SELECTOR" "$USERS_CLUB" "$TEAM_MENU" "$REPORTS_ITEM" "$VIZ_TEAM_HOME"
probe_points "the club's home page in the reports tab" "${TEAM_HOME[@]}"
click_points "$SECOND_LEADER_LINE"
player_page_shows() { points_show leader_probe.log "${PLAYER_PAGE[@]}"; }
if ! wait_until 200 player_page_shows; then
  # The second line was the first leader's club: back to the club's home page, and his name's first line.
  click_points "$TEAM_MENU" "$REPORTS_ITEM" "$VIZ_TEAM_HOME"
  probe_points "the club's home page in the reports tab again" "${TEAM_HOME[@]}"
  click_points "$FIRST_LEADER_LINE"
fi
probe_points "the batting leader's player page" "${PLAYER_PAGE[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: the league home page's headline opened its article page and the club's home page its leader's page ($(tr '\n' ' ' <"$SCRATCH/probe.log"))"

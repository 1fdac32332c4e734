#!/usr/bin/env bash
# End-to-end road of the history pages: a saved world played through its season and playoffs is opened through
# "Continue"; the league menu's "History" shows the league's history index in the page's browser panel; its
# link of the last season opens that sub-league season's statistics page, written now by the history reports,
# and the page's link of the pennant winner opens that team's season page. Each of the three pages, as written,
# then opens in a headless Chromium with its style sheet and every picture loaded.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's league selector and its first league, the
# league menu (beside the selector) and its "History".
LEAGUE_SELECTOR=440,95
FIRST_LEAGUE=517,126
LEAGUE_MENU=470,95
HISTORY=480,459
# In the browser panel: the history index's line of the season (its year) and, on the season page, the
# standings' line of the first club of the second division.
LAST_SEASON=33,281
SEASON_CLUB=540,313

HEADER_BLUE=30,58,138    # the league's header colours
HEAD_DARK=21,32,62       # the tables' heading lines
PAGE_WHITE=255,255,255

# The history index: the league's header and the seasons' table, nothing below its one line.
INDEX=(200,190=$HEADER_BLUE 280,260=$HEAD_DARK 300,316=$PAGE_WHITE)
# The season's statistics page: the standings' heading lines where the index had white.
SEASON=(600,180=$HEADER_BLUE 100,290=$HEAD_DARK 480,290=$HEAD_DARK)
# The club's season page: its own header (in the club's colour, which club follows the world's games, where the
# season page had the league's) and its batting table's heading.
CLUB=(300,197!=$HEADER_BLUE 300,197!=$PAGE_WHITE 120,312=$HEAD_DARK)

make_saved_world offseason
open_saved_world
click_points "$LEAGUE_SELECTOR" "$FIRST_LEAGUE" "$LEAGUE_MENU" "$HISTORY"
probe_points "the league's history index in the browser panel" "${INDEX[@]}"
click_points "$LAST_SEASON"
probe_points "the season's statistics page after its link in the index" "${SEASON[@]}"
click_points "$SEASON_CLUB"
probe_points "the club's season page after its link in the standings" "${CLUB[@]}"
stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"

history="$(find "$FENWOLD_HOME" -type d -path '*/news/html/history' | head -1)"
[ -n "$history" ] || fail "no history folder in the report tree"
shown=""
n=0
for pattern in 'league_*_index.html' 'sl_stats_*_0_*.html' 'team_year_*.html'; do
  page="$(find "$history" -maxdepth 1 -name "$pattern" | head -1)"
  [ -n "$page" ] || fail "no page $pattern was written"
  n=$((n + 1))
  report="$(timeout 90 python3 "$E2E_DIR/cdp_report_page.py" "$CHROMIUM" "$page" "$SCRATCH/page_profile$n" 60 2>&1)" ||
    fail "$(basename "$page") did not load: $report"
  case "$report" in
    *'"ready": "complete"'*'"styles": [0]'*) fail "$(basename "$page") loaded without its style rules: $report" ;;
    *'"ready": "complete"'*'"styles": ['[1-9]*'"failed": []'*) ;;
    *) fail "$(basename "$page") did not load whole: $report" ;;
  esac
  shown="$shown $(basename "$page")"
done
echo "browser: the history index, the season page its link opened and the club's season page showed in the program, and$shown loaded whole in Chromium"

#!/usr/bin/env bash
# End-to-end road of the commands a manager of a running world reaches for, in a browser: a saved world in its
# season, one of whose clubs has just fired its general manager, opens through "Continue". "Resign from Team..."
# and its "Yes" leave the manager without a club (the home page's team box is empty), and the available jobs
# page's "Apply as GM" with its "OK" gives him that club.
# The game setup page's "Add League" opens the league creation wizard, whose fictional road adds a league to the
# running world; "Save Game" writes it. "Create New Game" opens the new game page, whose "Load World Template"
# loads the template of a world into the game being set up (its league is listed). The schedule page's "Watch
# Game" opens the live game screen on its options tab. The saved world names the new club and holds the added
# league.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
PROGRAM_MENU=181,95
SAVE_GAME_ITEM=193,199
GAME_SETUP_ITEM=196,292
CREATE_NEW_GAME_ITEM=212,125
MANAGER_MENU=378,95
RESIGN_ITEM=422,256
QUESTION_YES=675,479
JOBS_ITEM=404,218          # "Available Jobs" of the menu of a manager without a club
FIRST_APPLY=985,164        # "Apply as GM" of the first club offering a job (its grey right of the caption)
QUESTION_OK=652,479
ADD_LEAGUE=974,718
WIZARD_FICTIONAL=218,206   # "Create Fictional League", the first step's first button
WIZARD_NEXT=823,666        # "Next Step", on the last step "ADD LEAGUE"
WIZARD_CANCEL=196,666
TEMPLATES_MENU=349,716
LOAD_TEMPLATE_ITEM=372,656
FIRST_TEMPLATE=320,298
LOAD_TEMPLATE=650,514
CANCEL_NEW_GAME=257,716
LEAGUE_MENU=465,95
SCHEDULE_ITEM=515,180
SECOND_GAME_WATCH=518,251  # "Watch Game" of the day's second game, which the user's club does not play

# Probes: the home page's team box right of its club button's longest name (or the paper of "No Team!"); the wizard's title bar over
# the page and the page's first header once it closed; the new game page's first league button; the live game's
# options tab (its title strip and its paper).
TEAM_BUTTON=251,641
BUTTON_GREY=195,193,183
PAPER=244,241,232
WIZARD_TITLE=150,94
# The face of the wizard's first button: the title's blue alone is also the game frame's tool bar.
WIZARD_FIRST_BUTTON=160,195=203,200,191
TITLE_BLUE=28,55,100
SETUP_HEADER=300,163=63,83,110  # "Game Options" of the game setup page, where the wizard shows its white text
LEAGUE_BUTTON=120,521
OPTIONS_TAB=(760,30=53,95,156 600,395=244,241,232)

# The template a user saved of the world; the program reads templates from its customisable data, which a run
# from the build tree takes from the source's data folder: the road's own template goes when the road ends.
TEMPLATE_NAME="E2E Road Template"
APP_TEMPLATE="$(cd "$(dirname "$0")/../.." && pwd)/data/world_templates/$TEMPLATE_NAME.wtp"
trap 'status=$?; rm -f "$APP_TEMPLATE"; rmdir "$(dirname "$APP_TEMPLATE")" 2>/dev/null; (exit $status); cleanup' EXIT

make_saved_world 115
saved_games=$(dirname "$(find "$FENWOLD_HOME" -name saved_games.dat -print -quit)")
tool="$(dirname "$FENWOLD")/make_e2e_world"
"${NO_DISPLAY[@]}" "$tool" template E2E.lg "$TEMPLATE_NAME" >"$SCRATCH/template.log" 2>&1 ||
  fail "no template: $(tail -5 "$SCRATCH/template.log")"
template=$(find "$FENWOLD_HOME" "$(dirname "$APP_TEMPLATE")" -name "$TEMPLATE_NAME.wtp" 2>/dev/null | head -1)
[ -n "$template" ] || fail "the template was written nowhere"
vacancy=$("${NO_DISPLAY[@]}" "$tool" vacancy E2E.lg 2>"$SCRATCH/vacancy.log") || fail "no vacancy: $(tail -5 "$SCRATCH/vacancy.log")"
vacancy=${vacancy#vacancy=}
before=$("${NO_DISPLAY[@]}" "$tool" describe E2E.lg 2>/dev/null)
leagues_before=$(sed -n 's/^leagues=//p' <<<"$before")

open_saved_world
probe_points "the manager's club on his home page" "$TEAM_BUTTON=$BUTTON_GREY"

# Resigning: the question, then the home page without a club.
click_points "$MANAGER_MENU" "$RESIGN_ITEM"
probe_points "the resign question" "320,283=$TITLE_BLUE"
click_points "$QUESTION_YES"
probe_points "the home page of a manager without a club" "$TEAM_BUTTON=$PAPER"
# Another job: the available jobs page, "Apply as GM" and its "OK".
click_points "$MANAGER_MENU" "$JOBS_ITEM"
probe_points "the available jobs" "$FIRST_APPLY=$BUTTON_GREY"
click_points "$FIRST_APPLY" "$QUESTION_OK"
probe_points "the home page of the new club" "$TEAM_BUTTON=$BUTTON_GREY"

# A league added to the running world through the wizard, then the world saved.
click_points "$PROGRAM_MENU" "$GAME_SETUP_ITEM" "$ADD_LEAGUE"
probe_points "the league creation wizard" "$WIZARD_TITLE=$TITLE_BLUE" "$WIZARD_FIRST_BUTTON"
click_points "$WIZARD_FICTIONAL" "$WIZARD_NEXT" "$WIZARD_NEXT" "$WIZARD_NEXT" "$WIZARD_NEXT" "$WIZARD_NEXT" \
  "$WIZARD_NEXT" "$WIZARD_NEXT"
probe_points "the game setup page after the league was added" "$SETUP_HEADER"
save_game_from_menu "$PROGRAM_MENU" "$SAVE_GAME_ITEM" "$saved_games/E2E.lg/world.dat"

# The new game page: its wizard opens first (the user keeps it so), then a world template is loaded.
click_points "$PROGRAM_MENU" "$CREATE_NEW_GAME_ITEM"
probe_points "the wizard over the new game page" "$WIZARD_TITLE=$TITLE_BLUE" "$WIZARD_FIRST_BUTTON"
click_points "$WIZARD_CANCEL" "$TEMPLATES_MENU" "$LOAD_TEMPLATE_ITEM"
probe_points "the template dialog" "300,248=$TITLE_BLUE"
click_points "$FIRST_TEMPLATE" "$LOAD_TEMPLATE"
probe_points "the template's league on the new game page" "$LEAGUE_BUTTON=$BUTTON_GREY"

# Back in the world ("Cancel" leaves the setup for the database page), another game of the day watched from the schedule page.
click_points "$CANCEL_NEW_GAME"
wait_for_game_frame
click_points "$LEAGUE_MENU" "$SCHEDULE_ITEM" "$SECOND_GAME_WATCH"
probe_points "the live game's options tab" "${OPTIONS_TAB[@]}"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
after=$("${NO_DISPLAY[@]}" "$tool" describe E2E.lg 2>"$SCRATCH/describe.log") || fail "the saved world: $(tail -5 "$SCRATCH/describe.log")"
club_before=$(sed -n 's/^manager_club=//p' <<<"$before")
club_after=$(sed -n 's/^manager_club=//p' <<<"$after")
leagues_after=$(sed -n 's/^leagues=//p' <<<"$after")
[ "$club_after" = "$vacancy" ] || fail "the manager's club is '$club_after' (was '$club_before', the job open at '$vacancy')"
[ "$leagues_after" -gt "$leagues_before" ] || fail "the world holds $leagues_after leagues (was $leagues_before)"
echo "browser: resigned from $club_before and took the job of $club_after; the wizard added a league to the running" \
     "world (leagues: $leagues_before, now $leagues_after), Save Game wrote it; a world template loaded into the new" \
     "game page; Watch Game opened the live game"

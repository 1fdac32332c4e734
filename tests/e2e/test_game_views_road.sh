#!/usr/bin/env bash
# End-to-end road through the live game screen's other views in a browser: a saved world on a day the user's
# club plays opens through "Continue"; the day cell's "Play Game against ..." opens the game, "Instant" and
# "Start Game" start it, and the "VIZ Widgets" tab shows the widget desktop (the scoreboard's and the
# controls' frames), "VIZ Webcast" the webcast with the pitch view's white strike zone, "Network" the day's
# other games; "GAME" plays it out and "LEAVE GAME" gives the screen back.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens (as the live game road's).
DAY_CELL_MENU=636,10
PLAY_GAME_ITEM=750,33
SPEED_MENU=193,671
INSTANT_ITEM=193,535
START_GAME=893,757
GAME_BUTTON=422,750
LEAVE_GAME=977,722
WIDGETS_TAB=235,14
WEBCAST_TAB=150,14
NETWORK_TAB=307,14
BROADCAST_TAB=60,14
# The widget desktop: a widget's blue title bar and the field's green; the webcast: the small diamond's infield;
# the network: a game's white summary box, under its decisions or pitcher and batter lines.
WIDGETS=(100,51=31,79,154 500,400=46,122,60)
WEBCAST_DIAMOND=(857,212=170,120,70)
NETWORK=(170,205=255,255,255)
# The broadcast view: the tab bar's blue, the field's green below the third baseman's card and the game controls'
# white title strip (as the live game road's).
BROADCAST=(760,30=53,95,156 450,420=60,124,50 700,543=255,255,255)

make_saved_world 116
start_program
start_browser 1
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame

click_points "$DAY_CELL_MENU" "$PLAY_GAME_ITEM"
click_points "$SPEED_MENU" "$INSTANT_ITEM" "$START_GAME"
probe_points "the broadcast view after Start Game" "${BROADCAST[@]}"
save_screen broadcast.png
click_points "$WEBCAST_TAB"
probe_points "the webcast's small diamond" "${WEBCAST_DIAMOND[@]}"
save_screen webcast.png
click_points "$WIDGETS_TAB"
probe_points "the widget desktop" "${WIDGETS[@]}"
save_screen widgets.png
click_points "$NETWORK_TAB"
probe_points "the day's other games" "${NETWORK[@]}"
save_screen network.png
click_points "$BROADCAST_TAB"
probe_points "the broadcast view again" "${BROADCAST[@]}"
click_points "$GAME_BUTTON"
leave_game "$LEAVE_GAME"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
echo "browser: \"VIZ Webcast\" showed the small diamond, \"VIZ Widgets\" the widget desktop (title bars, field)," \
     "\"Network\" the day's other games; \"GAME\" played it out and \"LEAVE GAME\" gave the screen back"

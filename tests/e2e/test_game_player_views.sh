#!/usr/bin/env bash
# End-to-end road through the player views of the live game screen in a browser: a saved world on a day the
# user's club plays opens through "Continue"; the upper bar's day cell "Play Game against ..." opens the game
# screen, "Start Game" begins it, and the visitors' substitutions tab shows their lineup. A click on the first
# batter's name shows him in place of the game (the "Personal Details" and "Status" blocks beside his profile,
# the tab row of his views and "RETURN TO GAME"); the career batting tab shows its table; "RETURN TO GAME" brings
# the substitutions tab back.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screens: the upper bar's day cell and its "Play Game against ...", the
# game screen's "Start Game", its visitors' substitutions tab, the first name of their batting order, the player
# views' "Batting Stats" tab (the views' frame stands under the game screen's top bar) and the bottom bar's
# "RETURN TO GAME".
DAY_CELL_MENU=636,10
PLAY_GAME_ITEM=750,33
START_GAME=893,757
VISITORS_TAB=410,13
FIRST_NAME=156,483
BATTING_TAB=160,49
RETURN_TO_GAME=65,751
OPTIONS_TAB=(760,30=53,95,156 600,395=244,241,232)
# The substitutions tab: the titles of its batting order and of its pitcher's grid (under the players' list).
LINEUP=(200,455=63,82,112 775,453=64,80,116)
# The profile view: the "Personal Details" title strip, the green "OK" of the status block, the batting ratings'
# title strip (the bars' colours follow the batter's ratings).
PROFILE_VIEW=(60,83=41,76,130 255,428=165,214,167 770,83=41,76,130)
# The career batting view: the header beside it, the table's caption row and an empty row.
BATTING_VIEW=(255,428=165,214,167 740,102=71,90,122 700,336=255,255,255)

make_saved_world 116
open_saved_world
click_points "$DAY_CELL_MENU" "$PLAY_GAME_ITEM"
probe_points "the live game's options tab" "${OPTIONS_TAB[@]}"
click_points "$START_GAME" "$VISITORS_TAB"
probe_points "the visitors' substitutions tab" "${LINEUP[@]}"
click_points "$FIRST_NAME"
probe_points "the first batter's profile in place of the game" "${PROFILE_VIEW[@]}"
click_points "$BATTING_TAB"
probe_points "his career batting view" "${BATTING_VIEW[@]}"
click_points "$RETURN_TO_GAME"
probe_points "the substitutions tab after RETURN TO GAME" "${LINEUP[@]}"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: a name on the substitutions tab showed the player's profile in place of the game, the" \
     "\"Batting Stats\" tab his career table, and \"RETURN TO GAME\" the substitutions tab again"

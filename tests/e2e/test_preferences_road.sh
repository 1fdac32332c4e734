#!/usr/bin/env bash
# End-to-end test of the preferences in a browser: the start screen's "Game Preferences" opens the dialog on
# its "Interface" tab; "Misc" shows the unit lists, "Centimeters" is chosen for the height unit and "OK"
# closes the dialog, after which "app.cfg" holds the new unit.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours shown there.
GAME_PREFERENCES=216,575
TITLE_BAR=300,118             # the dialog's title bar
MISC_TAB=296,147
HEIGHT_UNIT_LIST=666,187
CENTIMETERS_ITEM=560,251
OK_BUTTON=758,645
TITLE_BLUE=36,68,124

start_program
start_browser 1
close_getting_started
click_points "$GAME_PREFERENCES"
probe_points "the preferences over the start screen" "$TITLE_BAR=$TITLE_BLUE"
click_points "$MISC_TAB" "$HEIGHT_UNIT_LIST" "$CENTIMETERS_ITEM" "$OK_BUTTON"

app_cfg=$(find "$FENWOLD_HOME" -name app.cfg | head -1)
[ -n "$app_cfg" ] || fail "no app.cfg was written"
# The first start writes app.cfg with the default unit (0), so the file holds a HEIGHT_UNIT before the OK is
# taken: the road waits for the unit the dialog's OK writes.
height_unit() { grep -A1 '^HEIGHT_UNIT' "$app_cfg" | tail -1 | tr -d '\r\t '; }
unit_is_centimeters() { [ "$(height_unit)" = 3 ]; }
wait_until 100 unit_is_centimeters || fail "HEIGHT_UNIT is '$(height_unit)'"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the preferences opened from the start screen set the height unit to centimetres in app.cfg"

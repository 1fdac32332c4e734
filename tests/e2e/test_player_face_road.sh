#!/usr/bin/env bash
# End-to-end road of a player's face in a browser: a saved world opened through "Continue"; the manager home's
# club button, the team page's "Roster" and a player's name open his page, whose header shows his picture: the
# face the program drew for him (the "player_<id>.png" it wrote into the world's images folder), not the
# skin's default photo.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

HOME_CLUB_BUTTON=160,640
TEAM_ROSTER_TAB=89,129
LAST_ROSTER_NAME=140,649
# What each of those clicks opens, told apart from the screen before it: the club's home page (the "Links"
# box's dark header, the title panel in the club's green), its roster (the list's header, the white beside the tabs), the
# player's page (the "Personal Details" bar, the ratings' header).
CLUB_HOME_PAGE=(200,270=21,32,62 540,165=48,126,51)
CLUB_ROSTER=(280,190=78,85,95 540,165=255,255,255)
PLAYER_PAGE=(300,163=43,76,130 700,164=79,84,103)
# The top left corner of the personal details panel's 90 x 135 picture.
PICTURE_CORNER="17 178"

make_saved_world 3
open_saved_world
click_points "$HOME_CLUB_BUTTON"
probe_points "the club's home page" "${CLUB_HOME_PAGE[@]}"
click_points "$TEAM_ROSTER_TAB"
probe_points "the club's roster" "${CLUB_ROSTER[@]}"
click_points "$LAST_ROSTER_NAME"
probe_points "the player's page" "${PLAYER_PAGE[@]}"
save_screen player.png
stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"

images=$(find "$FENWOLD_HOME" -path '*/news/html/images' -type d | head -1)
[ -n "$images" ] || fail "the world has no images folder"
shown=""
for face in "$images"/player_*.png; do
  [ -f "$face" ] || continue
  if python3 "$E2E_DIR/png_region_match.py" "$SCRATCH/player.png" "$face" $PICTURE_CORNER >"$SCRATCH/match.log" 2>&1; then
    shown="$face"
    break
  fi
done
[ -n "$shown" ] || fail "the player page does not show a drawn face ($(ls "$images" | head -5))"
skin_photo="$(dirname "$FENWOLD")/../../data/skins/fenwold default/images/default_player_photo.png"
[ -f "$skin_photo" ] || skin_photo="$E2E_DIR/../../data/skins/fenwold default/images/default_player_photo.png"
if [ -f "$skin_photo" ] && python3 "$E2E_DIR/png_region_match.py" "$SCRATCH/player.png" "$skin_photo" $PICTURE_CORNER >/dev/null 2>&1; then
  fail "the player page shows the default photo"
fi
echo "browser: the player page shows his drawn face $(basename "$shown") ($(cat "$SCRATCH/match.log"))"

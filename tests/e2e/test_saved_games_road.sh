#!/usr/bin/env bash
# End-to-end road of a user's saved games, in a browser. Load Game's "Rename" renames the saved world "E2E"
# (its folder follows) and the start screen's "Continue" opens it under its new name, making no folder of the
# old one. The game menu's "Save Game" writes its world.dat; "Backup Game..." and "Start backup" make its
# backup set, which Load Game's "Restore from backup" lists and restores into a new saved game, "Restored",
# that Load Game then opens. "Import Fenwold Baseball 10 Game" finds, through its file chooser, the world.dat of a league
# folder of the previous program generation (made by the fixture from the saved world) and imports it as
# "Imported", which opens. The three saved worlds are the same world.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's screens (1024 x 768).
LOAD_GAME=216,286
FIRST_SAVED_GAME=139,180
SECOND_SAVED_GAME=153,202
RENAME=200,607
NAME_OK=648,444            # "OK" of "Rename Game"
LOAD_OK=838,630
LOAD_CANCEL=877,630
RESTORE_FROM_BACKUP=453,607
IMPORT=216,526
PROGRAM_MENU=181,95
SAVE_GAME_ITEM=193,199
BACKUP_ITEM=206,218
MAIN_SCREEN_ITEM=216,478   # "Fenwold Baseball Main Screen"
START_BACKUP=255,372
BOX_OK=698,452             # "OK" of the box that tells how the backup or the restore went
FIRST_BACKUP_SET=211,313
RESTORE_TARGET=340,475
START_RESTORE=212,502
RESTORE_CLOSE=832,574
CHOOSER_SECOND_ENTRY=300,217  # the chooser starts in the home: /config, /data, /old_leagues
CHOOSER_FIRST_ENTRY=300,172
CHOOSER_TENTH_ENTRY=300,371   # a league folder's nine sub-folders, then world.dat
CHOOSER_CONFIRM=683,664
IMPORT_NOW=621,444

# Probes: the title bars of Load Game, of the name dialogs, of the restore dialog and of the file chooser; the
# title strip of the box over the backup and the restore (the skin's dialog title, as the dialogs' own); the
# start screen's sky.
TITLE_BLUE=33,62,112
LOAD_GAME_TITLE=300,132
NAME_TITLE=350,318
RESTORE_TITLE=300,188
CHOOSER_TITLE=300,98
BOX_STRIP=400,310=36,66,117
START_SCREEN_SKY=600,200=41,64,116

# Types the text (plain ASCII) into the field that has the focus.
type_text() {
  local codes=() i
  for ((i = 0; i < ${#1}; i++)); do codes+=("char=$(printf '%d' "'${1:i:1}")"); done
  timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_type.py" "$devtools_port" "$(scaled 80)" "${codes[@]}" \
    >"$SCRATCH/type.log" 2>&1 || fail "'$1' could not be typed: $(cat "$SCRATCH/type.log")"
}

# The new name is pressed on the browser's keyboard at full speed: every letter reaches the field.
typed_at_once() {
  timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_type.py" "$devtools_port" "$(scaled 80)" --at-once "$1" \
    >"$SCRATCH/type.log" 2>&1 || fail "'$1' could not be typed: $(cat "$SCRATCH/type.log")"
}
RENAMED=RenamedAtFullSpeed

make_saved_world 3
saved_games=$(dirname "$(find "$FENWOLD_HOME" -name saved_games.dat -print -quit)")
tool="$(dirname "$FENWOLD")/make_e2e_world"
"$tool" previous_format "$saved_games/E2E.lg" "$FENWOLD_HOME/old_leagues/Old League" >"$SCRATCH/previous.log" 2>&1 ||
  fail "no world of the previous format: $(tail -5 "$SCRATCH/previous.log")"

start_program
start_browser 1

# Renamed in Load Game, then continued under its new name.
click_points "$LOAD_GAME"
probe_points "Load Game" "$LOAD_GAME_TITLE=$TITLE_BLUE"
click_points "$FIRST_SAVED_GAME" "$RENAME"
probe_points "Rename Game" "$NAME_TITLE=$TITLE_BLUE"
typed_at_once "$RENAMED"
click_points "$NAME_OK"
wait_until 300 test -f "$saved_games/$RENAMED.lg/world.dat" ||
  fail "the saved game's folder was not renamed to $RENAMED: $(ls "$saved_games")"
[ ! -e "$saved_games/E2E.lg" ] || fail "the old folder is still there"
click_points "$LOAD_CANCEL"
probe_points "the start screen" "$START_SCREEN_SKY"
click_points "$START_SCREEN_CONTINUE"
wait_for_game_frame
[ ! -e "$saved_games/E2E.lg" ] || fail "Continue made a folder of the old name"

# Saved from the game menu.
save_game_from_menu "$PROGRAM_MENU" "$SAVE_GAME_ITEM" "$saved_games/$RENAMED.lg/world.dat"

# Backed up, the backup set named after the league folder.
click_points "$PROGRAM_MENU" "$BACKUP_ITEM" "$START_BACKUP"
probe_points "the box of the backup" "$BOX_STRIP"
backup_set=$(find "$FENWOLD_HOME" -path "*/backups/$RENAMED.lg/world.dat" -print -quit)
[ -n "$backup_set" ] || fail "no backup set $RENAMED.lg"
click_points "$BOX_OK"
wait_for_game_frame

# Restored from Load Game into a saved game of its own, which then loads.
click_points "$PROGRAM_MENU" "$MAIN_SCREEN_ITEM"
probe_points "the start screen" "$START_SCREEN_SKY"
click_points "$LOAD_GAME" "$RESTORE_FROM_BACKUP"
probe_points "the restore dialog" "$RESTORE_TITLE=$TITLE_BLUE"
click_points "$FIRST_BACKUP_SET" "$RESTORE_TARGET"
type_text Restored
click_points "$START_RESTORE"
probe_points "the box of the restore" "$BOX_STRIP"
[ -f "$saved_games/Restored.lg/world.dat" ] || fail "the backup set was not restored to Restored.lg"
click_points "$BOX_OK" "$RESTORE_CLOSE"
probe_points "the start screen" "$START_SCREEN_SKY"
click_points "$LOAD_GAME" "$SECOND_SAVED_GAME" "$LOAD_OK"
wait_for_game_frame

# The previous version's world imported through the file chooser.
click_points "$PROGRAM_MENU" "$MAIN_SCREEN_ITEM"
probe_points "the start screen" "$START_SCREEN_SKY"
click_points "$IMPORT"
probe_points "the file chooser" "$CHOOSER_TITLE=$TITLE_BLUE"
click_points "$CHOOSER_SECOND_ENTRY" "$CHOOSER_FIRST_ENTRY" "$CHOOSER_TENTH_ENTRY" "$CHOOSER_CONFIRM"
probe_points "Destination Game Name" "$NAME_TITLE=$TITLE_BLUE"
type_text Imported
click_points "$IMPORT_NOW"
wait_for_game_frame
[ -f "$saved_games/Imported.lg/world.dat" ] || fail "the previous version's world was not imported"

stop_process "$CHROMIUM_PID"
stop_process "$FENWOLD_PID"
renamed=$("${NO_DISPLAY[@]}" "$tool" describe "$RENAMED.lg" 2>"$SCRATCH/describe.log") || fail "Renamed: $(tail -5 "$SCRATCH/describe.log")"
for game in Restored Imported; do
  other=$("${NO_DISPLAY[@]}" "$tool" describe "$game.lg" 2>"$SCRATCH/describe.log") || fail "$game: $(tail -5 "$SCRATCH/describe.log")"
  [ "$other" = "$renamed" ] || fail "$game holds another world: $other (Renamed: $renamed)"
done
echo "browser: renamed E2E to $RENAMED (typed at full speed) and continued it, saved and backed it up, restored the backup as Restored and" \
     "loaded it, imported a world of the previous format as Imported ($(tr '\n' ' ' <<<"$renamed"))"

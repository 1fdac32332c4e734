#!/usr/bin/env bash
# End-to-end test of the program's own folder chooser in a browser: on a saved world the program menu's
# "Backup Game..." opens the backup dialog, whose "Select folder" opens the chooser on the backup folder.
# "Up" lists the folder above it with its sub-folders, and "Select" there makes that folder the backup
# root: the chooser closes, the backup dialog shows the new root, and "paths.cfg" keeps it.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen, and the colours shown there.
PROGRAM_MENU=181,95
BACKUP_ITEM=206,218
SELECT_FOLDER=597,372
CHOOSER_UP=290,123
CHOOSER_SELECT=688,664
CHOOSER_TITLE=290,98          # the chooser's title bar
LIST_ROW=600,420              # a row of the chooser's list; the backup dialog's body once it closed
TITLE_BLUE=36,68,124
ROW_GREY=234,234,236
DIALOG_BODY=236,233,216

make_saved_world 3
open_saved_world
click_points "$PROGRAM_MENU" "$BACKUP_ITEM" "$SELECT_FOLDER"
probe_points "the folder chooser on the backup folder" "$CHOOSER_TITLE=$TITLE_BLUE" "$LIST_ROW=$ROW_GREY"

click_points "$CHOOSER_UP" "$CHOOSER_SELECT"
probe_points "the backup dialog without the chooser" "$LIST_ROW=$DIALOG_BODY"
paths=$(find "$FENWOLD_HOME" -name paths.cfg | head -1)
[ -n "$paths" ] || fail "no paths.cfg was written"
grep -A1 '^path_backups' "$paths" | tr -d '\r' | grep -q "/home/data/fenwold$" || fail "paths.cfg holds $(cat "$paths")"

stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
echo "browser: the folder chooser opened from the backup dialog went up one folder and made it the backup root"

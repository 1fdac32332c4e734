#!/usr/bin/env bash
# End-to-end test of the commissioner's automator in a browser: an online league whose commissioner's
# automator takes only the DFA releases and one day of auto-play is opened through the start screen's
# "Continue"; "Commissioner Home" shows the automator panel and "Execute!" runs it: the log box shows the
# run. After a quit the saved world is one day later and "online_league_status.txt" holds the run's log.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
setup_run "$@"

# Points of the default skin's 1024 x 768 screen.
COMMISSIONER_TAB=300,129
EXECUTE=680,556
LOG_FIRST_LINE=347,596   # the stem of the "D" of the log's first line, "Date/time: ..."
TEXT_DARK=63,63,55
PROGRAM_MENU=181,95
QUIT_ITEM=171,588           # "Quit" of the online league's longer program menu
QUIT_YES=675,479

world_date() {
  python3 -c 'import struct, sys; print("%d/%d/%d" % struct.unpack_from("<3i", open(sys.argv[1], "rb").read(), 75))' "$1"
}

make_saved_world online
league_folder=$(find "$FENWOLD_HOME" -type d -name E2E.lg | head -1)
[ -n "$league_folder" ] || fail "no saved world E2E.lg under $FENWOLD_HOME"
[ "$(world_date "$league_folder/world.dat")" = "4/1/2010" ] || fail "the saved world is not on 4 January 2010"

open_online_world 1
click_points "$COMMISSIONER_TAB" "$EXECUTE"
probe_points "the automator's run log" "$LOG_FIRST_LINE=$TEXT_DARK"

# Quit from the program menu, which saves the world: read back, it is one day on; the status file holds the
# run.
click_points "$PROGRAM_MENU" "$QUIT_ITEM" "$QUIT_YES"
wait_until 300 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
stop_process "$CHROMIUM_PID"
[ "$(world_date "$league_folder/world.dat")" = "5/1/2010" ] || fail "the saved world is on $(world_date "$league_folder/world.dat")"
status="$league_folder/import_export/online_league_status.txt"
[ -s "$status" ] || fail "no online_league_status.txt"
for line in "Starting to release players from DFA...3 days" "Finished simulate_days successfully" "(End of file)"; do
  grep -qF "$line" "$status" || fail "the status file lacks \"$line\": $(cat "$status")"
done
echo "browser: Commissioner Home ran the automator (DFA releases, one day of auto-play); its log showed, the saved world is a day on and the status file holds the log"

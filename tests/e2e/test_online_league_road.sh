#!/usr/bin/env bash
# End-to-end test of an online league's league file in a browser: the commissioner's copy of the league, one
# day further on, lies as "E2E.tar.gz" on a local pure-ftpd; a general manager's world, whose account data
# file points the league file download at that server, is opened through the start screen's "Continue" and
# the program menu's "Load Online League File" asks first: its "Cancel" leaves the league as it is, its "OK"
# loads the file: the box "Load online league file" tells the success, no inflated archive is left behind, and
# the saved world read back has the commissioner's game date.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_browser
need_tool pure-ftpd
need_tool pure-pw
need_tool openssl
[ "$(id -u)" = 0 ] || skip "the local FTP server's virtual user needs root"
setup_run "$@"

# Points of the default skin's 1024 x 768 screen.
PROGRAM_MENU=181,95
LOAD_ITEM=230,292       # "Load Online League File" of the online league's program menu
BOX_TITLE=330,283       # the title bar of the box "Load online league file" (the question and the result)
BOX_BODY=500,400        # the box's text field below "Do you really want ..." or "Success! ..."
QUESTION_OK=652,479
QUESTION_CANCEL=691,479
TITLE_BLUE=28,57,101
BODY_CREAM=244,241,232

world_date() {
  python3 -c 'import struct, sys; print("%d/%d/%d" % struct.unpack_from("<3i", open(sys.argv[1], "rb").read(), 75))' "$1"
}

# The FTP server: one virtual user in a puredb, plain FTP on a free port of 127.0.0.1.
chmod 755 "$SCRATCH"
FTP_WORK="$SCRATCH/ftp"
FTP_HOME="$FTP_WORK/home"
mkdir -p "$FTP_HOME/league"
printf 'league:%s:65534:65534::%s/./::::::::::::\n' "$(openssl passwd -6 -salt fenwold 'Pa55-word')" "$FTP_HOME" \
  >"$FTP_WORK/passwd"
pure-pw mkdb "$FTP_WORK/users.pdb" -f "$FTP_WORK/passwd" >/dev/null 2>&1 || fail "the FTP user was not made"
FTP_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
start_background "$SCRATCH/ftp.log" pure-ftpd -S "127.0.0.1,$FTP_PORT" -l "puredb:$FTP_WORK/users.pdb" -E -A \
  -p 40100:40199 -H -u 1
FTP_PID=$LAST_PID
wait_until 100 bash -c "exec 3<>/dev/tcp/127.0.0.1/$FTP_PORT" 2>/dev/null || fail "the FTP server did not start"

# The commissioner's copy, one day on, and its archive on the server.
GM_HOME=$FENWOLD_HOME
export FENWOLD_HOME="$SCRATCH/commish"
mkdir -p "$FENWOLD_HOME"
make_saved_world online_commish
archive=$(find "$FENWOLD_HOME" -path '*E2E.lg/import_export/E2E.tar.gz' | head -1)
[ -s "$archive" ] || fail "the commissioner's archive was not made"
cp "$archive" "$FTP_HOME/league/E2E.tar.gz"
chown -R 65534:65534 "$FTP_HOME"
export FENWOLD_HOME=$GM_HOME

# The general manager's world, one day behind.
FENWOLD_E2E_FTP_PORT=$FTP_PORT make_saved_world online_gm
league_folder=$(find "$FENWOLD_HOME" -type d -name E2E.lg | head -1)
[ -n "$league_folder" ] || fail "no saved world E2E.lg under $FENWOLD_HOME"
[ "$(world_date "$league_folder/world.dat")" = "4/1/2010" ] || fail "the manager's world is not on 4 January 2010"

open_online_world 1
click_points "$PROGRAM_MENU" "$LOAD_ITEM"
probe_points "the question \"Load online league file\"" "$BOX_TITLE=$TITLE_BLUE" "$BOX_BODY=$BODY_CREAM"
click_points "$QUESTION_CANCEL"
sleep 3
[ ! -e "$league_folder/settings/online_league_file_time.cfg" ] || fail "Cancel loaded the league file"
[ "$(world_date "$league_folder/world.dat")" = "4/1/2010" ] || fail "Cancel changed the manager's world"
click_points "$PROGRAM_MENU" "$LOAD_ITEM"
probe_points "the question \"Load online league file\" again" "$BOX_TITLE=$TITLE_BLUE" "$BOX_BODY=$BODY_CREAM"
click_points "$QUESTION_OK"
wait_until 600 test -s "$league_folder/settings/online_league_file_time.cfg" ||
  fail "the league file was never loaded: $(tail -20 "$SCRATCH/fenwold.log")"
probe_points "the box \"Load online league file\"" "$BOX_TITLE=$TITLE_BLUE" "$BOX_BODY=$BODY_CREAM"
[ -z "$(find "$league_folder/import_export" -name '*.tar')" ] || fail "the inflated league archive was left behind"
stop_process "$FENWOLD_PID"
stop_process "$CHROMIUM_PID"
stop_process "$FTP_PID"
[ "$(world_date "$league_folder/world.dat")" = "5/1/2010" ] ||
  fail "the world read back is on $(world_date "$league_folder/world.dat"), not the commissioner's 5 January 2010"
echo "browser: the program menu's \"Load Online League File\" loaded the commissioner's league file from the FTP server"

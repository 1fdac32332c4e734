#!/usr/bin/env bash
# The database dumps read by real databases: the MySQL scripts of a small played world load into a scratch
# MariaDB server under its default SQL mode and again under ANSI_QUOTES and NO_BACKSLASH_ESCAPES, the Access
# scripts and the CSV files into SQLite; every one gives the world's counts, the awkward name as it was,
# the unset birth date as NULL and the 24 line-score rows of the twelve-inning game; the team statistics join
# the league seasons for every club, and SQLite's date() reads every date of the CSV files.
set -u
. "$(dirname "$0")/e2e_common.sh"
setup_run "$@"
for tool in mariadb-install-db mariadbd mariadb mariadb-admin sqlite3 python3; do need_tool "$tool"; done
fixture="$(dirname "$FENWOLD")/make_dump_fixture"
[ -x "$fixture" ] || fail "no make_dump_fixture beside the program"
dumps="$SCRATCH/dumps"
"$fixture" "$dumps" >"$SCRATCH/fixture.log" 2>&1 || fail "the dumps were not written: $(tail -20 "$SCRATCH/fixture.log")"
. "$dumps/expected.sh"
name=$(cat "$dumps/name.txt")
[ "$(ls "$dumps"/mysql/*.mysql.sql | wc -l)" -eq 61 ] || fail "not 61 MySQL scripts"

# --- MariaDB -----------------------------------------------------------------------------------------------
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--user=root)
mariadb-install-db --no-defaults --datadir="$SCRATCH/db" --auth-root-authentication-method=normal \
  --skip-test-db "${as_root[@]}" >"$SCRATCH/install_db.log" 2>&1 || fail "mariadb-install-db: $(tail -5 "$SCRATCH/install_db.log")"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
socket="$SCRATCH/mariadb.sock"
start_background "$SCRATCH/mariadbd.log" mariadbd --no-defaults --datadir="$SCRATCH/db" --bind-address=127.0.0.1 \
  --port="$port" --socket="$socket" --pid-file="$SCRATCH/mariadb.pid" --innodb-flush-log-at-trx-commit=2 "${as_root[@]}"
server=$LAST_PID
admin=(mariadb-admin --no-defaults --socket="$socket" -uroot)
wait_until 600 "${admin[@]}" ping >/dev/null 2>&1 || fail "the server did not answer: $(tail -5 "$SCRATCH/mariadbd.log")"
client=(mariadb --no-defaults --default-character-set=utf8mb4 --socket="$socket" -uroot)
query() { "${client[@]}" -N -B -r w -e "$1"; }

expect() {  # what, got, wanted
  [ "$2" = "$3" ] || fail "$1: got '$2', wanted '$3'"
}

for modes in "" "ANSI_QUOTES,NO_BACKSLASH_ESCAPES"; do
  "${client[@]}" -e "SET GLOBAL sql_mode = DEFAULT;" || fail "sql_mode"
  [ -n "$modes" ] && { "${client[@]}" -e "SET GLOBAL sql_mode = CONCAT(@@GLOBAL.sql_mode, ',$modes');" || fail "sql_mode $modes"; }
  "${client[@]}" -e "DROP DATABASE IF EXISTS w; CREATE DATABASE w CHARACTER SET utf8mb4;" || fail "database"
  started=$(date +%s.%N)
  for script in "$dumps"/mysql/*.mysql.sql; do
    "${client[@]}" w <"$script" >"$SCRATCH/load.log" 2>&1 || fail "$(basename "$script") under '$modes': $(tail -3 "$SCRATCH/load.log")"
  done
  echo "MariaDB load under '$modes': $(echo "$(date +%s.%N) - $started" | bc 2>/dev/null || echo '?') s"
  expect "players ($modes)" "$(query 'SELECT COUNT(*) FROM players')" "$players"
  expect "games ($modes)" "$(query 'SELECT COUNT(*) FROM games')" "$games"
  expect "games_score ($modes)" "$(query 'SELECT COUNT(*) FROM games_score')" "$games_score"
  expect "long game ($modes)" "$(query "SELECT COUNT(*) FROM games_score WHERE game_id = $long_game")" 24
  expect "name ($modes)" "$(query "SELECT first_name FROM players WHERE player_id = $awkward")" "$name"
  expect "birth date ($modes)" "$(query "SELECT COUNT(*) FROM players WHERE player_id = $awkward AND date_of_birth IS NULL")" 1
  for stats in team_batting_stats team_pitching_stats team_fielding_stats_stats; do
    expect "$stats joined with the seasons ($modes)" "$(query "SELECT COUNT(DISTINCT t.team_id) FROM $stats t JOIN leagues l ON l.league_id = t.league_id AND l.season_year = t.year WHERE t.split_id = 1")" "$clubs"
  done
done
mysql_cities=$(query 'SELECT COUNT(*) FROM cities')
"${admin[@]}" shutdown >/dev/null 2>&1 || fail "shutdown"
wait "$server" 2>/dev/null

# --- SQLite ------------------------------------------------------------------------------------------------
for script in "$dumps"/access/*.access.sql; do
  out=$({ echo 'BEGIN;'; cat "$script"; echo 'COMMIT;'; } | sqlite3 -bail "$SCRATCH/access.db" 2>&1) || fail "$(basename "$script") in SQLite: $out"
  [ -z "$out" ] || fail "$(basename "$script") in SQLite: $out"
done
for file in "$dumps"/csv/*.csv; do
  table=$(basename "$file" .csv)
  sqlite3 -cmd ".import --csv '$file' $table" "$SCRATCH/csv.db" '' || fail "$table from CSV"
done
for db in access csv; do
  sq() { sqlite3 "$SCRATCH/$db.db" "$1"; }
  expect "players ($db)" "$(sq 'SELECT COUNT(*) FROM players')" "$players"
  expect "games ($db)" "$(sq 'SELECT COUNT(*) FROM games')" "$games"
  expect "games_score ($db)" "$(sq 'SELECT COUNT(*) FROM games_score')" "$games_score"
  expect "long game ($db)" "$(sq "SELECT COUNT(*) FROM games_score WHERE game_id = $long_game")" 24
  expect "name ($db)" "$(sq "SELECT first_name FROM players WHERE player_id = $awkward")" "$name"
  expect "cities ($db)" "$(sq 'SELECT COUNT(*) FROM cities')" "$mysql_cities"
done
for db in access csv; do
  expect "team statistics joined with the seasons ($db)" "$(sqlite3 "$SCRATCH/$db.db" "SELECT COUNT(DISTINCT t.team_id) FROM team_batting_stats t JOIN leagues l ON l.league_id = t.league_id AND l.season_year = t.year WHERE t.split_id = 1")" "$clubs"
done
# Every date column (typed in the Access scripts) reads as a date in the CSV files.
date_columns=$(sqlite3 -separator ' ' "$SCRATCH/access.db" "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' AND p.type = 'DATETIME'")
[ -n "$date_columns" ] || fail "no date columns"
dates=0
while read -r table column; do
  bad=$(sqlite3 "$SCRATCH/csv.db" "SELECT COUNT(*) FROM \"$table\" WHERE \"$column\" <> '' AND date(\"$column\") IS NULL")
  expect "dates of $table.$column that date() cannot read" "$bad" 0
  dates=$((dates + $(sqlite3 "$SCRATCH/csv.db" "SELECT COUNT(*) FROM \"$table\" WHERE date(\"$column\") IS NOT NULL")))
done <<<"$date_columns"
[ "$dates" -gt 0 ] || fail "no date read from the CSV files"
expect "birth date (access)" "$(sqlite3 "$SCRATCH/access.db" "SELECT COUNT(*) FROM players WHERE player_id = $awkward AND date_of_birth IS NULL")" 1
echo "databases: 61 tables in MariaDB (two SQL modes) and SQLite (Access and CSV), $players players, $games games"

#!/usr/bin/env bash
# Time to the start screen: starts fenwold without a display (it then serves its screen to a browser and
# prints the address once its starting pages exist) in a fresh FENWOLD_HOME, first as a first start (the
# folders, the settings files, the skin's cache, the installation of the customisable data from the
# archives of "default_data" beside the program) and then again in the same home as a later start.
# The program's data folder is a copy of the skins, fonts and pictures of data/ without its customisable
# data (a source tree's data/ would be taken as that and nothing installed), as an installed program has it.
# The start-up logo lasts into the next clock second: each run starts 700 ms past a second, so that a time
# of a little over 300 ms is the logo's wait and a longer one the start-up's own.
# Usage: benchmarks/startup_time.sh [<fenwold program>] [<runs, default 5>]
# Prints one JSON line per kind of start: the median, the fastest and the slowest of the runs in milliseconds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/release/fenwold}
runs=${2:-5}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_startup_XXXXXX")
trap 'rm -rf "$scratch"' EXIT
[ -d "$(dirname "$program")/default_data" ] || { echo "no default_data beside $program" >&2; exit 1; }
app_data="$scratch/app_data"
mkdir -p "$app_data"
cp -r "$top/data/skins" "$app_data/"
# The fonts: the data folder's where a tree has them, else the program finds its own beside it.
if [ -d "$top/data/fonts" ]; then cp -r "$top/data/fonts" "$app_data/"; fi
for picture in background.png loading.png logo.png; do
  if [ -f "$top/data/$picture" ]; then cp "$top/data/$picture" "$app_data/"; fi
done

# Milliseconds from the start until the address line; the program is then stopped.
time_one() {
  local home="$1" log="$scratch/run.log"
  local start end pid
  # The last run's address must not count for this one: the program's own redirection empties the log
  # only once its process is under way.
  rm -f "$log"
  # Each run starts 700 ms past a clock second. The logo lasts until the clock has passed the second it began
  # in, so it ends 300 ms after the start, and a start that needs longer shows its own time (unaligned runs
  # fall into step with the seconds, each waiting out most of one).
  local into
  into=$((($(date +%s%N) / 1000000) % 1000))
  sleep "$(printf '0.%03d' $(((1700 - into) % 1000)))"
  start=$(date +%s%N)
  FENWOLD_HOME="$home" env -u DISPLAY -u WAYLAND_DISPLAY "$program" web_server_port=0 "path_app_data=$app_data" >"$log" 2>&1 &
  pid=$!
  until grep -q 'open http://127.0.0.1:' "$log" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || { echo "fenwold ended: $(cat "$log")" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

first=()
later=()
for ((i = 0; i < runs; i++)); do
  home="$scratch/home$i"
  mkdir -p "$home"
  first+=("$(time_one "$home")")
  later+=("$(time_one "$home")")
done

report() {
  local kind="$1"
  shift
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -n)
  local median fastest slowest
  median=$(echo "$sorted" | sed -n "$((($# + 1) / 2))p")
  fastest=$(echo "$sorted" | head -1)
  slowest=$(echo "$sorted" | tail -1)
  echo "{\"start\": \"$kind\", \"runs\": $#, \"median_ms\": $median, \"fastest_ms\": $fastest, \"slowest_ms\": $slowest}"
}
report first "${first[@]}"
report later "${later[@]}"

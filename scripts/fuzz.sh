#!/usr/bin/env bash
# Builds the fuzz targets of the record readers and of the files that come
# from outside with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each against mutated input. Any crash,
# hang or sanitizer report fails the run.
#
# Usage: scripts/fuzz.sh [seconds per target]
#   Without seconds (what CI runs): a fixed number of inputs per target from
#   a fixed seed and the starting corpus alone, so every run tries the same
#   inputs and a result is reproducible (at most 40 s per target, 1 to 3 s
#   for the readers of outside files; at most 300 s each on a slow or busy
#   machine).
#   With seconds: a fresh random seed, that long per target, and the corpus
#   the earlier runs grew in build/fuzz/corpus (to hunt for new faults).
#
# With FENWOLD_FUZZ_BUILD naming a build folder made with clang and FENWOLD_FUZZ=ON beside the tests (the
# test build of scripts/test.sh), the targets of that build run (its libraries carry the edge counters
# alone); otherwise the targets have a build of their own in build/fuzz, every file traced in full.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing" >&2
  exit 1
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
if [ -n "${FENWOLD_FUZZ_BUILD:-}" ]; then
  build=$FENWOLD_FUZZ_BUILD
  grep -q '^FENWOLD_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
    { echo "fuzz.sh: $build is not a build with FENWOLD_FUZZ=ON" >&2; exit 1; }
else
  build="$top/build/fuzz"
  # Optimised, with line tables (all a sanitizer's report needs) rather than full debugging information.
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DFENWOLD_SANITIZE=ON -DFENWOLD_FUZZ=ON -DFENWOLD_TESTS=OFF -DFENWOLD_BENCHMARKS=OFF >/dev/null
fi
targets=$(cd "$top/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build "$build" --target fuzz_seed_writer $targets
if [ -n "$seconds" ]; then
  corpus="$build/corpus"
else
  corpus="$build/ci_corpus"
  rm -rf "$corpus"
fi
for t in $targets; do mkdir -p "$corpus/${t#fuzz_}"; done
"$build/tests/fuzz/fuzz_seed_writer" "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Inputs per target in the reproducible run (seconds on one core of a busy machine: the world about 36, the
# skin, teams and players 10 to 18, the others 1 to 7).
runs_of() {
  case "$1" in
    fuzz_players) echo 60000 ;;
    fuzz_teams) echo 25000 ;;
    fuzz_coaches | fuzz_managers) echo 20000 ;;
    fuzz_parks | fuzz_messages) echo 30000 ;;
    fuzz_skin) echo 20000 ;;
    fuzz_world) echo 3000 ;;
    fuzz_previous_format) echo 8000 ;;
    # The files from outside, 1 to 3 s each (those whose runs load files into a world take fewer inputs).
    fuzz_historical_database) echo 5000 ;;
    fuzz_face_file) echo 2000 ;;
    fuzz_league_archive) echo 1500 ;;
    fuzz_strategy_file | fuzz_replay | fuzz_photo) echo 1000 ;;
    fuzz_team_file) echo 200 ;;
    fuzz_roster_file) echo 150 ;;
    fuzz_stats_text) echo 100 ;;
    fuzz_roster_editor) echo 40 ;;
    *) echo 8000 ;;
  esac
}
# One target's run; its report goes to standard output, a fault's log tail to standard error.
run_target() {
  local t=$1 limits
  if [ -n "$seconds" ]; then
    limits=(-max_total_time="$seconds")
    echo "fuzzing ${t#fuzz_} for ${seconds} s"
  else
    limits=(-seed=1 -runs="$(runs_of "$t")" -max_total_time=300)
    echo "fuzzing ${t#fuzz_}: $(runs_of "$t") inputs from seed 1"
  fi
  (cd "$build" && "$build/tests/fuzz/$t" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus/${t#fuzz_}" 2>"$build/$t.log") || {
    tail -n 60 "$build/$t.log" >&2
    echo "fuzz.sh: $t found a fault (log: $build/$t.log)" >&2
    return 1
  }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$t.log" || true
  if [ -z "$seconds" ]; then
    # A run cut off by the time cap tried fewer inputs than the next one may:
    # the fixed mode is repeatable only when every input was run.
    local ran
    ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    if [ "${ran:-0}" -lt "$(runs_of "$t")" ]; then
      echo "fuzz.sh: $t ran ${ran:-0} of $(runs_of "$t") inputs inside 300 s; lower its count" >&2
      return 1
    fi
  fi
}
# The targets run side by side, one per core (at most four, each may grow to its memory limit); each run
# is a process of its own, so running them together changes no input any of them tries.
parallel=$(nproc)
if [ "$parallel" -gt 4 ]; then parallel=4; fi
failed=0
running=0
# The world's run is by far the longest: it starts first, the others share the other cores beside it.
ordered="$(printf '%s\n' $targets | grep -x fuzz_world || true) $(printf '%s\n' $targets | grep -vx fuzz_world)"
for t in $ordered; do
  run_target "$t" >"$build/$t.report" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
for t in $targets; do cat "$build/$t.report"; done
exit "$failed"

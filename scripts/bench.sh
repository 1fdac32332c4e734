#!/usr/bin/env bash
# Builds the Release build of the benchmarks and runs them.
#
# Usage: scripts/bench.sh [season_bench arguments]
#   With arguments: runs the season benchmark with them (one JSON line per
#   season, e.g. scripts/bench.sh --seasons 1, or --games-only 20000).
#   Without: runs every benchmark, the season benchmark with its defaults.
# The build is optimised with profile feedback (scripts/profile_build.sh: a training run of an
# instrumented build first); FENWOLD_PROFILE_FEEDBACK=off builds and measures the plain Release build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/bench"
if [[ ${FENWOLD_PROFILE_FEEDBACK:-use} == off ]]; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENWOLD_TESTS=OFF \
    -DFENWOLD_BENCHMARKS=ON -DFENWOLD_PROFILE_FEEDBACK= >/dev/null
  cmake --build "$build" >&2
else
  "$top/scripts/profile_build.sh" "$build" -DFENWOLD_TESTS=OFF -DFENWOLD_BENCHMARKS=ON
fi
if (($#)); then
  exec "$build/benchmarks/season_bench" "$@"
fi
for bench in "$build"/benchmarks/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
echo "== season_bench"
"$build/benchmarks/season_bench"

#!/usr/bin/env bash
# Builds the fuzz targets of the record readers with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a bounded
# time. Any crash, hang or sanitizer report fails the run.
# Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-${FENWOLD_FUZZ_SECONDS:-20}}"
build="$top/build/fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing" >&2
  exit 1
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFENWOLD_SANITIZE=ON -DFENWOLD_FUZZ=ON -DFENWOLD_TESTS=OFF -DFENWOLD_BENCHMARKS=OFF >/dev/null
targets=$(cd "$top/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build "$build" --target fuzz_seed_writer $targets
corpus="$build/corpus"
for t in $targets; do mkdir -p "$corpus/${t#fuzz_}"; done
"$build/tests/fuzz/fuzz_seed_writer" "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for t in $targets; do
  echo "fuzzing ${t#fuzz_} for ${seconds} s"
  (cd "$build" && "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus/${t#fuzz_}" 2>"$build/$t.log") || {
    tail -n 60 "$build/$t.log" >&2
    echo "fuzz.sh: $t found a fault (log: $build/$t.log)" >&2
    exit 1
  }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$t.log" || true
done

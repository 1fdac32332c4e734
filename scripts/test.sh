#!/usr/bin/env bash
# Installs the build dependencies, builds the test build (AddressSanitizer
# and UndefinedBehaviorSanitizer, warnings as errors) and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# Each phase's time, printed as it ends and once more at the end (where a slow machine spends its run).
phases=""
phase_start=$SECONDS
phase_done() {
  local line
  line=$(printf '%-34s %5d s' "$1" $((SECONDS - phase_start)))
  echo "test.sh: $line"
  phases+="$line"$'\n'
  phase_start=$SECONDS
}
"$top/scripts/install_deps.sh" test
phase_done "dependencies"
# The test run writes nothing into the source tree outside the build folders: what git sees in data/ (ignored
# files included) is the same after the run as before it.
data_status() { git -C "$top" status --porcelain --ignored -- data 2>/dev/null || true; }
data_before=$(data_status)
# Includes against the layer order fail before anything is built.
python3 "$top/scripts/check_layers.py" "$top"
build="$top/build/test"
# Lets ccache share its results between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
# Line tables are all a sanitizer's report needs; full debugging information would cost about a fifth of
# the compile time and more of the link time. Built with clang, which compiles it in three quarters of GCC's
# time, and with the fuzz targets, which then link the libraries the tests use rather than a second build of
# them (the optimised build of scripts/check_install.sh is GCC's, its warnings checked).
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DFENWOLD_SANITIZE=ON -DFENWOLD_WERROR=ON -DFENWOLD_BENCHMARKS=ON -DFENWOLD_FUZZ=ON >/dev/null
cmake --build "$build"
phase_done "test build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The longest tests start first: ctest orders them by its cost data, written here from the committed costs
# (scripts/update_test_costs.sh) before every run, so that a fresh build orders them as a used one and the
# browser roads, which the data leaves out, keep their own higher COST (tests/CMakeLists.txt).
costs="$build/Testing/Temporary/CTestCostData.txt"
mkdir -p "$(dirname "$costs")"
{ awk '!/^#/ && NF == 2 {print $2, 1, $1}' "$top/tests/test_costs.txt"; echo "---"; } >"$costs"
# One test more than the cores: a browser road spends much of its time waiting on the program and the browser,
# which left a two-core machine about a sixth idle while the roads ran.
ctest --test-dir "$build" --output-on-failure -j "$(($(nproc) + 1))"
phase_done "tests"
# The record readers against mutated input, for a bounded time: the fuzz targets of the test build.
FENWOLD_FUZZ_BUILD="$build" "$top/scripts/fuzz.sh" ${FENWOLD_FUZZ_SECONDS:+"$FENWOLD_FUZZ_SECONDS"}
phase_done "fuzz build and runs"
# The optimised build warning-free, installed, started, validated and packaged.
"$top/scripts/check_install.sh"
phase_done "optimised build and installation"
data_after=$(data_status)
if [ "$data_before" != "$data_after" ]; then
  echo "The test run wrote into data/:" >&2
  diff <(echo "$data_before") <(echo "$data_after") >&2 || true
  exit 1
fi
printf "test.sh: where the run spent its time\n%s" "$phases"

#!/usr/bin/env bash
# Installs the build dependencies, builds the test build (AddressSanitizer
# and UndefinedBehaviorSanitizer, warnings as errors) and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install_deps.sh"
# Includes against the layer order fail before anything is built.
python3 "$top/scripts/check_layers.py" "$top"
build="$top/build/test"
# Lets ccache share its results between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"
# Line tables are all a sanitizer's report needs; full debugging information would cost about a fifth of
# the compile time and more of the link time.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DFENWOLD_SANITIZE=ON -DFENWOLD_WERROR=ON -DFENWOLD_BENCHMARKS=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
# The record readers against mutated input, for a bounded time.
"$top/scripts/fuzz.sh" ${FENWOLD_FUZZ_SECONDS:+"$FENWOLD_FUZZ_SECONDS"}

#!/usr/bin/env bash
# Builds the program as scripts/run.sh does: the RelWithDebInfo build of the tree SOURCE in the folder BUILD
# (anywhere, inside the tree or not), target "fenwold" with all that the program needs beside it and all that
# its installation takes. scripts/check_install.sh builds a fresh clone with it, so CI sees what a user sees.
#
# Usage: scripts/build_release.sh SOURCE BUILD [cmake --build options]
set -euo pipefail
source=${1:?usage: scripts/build_release.sh SOURCE BUILD}
build=${2:?usage: scripts/build_release.sh SOURCE BUILD}
shift 2
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFENWOLD_TESTS=OFF -DFENWOLD_BENCHMARKS=OFF >/dev/null
# The program with what the build puts beside it: its fonts, its default data and the preset game.
cmake --build "$build" --target fenwold "$@"

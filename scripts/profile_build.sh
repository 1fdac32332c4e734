#!/usr/bin/env bash
# Makes a Release build optimised with profile feedback, in two steps: an instrumented build in
# BUILD-training plays a training run (a short seeded season of a small world through the day driver, then
# a run of games through the game engine alone), and BUILD is built with the profile that run wrote. The
# training runs again only when the instrumented program changed; BUILD is then built afresh.
#
# Usage: scripts/profile_build.sh BUILD [cmake arguments] [-- targets]
#   e.g. scripts/profile_build.sh build/bench -DFENWOLD_TESTS=OFF -- season_bench
# BUILD lies inside the source tree (the programs find the shipped data from their own folder upwards).
# The compiler cache is left out of both steps: a cached object would not carry this tree's profile.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if (($# < 1)); then
  echo "usage: scripts/profile_build.sh BUILD [cmake arguments] [-- targets]" >&2
  exit 2
fi
build=$1
shift
cmake_args=()
targets=()
while (($#)); do
  if [[ $1 == -- ]]; then
    shift
    targets=("$@")
    break
  fi
  cmake_args+=("$1")
  shift
done
mkdir -p "$build"
build=$(cd "$build" && pwd)
training="$build-training"
profile="$training/profile"
export CCACHE_DISABLE=1

cmake -S "$top" -B "$training" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFENWOLD_TESTS=OFF \
  -DFENWOLD_BENCHMARKS=ON -DFENWOLD_PROFILE_FEEDBACK=generate -DFENWOLD_PROFILE_DIR="$profile" >/dev/null
cmake --build "$training" --target season_bench >&2
trained=$(sha1sum < "$training/benchmarks/season_bench")
fresh=0
if [[ ! -f $profile/trained_with || $(<"$profile/trained_with") != "$trained" ]]; then
  rm -rf "$profile"
  echo "profile_build: training run" >&2
  "$training/benchmarks/season_bench" --seed 2 --seasons 1 --teams 8 >/dev/null
  "$training/benchmarks/season_bench" --seed 3 --games-only 2000 >/dev/null
  echo "$trained" > "$profile/trained_with"
  fresh=1
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${cmake_args[@]}" \
  -DFENWOLD_PROFILE_FEEDBACK=use -DFENWOLD_PROFILE_DIR="$profile" >/dev/null
if ((fresh)); then
  cmake --build "$build" --target clean >&2
fi
cmake --build "$build" ${targets[@]+--target "${targets[@]}"} >&2

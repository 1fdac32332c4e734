#!/usr/bin/env bash
# Writes the program's main screens as PNG pictures into the folder DIR, without a display: a seeded world is
# made in a scratch home and the screens are opened one after another, as a user reaches them (the start
# screen, the quick-start dialog, the new game page with the historical league wizard's advanced form and
# season options, the manager home with its timeline and with its leaders, each tab of the team page with its
# roster, the standings, the league statistics (with its streaks and team pitching), the wild card standings, the
# league reports, the manager's notes, the player and staff shortlists, a park's ball locations, a player page,
# a nation page with its scouts' menu, the game setup page with its tabs, a box score, the trade market's shop and finder, contract pages (an extension, a free agent's offer and scouting reports), the arbitration
# page, a draft's rules and room, Add-Ons Central, the template name box, the simulation page while it plays and the
# live game screen during a game).
#
# Usage: scripts/screenshots.sh DIR [DAYS [SEED]]
#   DAYS  days the world plays before the pictures (default 100: its season under way); SEED its seed.
# The program is taken from $BUILD (default build/test), built there when missing; BUILD=build/release
# (a build made with -DFENWOLD_TESTS=ON) is faster.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: scripts/screenshots.sh DIR [DAYS [SEED]]}
days=${2:-100}
seed=${3:-2010}
build=${BUILD:-$here/build/test}
tool="$build/make_screenshots"
if [ ! -x "$tool" ]; then
  [ -f "$build/build.ninja" ] || { echo "screenshots.sh: no build in $build (configure it first, see README)" >&2; exit 1; }
  cmake --build "$build" --target make_screenshots -j 3
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_screenshots_XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"
# No display: the program draws into its headless screen.
# The historical wizard's road imports a season of the tests' small historical record.
env -u DISPLAY -u WAYLAND_DISPLAY FENWOLD_HOME="$scratch/home" FENWOLD_HISTORICAL_RECORD="$here/tests/data/historical/databank" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  "$tool" "$out" "$days" "$seed"
echo "screenshots.sh: the pictures are in $out"

#!/usr/bin/env bash
# Builds the Release build of the benchmarks and runs them.
#
# Usage: scripts/bench.sh [season_bench arguments]
#        scripts/bench.sh check [--seeds FIRST-LAST] [--seasons K] [--jobs N] [--out DIR] [--world W]
#                               [--runs-target R] [season_bench arguments]
#        scripts/bench.sh eras [era_check.py arguments]
#   With arguments: runs the season benchmark with them (one JSON line per
#   season, e.g. scripts/bench.sh --seasons 1, or --games-only 20000).
#   check: the season check. Runs the season benchmark once for each seed (default 1-6, 10 seasons each),
#   at most N at a time (default 4), on the fictional world a new game makes and on the preset game
#   ("New 2010 Major League Game", season_bench --preset), or on one of them (--world fictional or preset;
#   default both), keeps each run's lines in DIR/WORLD/seed<S>.jsonl (default build/season_check) and sums
#   each world's up beside the real seasons 1995-2014 (tools/season_faults.py; give it --runs-target with
#   the runs per team game of a --league-totals year).
#   eras: the era check (tools/era_check.py): one seeded season for each real season's league totals,
#   1950-2019 by default (--years), at most --jobs at a time, its runs per game and home runs per at bat
#   beside the real league's, the worst seasons named; --seeds FIRST-LAST plays them with every seed of the
#   span and gives each season's miss over the seeds too.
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

if [[ ${1:-} == eras ]]; then
  shift
  exec python3 "$top/tools/era_check.py" --bench "$build/benchmarks/season_bench" "$@"
fi

if [[ ${1:-} == check ]]; then
  shift
  first=1 last=6 seasons=10 jobs=4 out="$top/build/season_check" worlds=(fictional preset)
  check_args=() bench_args=()
  while (($#)); do
    case $1 in
      --seeds)
        [[ ${2:-} =~ ^([0-9]+)-([0-9]+)$ ]] || { echo "bench.sh check: --seeds needs FIRST-LAST" >&2; exit 2; }
        first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}
        shift 2 ;;
      --seasons) seasons=$2; shift 2 ;;
      --jobs) jobs=$2; shift 2 ;;
      --out) out=$2; shift 2 ;;
      --world)
        case ${2:-} in
          fictional | preset) worlds=("$2") ;;
          both) worlds=(fictional preset) ;;
          *) echo "bench.sh check: --world needs fictional, preset or both" >&2; exit 2 ;;
        esac
        shift 2 ;;
      --runs-target) check_args+=("$1" "$2"); shift 2 ;;
      *) bench_args+=("$1"); shift ;;
    esac
  done
  status=0
  for world in "${worlds[@]}"; do
    world_args=()
    [[ $world == preset ]] && world_args=(--preset)
    mkdir -p "$out/$world"
    files=()
    running=0
    # A run that fails stops the check (wait reports its status).
    for ((seed = first; seed <= last; ++seed)); do
      files+=("$out/$world/seed$seed.jsonl")
      "$build/benchmarks/season_bench" --seed "$seed" --seasons "$seasons" ${world_args[@]+"${world_args[@]}"} \
        ${bench_args[@]+"${bench_args[@]}"} >"$out/$world/seed$seed.jsonl" &
      if ((++running >= jobs)); then
        wait -n
        running=$((running - 1))
      fi
    done
    while ((running > 0)); do
      wait -n
      running=$((running - 1))
    done
    echo "== the $world world"
    python3 "$top/tools/season_faults.py" ${check_args[@]+"${check_args[@]}"} "${files[@]}" || status=$?
  done
  exit "$status"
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

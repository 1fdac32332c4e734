#!/usr/bin/env bash
# Writes tests/test_costs.txt from the last whole test run of a build (its CTestCostData.txt): the seconds of
# each test of two seconds or more, longest first. The browser roads are left out: their COST (tests/CMakeLists.txt)
# starts them before everything else, since they run one after another.
# Usage: scripts/update_test_costs.sh [build folder, default build/test]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/test}
data="$build/Testing/Temporary/CTestCostData.txt"
[ -s "$data" ] || { echo "update_test_costs: $data is missing: run the whole ctest first" >&2; exit 1; }
{
  echo "# Seconds each long test took in a whole run of scripts/test.sh, the browser roads left out:"
  echo "# scripts/test.sh hands them to ctest as its cost data, so that the longest tests start first on a fresh"
  echo "# build. Written by scripts/update_test_costs.sh from a build's last run."
  sed '/^---$/,$d' "$data" | awk '$1 !~ /^e2e_/ && $3 >= 2 {printf "%.1f %s\n", $3, $1}' | sort -rn -k1,1 -s
} >"$top/tests/test_costs.txt"
echo "update_test_costs: $(grep -vc '^#' "$top/tests/test_costs.txt") tests written to tests/test_costs.txt"

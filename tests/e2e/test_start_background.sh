#!/usr/bin/env bash
# The harness's own start of a program in the background: when start_background returns, the output file
# holds nothing of an earlier start in it, however late the machine runs the background shell. A road that
# starts the program twice on the same log reads the second start's address, never the first's.
set -u
. "$(dirname "$0")/e2e_common.sh"
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_e2e_XXXXXX")
STARTED_PIDS=()
trap 'for pid in "${STARTED_PIDS[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf "$SCRATCH"' EXIT
log="$SCRATCH/fenwold.log"
stale=0
for run in $(seq 1 200); do
  echo "Fenwold Baseball: open http://127.0.0.1:1/index.html in a browser" >"$log"
  start_background "$log" sh -c 'sleep 0.05; echo "Fenwold Baseball: open http://127.0.0.1:2/index.html in a browser"'
  grep -q 'http://127.0.0.1:1/' "$log" && stale=$((stale + 1))
  wait "$LAST_PID"
  grep -q 'http://127.0.0.1:2/' "$log" || { echo "FAILED: start $run wrote nothing into its log" >&2; exit 1; }
done
[ "$stale" = 0 ] || { echo "FAILED: $stale of 200 starts left the earlier start's address in the log" >&2; exit 1; }
echo "start_background: 200 starts, none left an earlier start's line in its log"

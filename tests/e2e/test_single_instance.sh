#!/usr/bin/env bash
# End-to-end test of the single-instance lock (a second fenwold ends with its message while the first
# runs on) and of the trace log the first one keeps.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_tool flock
setup_run "$@"

start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" tracemode web_server_port=0
FIRST=$LAST_PID
lock="$FENWOLD_HOME/config/fenwold/instance.lock"
held() { [ -e "$lock" ] && ! flock -n "$lock" true; }
wait_until 300 held || fail "the first copy never took the lock: $(cat "$SCRATCH/fenwold.log")"

timeout 60 "${NO_DISPLAY[@]}" "$FENWOLD" >"$SCRATCH/second.log" 2>&1
code=$?
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "the second copy ended with $code"
grep -q 'Fenwold Baseball is already running\.\.\.' "$SCRATCH/second.log" ||
  fail "the second copy did not say so: $(cat "$SCRATCH/second.log")"
kill -0 "$FIRST" 2>/dev/null || fail "the first copy ended"

# With "tracemode" the run keeps its trace log in the "debug" folder of the user data (where the
# preference files go once the start-up found that folder), one "yyyy/mm/dd hh:mm:ss name: text" line
# per entry.
trace="$FENWOLD_HOME/data/fenwold/debug/fenwold_trace.txt"
grep -Eq '^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} application_entry: Fenwold Baseball 11 started' "$trace" ||
  fail "no start-up line in the trace log: $(cat "$trace" 2>&1)"

stop_process "$FIRST"
wait_until 100 flock -n "$lock" true || fail "the lock stayed after the first copy ended"
echo "single instance: the second copy ended with $code and its message"

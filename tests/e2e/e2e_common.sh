# Shared steps of the end-to-end tests: skipping, a scratch home, starting and stopping the program.
# Sourced by the test scripts; $1 of the script is the fenwold program.

SKIP=77

skip() {
  echo "SKIPPED: $*"
  exit "$SKIP"
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

need_tool() {
  command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed"
}

# The program, a scratch folder and FENWOLD_HOME inside it; everything the
# script started is stopped when it ends.
setup_run() {
  FENWOLD="${1:?usage: $0 <fenwold program>}"
  [ -x "$FENWOLD" ] || fail "no program at $FENWOLD"
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_e2e_XXXXXX")
  export FENWOLD_HOME="$SCRATCH/home"
  mkdir -p "$FENWOLD_HOME"
  STARTED_PIDS=()
  trap cleanup EXIT
}

cleanup() {
  local pid
  for pid in "${STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$SCRATCH"
}

# Starts a program in the background (its output into the given file) and
# remembers it for the cleanup; its process id is in LAST_PID. The program
# replaces the shell that starts it, so the id is the program's own.
start_background() {
  local output="$1"
  shift
  (exec "$@") >"$output" 2>&1 &
  LAST_PID=$!
  STARTED_PIDS+=("$LAST_PID")
}

# Stops a process this script started.
stop_process() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Waits (at most $2 tenths of a second) until the command in the remaining
# arguments succeeds; false when it never does.
wait_until() {
  local tenths="$1"
  shift
  local i
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Put before a command: it runs without a display (the headless window).
NO_DISPLAY=(env -u DISPLAY -u WAYLAND_DISPLAY)

# curl for the web front-end. It serves one connection at a time and closes
# a connection that arrives while the previous one is still open, so a
# request that finds the door shut is tried again.
CURL=(curl -sS -m 10 --retry 5 --retry-delay 1 --retry-all-errors)

# Waits until the program started with "web_server_port=0" prints the address of its web front-end (in
# the log of start_background) and that address answers; WEB is then "http://127.0.0.1:<port>".
wait_for_web_front_end() {
  local pid="$1"
  local log="$SCRATCH/fenwold.log"
  wait_until 300 bash -c "grep -q 'open http://127.0.0.1:[0-9]*/index.html' '$log' || ! kill -0 $pid 2>/dev/null" ||
    fail "the web front-end never printed its address"
  kill -0 "$pid" 2>/dev/null || fail "fenwold ended: $(cat "$log")"
  WEB=$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -1)
  wait_until 300 bash -c "curl -s -o /dev/null -m 2 $WEB/index.html || ! kill -0 $pid 2>/dev/null" ||
    fail "the web front-end never answered"
  kill -0 "$pid" 2>/dev/null || fail "fenwold ended: $(cat "$log")"
}

# Shared steps of the end-to-end tests: skipping, a scratch home, starting and stopping the program.
# Sourced by the test scripts; $1 of the script is the fenwold program.

SKIP=77

skip() {
  echo "SKIPPED: $*"
  exit "$SKIP"
}

# On a failure the program's last log lines are printed, and its log and its last screen (as the browser
# showed it, else as the program serves it) are kept beside the test's output, in e2e_failures/<test> of the
# build folder.
fail() {
  echo "FAILED: $*" >&2
  if [ -n "${FENWOLD:-}" ] && [ -z "${FAILING:-}" ]; then
    FAILING=1
    local kept
    kept="$(dirname "$FENWOLD")/e2e_failures/$(basename "$0" .sh)"
    rm -rf "$kept" && mkdir -p "$kept"
    if [ -n "${SCRATCH:-}" ] && [ -f "$SCRATCH/fenwold.log" ]; then
      cp "$SCRATCH/fenwold.log" "$kept/"
      echo "--- the program's last lines ($kept/fenwold.log):" >&2
      tail -40 "$SCRATCH/fenwold.log" >&2
    fi
    # What each click and probe saw, for the step that went wrong, and the program's own logs of its home.
    [ -n "${SCRATCH:-}" ] && cp "$SCRATCH"/click*.log "$SCRATCH"/probe*.log "$kept/" 2>/dev/null
    [ -n "${FENWOLD_HOME:-}" ] && [ -d "$FENWOLD_HOME/data/fenwold/debug" ] &&
      cp -r "$FENWOLD_HOME/data/fenwold/debug" "$kept/home_debug" 2>/dev/null
    # A program still running that did not answer: where each of its threads stands.
    if [ -n "${FENWOLD_PID:-}" ] && kill -0 "$FENWOLD_PID" 2>/dev/null && command -v gdb >/dev/null 2>&1; then
      timeout 120 gdb -batch -p "$FENWOLD_PID" -ex "thread apply all bt" >"$kept/backtrace.txt" 2>&1 &&
        echo "--- where the running program stood: $kept/backtrace.txt" >&2
    fi
    if [ -n "${devtools_port:-}" ] && timeout "$(scaled 30)" python3 "$E2E_DIR/cdp_screen.py" "$devtools_port" \
      "$(scaled 20)" "$kept/last_screen.png" >/dev/null 2>&1; then
      echo "--- the last screen the browser showed: $kept/last_screen.png" >&2
    elif [ -n "${WEB:-}" ] && curl -sS -o "$kept/last_screen.jpg" -m "$(scaled 10)" "$WEB/screen.jpg" 2>/dev/null; then
      echo "--- the program's screen: $kept/last_screen.jpg" >&2
    fi
  fi
  exit 1
}

# How much slower this machine runs now than an idle one: its load average over the cores this test may use,
# at least 1 and at most 6. Every wait below is that many times its idle length: a deadline that is only
# reached when something is wrong.
LOAD_FACTOR=$(awk -v cores="$(nproc)" '{ f = $1 / cores; f = f < 1 ? 1 : f > 6 ? 6 : f; printf "%d\n", f + 0.999 }' \
  /proc/loadavg 2>/dev/null || echo 1)
# The number scaled by the load factor.
scaled() {
  echo $(($1 * LOAD_FACTOR))
}

need_tool() {
  command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed"
}

# The program, a scratch folder and FENWOLD_HOME inside it; everything the
# script started is stopped when it ends.
#
# The program's data folder is a read-only copy of the source tree's data/ (PROGRAM_DATA, handed to the program
# by start_program): a run only reads it. Its listing (names, sizes, times) is taken now and compared when the
# script ends; a file the run wrote, changed or removed there fails the test (root writes whatever the modes).
setup_run() {
  FENWOLD="${1:?usage: $0 <fenwold program>}"
  [ -x "$FENWOLD" ] || fail "no program at $FENWOLD"
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_e2e_XXXXXX")
  export FENWOLD_HOME="$SCRATCH/home"
  mkdir -p "$FENWOLD_HOME"
  STARTED_PIDS=()
  trap cleanup EXIT
  PROGRAM_DATA="$SCRATCH/program_data"
  cp -a "$E2E_DIR/../../data" "$PROGRAM_DATA" || fail "the program's data folder was not copied"
  chmod -R a-w "$PROGRAM_DATA"
  program_data_listing >"$SCRATCH/program_data.listing"
}

program_data_listing() {
  (cd "$PROGRAM_DATA" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort)
}

cleanup() {
  local status=$? pid
  for pid in "${STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  if [ -n "${PROGRAM_DATA:-}" ] && [ -d "$PROGRAM_DATA" ] && [ "$status" != "$SKIP" ]; then
    if ! program_data_listing | diff "$SCRATCH/program_data.listing" - >"$SCRATCH/program_data.diff"; then
      echo "FAILED: the run wrote into the program's data folder:" >&2
      head -20 "$SCRATCH/program_data.diff" >&2
      status=1
    fi
    chmod -R u+w "$PROGRAM_DATA"
  fi
  [ -n "${KEEP_SCRATCH:-}" ] || rm -rf "$SCRATCH"
  exit "$status"
}

# Starts a program in the background (its output into the given file) and
# remembers it for the cleanup; its process id is in LAST_PID. The program
# replaces the shell that starts it, so the id is the program's own.
# The file is emptied here, before the background shell runs: a loaded
# machine may run that shell only after the caller has read the file, and
# the caller would read what an earlier start wrote there (its address).
start_background() {
  local output="$1"
  shift
  : >"$output"
  (exec "$@") >>"$output" 2>&1 &
  LAST_PID=$!
  STARTED_PIDS+=("$LAST_PID")
}

# Stops a process this script started.
stop_process() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Waits (at most $1 tenths of a second, scaled by the load, however long the command takes) until the command
# in the remaining arguments succeeds; false when it never does.
wait_until() {
  local deadline=$((SECONDS + ($(scaled "$1") + 9) / 10))
  shift
  while :; do
    "$@" && return 0
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Put before a command: it runs without a display (the headless window).
NO_DISPLAY=(env -u DISPLAY -u WAYLAND_DISPLAY)

# curl for the web front-end. It serves one connection at a time and closes
# a connection that arrives while the previous one is still open, so a
# request that finds the door shut is tried again.
CURL=(curl -sS -m "$(scaled 10)" --retry 5 --retry-delay 1 --retry-all-errors)

# Waits until the program started with "web_server_port=0" is ready: it printed the address of its web
# front-end (in the log of start_background) and that address answers with a first screen (a first start
# builds the skin's cache and installs the user's data first); WEB is then "http://127.0.0.1:<port>".
wait_for_web_front_end() {
  local pid="$1"
  local log="$SCRATCH/fenwold.log"
  wait_until 600 bash -c "grep -q 'open http://127.0.0.1:[0-9]*/index.html' '$log' || ! kill -0 $pid 2>/dev/null" ||
    fail "the web front-end never printed its address"
  kill -0 "$pid" 2>/dev/null || fail "fenwold ended: $(tail -60 "$log")"
  WEB=$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -1)
  wait_until 600 bash -c "curl -sf -o /dev/null -m $(scaled 5) $WEB/screen.jpg || ! kill -0 $pid 2>/dev/null" ||
    fail "the web front-end never answered with its screen"
  kill -0 "$pid" 2>/dev/null || fail "fenwold ended: $(tail -60 "$log")"
}

# --- Roads through the program's screens in a headless Chromium (the default skin's 1024 x 768 screen). ---

CHROMIUM=/usr/bin/chromium
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Skips unless Chromium, python3 and curl are there.
need_browser() {
  [ -x "$CHROMIUM" ] || skip "$CHROMIUM is not installed"
  need_tool python3
  need_tool curl
}

# Starts the program on the scratch home with its web front-end (each start's output replaces the last in
# fenwold.log); its process id in FENWOLD_PID, the front-end's address in WEB.
start_program() {
  start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 \
    "path_app_data=$PROGRAM_DATA"
  FENWOLD_PID=$LAST_PID
  wait_for_web_front_end "$FENWOLD_PID"
}

# A headless Chromium on the front-end's page ($1 tells its profile apart); its DevTools port in devtools_port.
start_browser() {
  local profile="$SCRATCH/chromium$1"
  mkdir -p "$profile"
  start_background "$SCRATCH/chromium$1.log" "${NO_DISPLAY[@]}" "$CHROMIUM" --headless --no-sandbox --disable-gpu \
    --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --remote-debugging-port=0 --window-size=1280,1024 \
    $WEB/index.html
  CHROMIUM_PID=$LAST_PID
  wait_until 600 test -s "$profile/DevToolsActivePort" || fail "Chromium never opened DevTools: $(tail -5 "$SCRATCH/chromium$1.log")"
  devtools_port=$(head -1 "$profile/DevToolsActivePort")
}

# Clicks the points ("x,y") one after the other, each once the browser shows the screen picture.
click_step=0
click_points() {
  local point
  for point in "$@"; do
    click_step=$((click_step + 1))
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before click $click_step: $(tail -20 "$SCRATCH/fenwold.log")"
    timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_click.py" "$devtools_port" "${point%,*}" "${point#*,}" "$(scaled 80)" \
      >"$SCRATCH/click$click_step.log" 2>&1 || fail "click $click_step could not be made: $(cat "$SCRATCH/click$click_step.log")"
    grep -q 'picture 1024x768' "$SCRATCH/click$click_step.log" || fail "the browser showed $(cat "$SCRATCH/click$click_step.log")"
  done
}

# Waits (at most 80 seconds) until the screen picture has each colour at its point ("x,y=R,G,B", a channel
# within 40); fails naming what $1 should have shown. The colours seen are in $SCRATCH/probe.log.
probe_points() {
  local what="$1"
  shift
  kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before $what: $(tail -20 "$SCRATCH/fenwold.log")"
  if ! timeout "$(scaled 90)" python3 "$E2E_DIR/cdp_probe.py" "$devtools_port" "$(scaled 80)" "$@" >"$SCRATCH/probe.log" 2>&1; then
    # A program that ended meanwhile leaves its last lines (a sanitizer's report among them) in its log; fail
    # keeps the screen as it was.
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended while $what should have shown: $(tail -60 "$SCRATCH/fenwold.log")"
    fail "$what did not show: $(cat "$SCRATCH/probe.log")"
  fi
}

# Clicks "Save Game" (the points of the menu and its item, $1 and $2) and waits until the save of the world whose
# world.dat is $3 has ended. The save writes world.dat about halfway and the saved-games list beside the world's
# folder last of all, just before its progress box closes; a click made while the box is up is the box's.
save_game_from_menu() {
  local world_dat="$3" list_dat stamp list_stamp
  list_dat="$(dirname "$(dirname "$world_dat")")/saved_games.dat"
  stamp=$(stat -c %y "$world_dat" 2>/dev/null || echo none)
  list_stamp=$(stat -c %y "$list_dat" 2>/dev/null || echo none)
  click_points "$1" "$2"
  wait_until 300 bash -c "[ -f '$world_dat' ] && [ \"\$(stat -c %y '$world_dat' 2>/dev/null)\" != '$stamp' ]" ||
    fail "Save Game did not write world.dat"
  wait_until 300 bash -c "[ -f '$list_dat' ] && [ \"\$(stat -c %y '$list_dat' 2>/dev/null)\" != '$list_stamp' ]" ||
    fail "Save Game did not write the saved-games list"
}

# Keeps the screen picture the program shows now as $SCRATCH/$1 (a PNG) (to find points while writing a road: run it
# with KEEP_SCRATCH=1 and look at the picture).
save_screen() {
  timeout "$(scaled 60)" python3 "$E2E_DIR/cdp_screen.py" "$devtools_port" "$(scaled 50)" "$SCRATCH/$1" >"$SCRATCH/screen.log" 2>&1 ||
    fail "no screen picture: $(cat "$SCRATCH/screen.log")"
}

# near R,G,B R,G,B: every channel within 24 (the picture is a JPEG).
near() {
  local IFS=,
  local a=($1) b=($2) i
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le 24 ] || return 1
  done
}

# Reads the colours of the screen's points ("x,y" each) into PIXELS ("r,g,b" each, in the points' order); the
# tool's output is kept in $SCRATCH/$1. False when the screen gave fewer.
read_pixels() {
  local log="$SCRATCH/$1" point args=()
  shift
  for point in "$@"; do args+=("${point%,*}" "${point#*,}"); done
  PIXELS=()
  timeout "$(scaled 60)" python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" "$(scaled 50)" "${args[@]}" >"$log" 2>&1 ||
    return 1
  PIXELS=($(sed -n 's/^probe //p' "$log"))
  [ "${#PIXELS[@]}" = "$#" ]
}
# Whether each point shows its colour now ("x,y=r,g,b" each), read once (the log as read_pixels keeps it).
points_show() {
  local log=$1 pair points=() colours=() k
  shift
  for pair in "$@"; do points+=("${pair%%=*}"); colours+=("${pair#*=}"); done
  read_pixels "$log" "${points[@]}" || return 1
  for ((k = 0; k < ${#colours[@]}; k++)); do near "${PIXELS[k]}" "${colours[k]}" || return 1; done
}
# Whether "r,g,b" is a colour rather than a white, grey or black: its channels lie more than $2 apart.
is_colour() {
  local channels highest lowest
  IFS=, read -r -a channels <<<"$1"
  highest=$(printf '%s\n' "${channels[@]}" | sort -n | tail -1)
  lowest=$(printf '%s\n' "${channels[@]}" | sort -n | head -1)
  [ $((highest - lowest)) -gt "$2" ]
}

# Whether each picture (its middle "x,y" given) shows a drawn face rather than the grey default photo: a point of a
# short column through it is a colour (skin, cap, hair), where the photo is grey all over. Whose face it is
# follows the world's games, so no one colour is asked for.
faces_drawn() {
  local centre points=() x y
  for centre in "$@"; do
    x=${centre%,*}
    for y in $(seq $((${centre#*,} - 24)) 4 $((${centre#*,} + 8))); do points+=("$x,$y"); done
  done
  read_pixels faces.log "${points[@]}" || return 1
  local per=$((${#points[@]} / $#)) k picture found
  for ((picture = 0; picture < $#; picture++)); do
    found=0
    for ((k = picture * per; k < (picture + 1) * per; k++)); do
      is_colour "${PIXELS[k]}" 40 && found=1 && break
    done
    [ "$found" = 1 ] || return 1
  done
}
# Waits until faces_drawn holds for the pictures, else fails naming $1.
expect_faces() {
  local what=$1
  shift
  wait_until 800 faces_drawn "$@" || fail "$what showed no drawn face: $(cat "$SCRATCH/faces.log")"
}

# The game frame shows: a point of its upper bar and one of its lower bar have their colours (the calendar
# strip's day cells change colour with the day's events).
GAME_FRAME_UPPER_BAR=300,60
GAME_FRAME_LOWER_BAR=990,750
game_frame_shows() {
  points_show frame_probe.log "$GAME_FRAME_UPPER_BAR=152,178,215" "$GAME_FRAME_LOWER_BAR=45,82,137"
}
# Looks again every half second, for at most 90 seconds (scaled by the load).
wait_for_game_frame() {
  local deadline=$((SECONDS + $(scaled 90)))
  while ((SECONDS < deadline)); do
    kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before the game frame showed: $(tail -20 "$SCRATCH/fenwold.log")"
    game_frame_shows && return 0
    sleep 0.5
  done
  fail "the game frame never showed: $(cat "$SCRATCH/frame_probe.log")"
}

# An "Attention!" notice is up: its blue title bar and its body's paper.
ATTENTION_TITLE=400,284
ATTENTION_BODY=500,380
ATTENTION_BOX_OK=703,479
attention_box_shows() { points_show box_probe.log "$ATTENTION_TITLE=37,65,115" "$ATTENTION_BODY=244,241,232"; }
# Answers the "Attention!" notices up, each in its turn: the notices of a day are shown one after another, the
# next box once the last one is answered and its page is open.
answer_attention_boxes() {
  local shown
  sleep 1
  for shown in $(seq 1 20); do
    attention_box_shows || return 0
    click_points "$ATTENTION_BOX_OK"
    sleep 1
  done
}

# A question of the game to the manager is up (send a runner, ...): its red title bar and its body's paper.
QUESTION_TITLE=400,311
QUESTION_BODY=400,400
QUESTION_NO=699,452
# Its title bar is red, or blue in the skin's question box; the body's paper is the same.
question_box_shows() {
  points_show question_probe.log "$QUESTION_TITLE=253,0,2" "$QUESTION_BODY=244,241,232" && return 0
  [ "${#PIXELS[@]}" = 2 ] && near "${PIXELS[0]}" 35,67,115 && near "${PIXELS[1]}" 244,241,232
}
# Answers "No" to the game's questions while one is up (the plays of a seeded game ask them or not).
answer_questions() {
  local asked
  sleep 1
  for asked in 1 2 3 4 5 6 7 8; do
    question_box_shows || return 0
    click_points "$QUESTION_NO"
    sleep 1
  done
}

# Leaves the live game with its "LEAVE GAME" at $1 once "GAME" has been clicked. The rest of the game is played
# in one frame, which a loaded machine makes long: the button is clicked again until the upper bar is back. A
# player of the user's club hurt in the game is told of in an "Attention!" notice over his club's roster page:
# its OK closes it and the tool bar's home button goes back to the manager's home.
TOOL_BAR_HOME=296,95
leave_game() {
  local attempt
  for attempt in 1 2 3 4 5 6; do
    sleep 3
    answer_questions
    click_points "$1"
    sleep 2
    if attention_box_shows; then
      click_points "$ATTENTION_BOX_OK" "$TOOL_BAR_HOME"
      sleep 1
    fi
    game_frame_shows && break
  done
  wait_for_game_frame
}

# A first start greets the user with "Getting Started" over the start screen: waits for it and closes it with
# its "Continue" (the roads on a saved world start with the greeting turned off, see make_e2e_world.cpp).
GETTING_STARTED_TEXT=700,400
GETTING_STARTED_CONTINUE=719,625
close_getting_started() {
  probe_points "the Getting Started window" "$GETTING_STARTED_TEXT=255,255,255"
  click_points "$GETTING_STARTED_CONTINUE"
}

# Leaves a saved generated world in $FENWOLD_HOME as a user who has played it would (see make_e2e_world.cpp:
# 16 clubs, 40 games a club, the human manager "Ada Gray" running the first club), simulated for $1 days or,
# with "offseason", through its season and playoffs; the start screen's "Continue" offers it.
# A world is made once for every road that asks for it: the first keeps its home beside the program
# (e2e_worlds/<days>, with the home's path and what it was made by), the later ones copy it and have its
# saved-games list name their own home. A new make_e2e_world, program or default data makes it again. The online
# leagues are made by each road (the general manager's names its road's FTP port).
make_saved_world() {
  local tool here cache made_by saved_games
  here="$(dirname "$FENWOLD")"
  tool="$here/make_e2e_world"
  [ -x "$tool" ] || fail "no make_e2e_world beside the program"
  cache="$here/e2e_worlds/$1"
  made_by="$(stat -c '%n %Y %s' "$tool" "$FENWOLD"; find "$here/default_data" -type f -printf '%P %T@ %s\n' | sort)"
  case "$1" in online*) cache="" ;; esac
  if [ -n "$cache" ] && [ -f "$cache/made_by" ] && [ "$(cat "$cache/made_by")" = "$made_by" ]; then
    cp -a "$cache/home/." "$FENWOLD_HOME/" || fail "the kept world $cache was not copied"
    saved_games=$(dirname "$(find "$FENWOLD_HOME" -name saved_games.dat -print -quit)")
    "${NO_DISPLAY[@]}" "$tool" relocate "$saved_games" "$(cat "$cache/home_path")" >"$SCRATCH/make_world.log" 2>&1 ||
      fail "the kept world was not moved: $(tail -20 "$SCRATCH/make_world.log")"
    return 0
  fi
  "${NO_DISPLAY[@]}" "$tool" "$1" >"$SCRATCH/make_world.log" 2>&1 || fail "the saved world was not made: $(tail -20 "$SCRATCH/make_world.log")"
  [ -n "$cache" ] || return 0
  # Only the saved-games list may name the home's folder (the copy would name the wrong one).
  [ "$(grep -rlF "$FENWOLD_HOME" "$FENWOLD_HOME" | grep -v '/saved_games\.dat$')" = "" ] || return 0
  # Kept whole or not at all (a road that fails here still has its own world).
  local keeping="$cache.$$"
  rm -rf "$keeping" "$cache"
  mkdir -p "$keeping" && cp -a "$FENWOLD_HOME" "$keeping/home" && printf '%s\n' "$FENWOLD_HOME" >"$keeping/home_path" &&
    printf '%s\n' "$made_by" >"$keeping/made_by" && mv "$keeping" "$cache" || rm -rf "$keeping"
}

# A new start on the same home offers the world played last: the start screen does not show the game frame, and
# its "Continue" opens the world under it ($1 tells the browser's profile apart).
continue_on_a_new_start() {
  start_program
  start_browser "$1"
  close_getting_started
  game_frame_shows && fail "the start screen shows the game frame's colours"
  click_points "$START_SCREEN_CONTINUE"
  wait_for_game_frame
}

# The dates of the calendar strip's day cells: a grid of points over their digits.
strip_points() {
  local x y
  for y in 9 11 13; do
    for x in $(seq 395 2 455) $(seq 555 2 615); do printf '%s %s ' "$x" "$y"; done
  done
}
# The strip's colours at those points, into $SCRATCH/$1.
strip_colours() {
  timeout "$(scaled 60)" python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" "$(scaled 50)" $(strip_points) \
    >"$SCRATCH/$1" 2>&1 || fail "no calendar strip: $(cat "$SCRATCH/$1")"
}

# Starts the program and a browser and opens the saved world through the start screen's "Continue".
START_SCREEN_CONTINUE=216,238
open_saved_world() {
  start_program
  start_browser 1
  click_points "$START_SCREEN_CONTINUE"
  wait_for_game_frame
}

# An online league's lower bar holds the commissioner's log-in button where game_frame_shows probes the
# frame: the upper bar alone tells that the game frame shows.
online_frame_shows() {
  timeout "$(scaled 60)" python3 "$E2E_DIR/cdp_pixels.py" "$devtools_port" "$(scaled 50)" "${GAME_FRAME_UPPER_BAR%,*}" \
    "${GAME_FRAME_UPPER_BAR#*,}" >"$SCRATCH/frame_probe.log" 2>&1 || return 1
  near "$(sed -n 's/^probe //p' "$SCRATCH/frame_probe.log")" 152,178,215
}
# Starts the program and a browser ($1 tells its profile apart) and opens the saved online league through
# "Continue".
open_online_world() {
  start_program
  start_browser "$1"
  click_points "$START_SCREEN_CONTINUE"
  local deadline=$((SECONDS + $(scaled 90)))
  while ((SECONDS < deadline)); do
    online_frame_shows && return 0
    sleep 0.5
  done
  fail "the game frame never showed: $(cat "$SCRATCH/frame_probe.log")"
}

#!/usr/bin/env bash
# End-to-end test of the web front-end: fenwold with "web_server_mode" serves its page, the screen picture and
# clicks that quit it.
set -u
. "$(dirname "$0")/e2e_common.sh"
need_tool curl
need_tool convert
setup_run "$@"

# A run from the source tree only reads its "data" folder: nothing there is newer than this mark afterwards.
touch "$SCRATCH/start_mark"
start_background "$SCRATCH/fenwold.log" "${NO_DISPLAY[@]}" "$FENWOLD" web_server_mode web_server_port=0 --zirk-showdebug=all
FENWOLD_PID=$LAST_PID
wait_for_web_front_end "$FENWOLD_PID"

# The page, with the headers that keep it out of caches.
status=$("${CURL[@]}" -D "$SCRATCH/index.headers" -o "$SCRATCH/index.html" -w '%{http_code}' \
  $WEB/index.html) || fail "index.html did not answer"
[ "$status" = 200 ] || fail "index.html answered $status"
grep -qi '^Content-Type: text/html' "$SCRATCH/index.headers" || fail "index.html is not text/html"
grep -qi '^Cache-Control: no-cache, must-revalidate' "$SCRATCH/index.headers" || fail "index.html may be cached"
grep -q '<IMG SRC="/screen.jpg" ISMap>' "$SCRATCH/index.html" || fail "index.html shows no screen picture"

# The screen picture: a JPEG of 1024 x 768 below 716,800 bytes.
status=$("${CURL[@]}" -D "$SCRATCH/screen.headers" -o "$SCRATCH/screen.jpg" -w '%{http_code}' \
  $WEB/screen.jpg) || fail "screen.jpg did not answer"
[ "$status" = 200 ] || fail "screen.jpg answered $status"
grep -qi '^Content-Type: image/jpg' "$SCRATCH/screen.headers" || fail "screen.jpg is not image/jpg"
grep -qi '^Accept-Ranges: bytes' "$SCRATCH/screen.headers" || fail "screen.jpg lacks Accept-Ranges"
size=$(stat -c %s "$SCRATCH/screen.jpg")
[ "$size" -gt 0 ] && [ "$size" -lt 716800 ] || fail "screen.jpg has $size bytes"
if command -v identify >/dev/null 2>&1; then
  dimensions=$(identify -format '%wx%h' "$SCRATCH/screen.jpg") || fail "screen.jpg does not decode"
else
  # Without a decoder: the frame header (SOF0 or SOF2) gives height and width.
  offset=$(LC_ALL=C grep -obaP '\xFF[\xC0\xC2]' "$SCRATCH/screen.jpg" | head -1 | cut -d: -f1)
  [ -n "$offset" ] || fail "screen.jpg has no frame header"
  read -r h1 h2 w1 w2 < <(od -An -tu1 -j $((offset + 5)) -N4 "$SCRATCH/screen.jpg")
  dimensions="$((w1 * 256 + w2))x$((h1 * 256 + h2))"
fi
[ "$dimensions" = 1024x768 ] || fail "screen.jpg is $dimensions"

# Paths ignore case and a trailing slash.
status=$("${CURL[@]}" -o /dev/null -w '%{http_code}' $WEB/INDEX.HTML/)
[ "$status" = 200 ] || fail "/INDEX.HTML/ answered $status"

# An unknown name: 404 with the name escaped.
status=$("${CURL[@]}" -o "$SCRATCH/missing.html" -w '%{http_code}' "$WEB/no%3Cscript%3Ehere")
[ "$status" = 404 ] || fail "an unknown page answered $status"
grep -q '"no&lt;script&gt;here" was not found on this server' "$SCRATCH/missing.html" ||
  fail "the 404 page does not name the path escaped: $(cat "$SCRATCH/missing.html")"
grep -q '<script>' "$SCRATCH/missing.html" && fail "the 404 page carries the path as markup"

# A first start greets the user with "Getting Started" over the start screen; the white of its text at 700,400
# (the start screen's grass otherwise) tells whether it shows. Its "Continue" closes it.
text_red() {
  "${CURL[@]}" -o "$SCRATCH/probe.jpg" $WEB/screen.jpg && convert "$SCRATCH/probe.jpg" -format '%[fx:int(255*p{700,400}.r)]' info:
}
# Waits (at most 60 seconds) until the red there passes the test ("-gt 200", "-lt 100").
wait_for_text_red() {
  local i red
  for ((i = 0; i < 300; i++)); do
    red=$(text_red) && [ "$red" $1 ] && return 0
    sleep 0.2
  done
  return 1
}
wait_for_text_red "-gt 200" || fail "the Getting Started window did not show"
status=$("${CURL[@]}" -o /dev/null -w '%{http_code}' "$WEB/index.html?719,625")
[ "$status" = 200 ] || fail "the click on \"Continue\" answered $status"
wait_for_text_red "-lt 100" || fail "the Getting Started window did not close"

# Clicks on the picture choose the start screen's "Exit Game" and the quit question's "Yes" (points of the
# default skin's screen, as in test_browser_click.sh): the program ends with status 0.
for point in 950,750 675,479; do
  kill -0 "$FENWOLD_PID" 2>/dev/null || fail "fenwold ended before the click at $point"
  status=$("${CURL[@]}" -o /dev/null -w '%{http_code}' "$WEB/index.html?$point")
  [ "$status" = 200 ] || fail "the click page at $point answered $status"
done
wait_until 100 bash -c "! kill -0 $FENWOLD_PID 2>/dev/null" || fail "fenwold did not end after \"Yes\""
wait "$FENWOLD_PID"
status=$?
[ "$status" = 0 ] || fail "fenwold ended with status $status"
written=$(find "$E2E_DIR/../../data" -newer "$SCRATCH/start_mark" -not -path '*/fonts*' 2>/dev/null | head -5)
[ -z "$written" ] || fail "the run wrote into the source tree: $written"
echo "web front-end: page, picture, 404 and the quit clicks as expected"

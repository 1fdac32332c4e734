#!/usr/bin/env bash
# The optimised build and the installation, as a user gets them (scripts/test.sh runs this after the tests):
#
# 1. build/release as scripts/run.sh builds it (RelWithDebInfo); a compiler warning fails (some appear only in
#    an optimised build without sanitizers, which the test build cannot show);
# 2. cmake --install into a scratch DESTDIR with the prefix /usr, and the installed program, started from "/"
#    without a display, answers its web front-end with its start screen, then ends on SIGTERM;
# 3. the desktop entry and the AppStream metainfo validate;
# 4. cpack -G DEB makes the package, and lintian finds no error in it (its warnings are printed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/release"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/fenwold_install_XXXXXX")
pid=""
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
fail() {
  echo "check_install: $*" >&2
  exit 1
}

# 1. The optimised build, warning-free.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFENWOLD_TESTS=OFF -DFENWOLD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" 2>&1 | tee "$scratch/build.log" | grep -v '^\[' || true
[ "${PIPESTATUS[0]}" = 0 ] || fail "the release build failed"
if grep -q 'warning:' "$scratch/build.log"; then
  grep -B2 -A8 'warning:' "$scratch/build.log" >&2
  fail "the release build has $(grep -c 'warning:' "$scratch/build.log") warnings"
fi

# 2. Installed into a scratch root and started from "/".
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log" || fail "cmake --install failed"
program="$root/usr/games/fenwold"
[ -x "$program" ] || fail "no program at $program"
for file in share/applications/fenwold.desktop share/metainfo/org.fenwold.Baseball.metainfo.xml \
  share/man/man6/fenwold.6.gz share/icons/hicolor/48x48/apps/fenwold.png share/games/fenwold/skins \
  share/games/fenwold/default_data share/games/fenwold/quickstart_games/Majors.quick/world.dat; do
  [ -e "$root/usr/$file" ] || fail "the installation has no $file"
done
mkdir -p "$scratch/home"
(cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY FENWOLD_HOME="$scratch/home" ASAN_OPTIONS=detect_leaks=0 \
  "$program" web_server_port=0) >"$scratch/fenwold.log" 2>&1 &
pid=$!
deadline=$((SECONDS + 300))
web=""
while [ -z "$web" ] && ((SECONDS < deadline)); do
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended: $(tail -20 "$scratch/fenwold.log")"
  web=$(grep -o 'http://127.0.0.1:[0-9]*' "$scratch/fenwold.log" | head -1 || true)
  sleep 0.2
done
[ -n "$web" ] || fail "the installed program never printed its address"
until curl -sf -o "$scratch/screen.jpg" -m 20 "$web/screen.jpg"; do
  ((SECONDS < deadline)) || fail "the installed program never answered: $(tail -20 "$scratch/fenwold.log")"
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended: $(tail -20 "$scratch/fenwold.log")"
  sleep 0.5
done
[ -s "$scratch/screen.jpg" ] || fail "the installed program answered with an empty screen"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the installed program ended with status $status on SIGTERM"
# It wrote only into its home, never into its installation.
[ -z "$(find "$root" -newer "$scratch/install.log" -not -type d | head -1)" ] ||
  fail "the installed program wrote into its installation: $(find "$root" -newer "$scratch/install.log" -not -type d | head -3)"

# 3. The desktop entry and the metainfo.
desktop-file-validate "$root/usr/share/applications/fenwold.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/org.fenwold.Baseball.metainfo.xml" ||
  fail "the metainfo does not validate"

# 4. The Debian package.
(cd "$build" && cpack -G DEB >"$scratch/cpack.log") || fail "cpack failed: $(tail -20 "$scratch/cpack.log")"
package=$(ls -t "$build"/fenwold_*.deb | head -1)
dpkg-deb -I "$package" | grep -E '^ (Package|Version|Depends|Suggests):'
lintian --fail-on error --tag-display-limit 0 "$package" || fail "lintian found errors in $package"
echo "check_install: warning-free release build; installed program answered from $root; package $package"

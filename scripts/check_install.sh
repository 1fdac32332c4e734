#!/usr/bin/env bash
# The optimised build and the installation, as a user gets them (scripts/test.sh runs this after the tests):
#
# 1. a fresh clone of the tree (with the working tree's changes), built by scripts/build_release.sh as
#    scripts/run.sh builds it (RelWithDebInfo, target "fenwold"), in a folder outside the clone, as packagers
#    and IDEs build; a compiler warning fails (some appear only in an optimised build without sanitizers, which
#    the test build cannot show);
# 2. the README's two "cmake --install" commands after that build alone (a prefix of the user's own, and a
#    staged /usr tree in a scratch DESTDIR); install_manifest.txt lists every file the installation made, the
#    font links too, so that removing the files it lists leaves none; the program of the build folder and the
#    installed program, each started from "/" without a display, answer their web front-end with the start
#    screen, then end on SIGTERM;
# 3. the rest of the build's targets, warning-free too; the desktop entry and the AppStream metainfo validate;
# 4. cpack -G DEB makes the package, and lintian finds no error in it (its warnings are printed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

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
# The clone and its build lie side by side in the scratch folder, so ccache finds the same relative paths in
# every run.
export CCACHE_BASEDIR="$scratch"

# 1. A fresh clone with the working tree's changes (CI's clone has none), built outside the clone.
src="$scratch/src"
build="$scratch/build"
git clone --quiet --no-hardlinks "$top" "$src" || fail "the tree cannot be cloned"
git -C "$top" diff --binary HEAD >"$scratch/changes.diff"
[ ! -s "$scratch/changes.diff" ] || git -C "$src" apply --binary "$scratch/changes.diff" ||
  fail "the working tree's changes do not apply to the clone"
(cd "$top" && git ls-files --others --exclude-standard -z | xargs -0 -r cp --parents -t "$src")
"$src/scripts/build_release.sh" "$src" "$build" 2>&1 | tee "$scratch/build.log" | grep -v '^\[' || true
[ "${PIPESTATUS[0]}" = 0 ] || fail "the release build failed"

# 2. The README's installations of that build, and its program from the build folder and installed.
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log" || fail "cmake --install (staged /usr) failed"
cmake --install "$build" --prefix "$scratch/local" >"$scratch/install_local.log" ||
  fail "cmake --install --prefix failed"
[ -x "$scratch/local/games/fenwold" ] || fail "the installation into a prefix has no program"
# The manifest of that installation lists every file it made: removing them leaves no file (the font links
# included).
manifest="$build/install_manifest.txt"
grep -q '/fonts/DejaVuSans.ttf$' "$manifest" || fail "install_manifest.txt does not list the font links"
xargs -d '\n' rm -f -- <"$manifest"
leftover=$(find "$scratch/local" -not -type d | head -3)
[ -z "$leftover" ] || fail "removing the files install_manifest.txt lists leaves: $leftover"
program="$root/usr/games/fenwold"
[ -x "$program" ] || fail "no program at $program"
for file in share/applications/fenwold.desktop share/metainfo/org.fenwold.Baseball.metainfo.xml \
  share/man/man6/fenwold.6.gz share/icons/hicolor/48x48/apps/fenwold.png share/games/fenwold/skins \
  share/games/fenwold/default_data share/games/fenwold/quickstart_games/Majors.quick/world.dat \
  share/doc/fenwold/copyright share/doc/fenwold/changelog.gz; do
  [ -e "$root/usr/$file" ] || fail "the installation has no $file"
done
# Starts the program from "/" without a display in a home of its own; it answers its web front-end with a
# screen and ends on SIGTERM with status 0.
serves_start_screen() {
  local program=$1 home=$2 log=$2.log
  mkdir -p "$home"
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY FENWOLD_HOME="$home" ASAN_OPTIONS=detect_leaks=0 \
    "$program" web_server_port=0) >"$log" 2>&1 &
  pid=$!
  local deadline=$((SECONDS + 300)) web=""
  while [ -z "$web" ] && ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || fail "$program ended: $(tail -20 "$log")"
    web=$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -1 || true)
    sleep 0.2
  done
  [ -n "$web" ] || fail "$program never printed its address"
  until curl -sf -o "$home.jpg" -m 20 "$web/screen.jpg"; do
    ((SECONDS < deadline)) || fail "$program never answered: $(tail -20 "$log")"
    kill -0 "$pid" 2>/dev/null || fail "$program ended: $(tail -20 "$log")"
    sleep 0.5
  done
  [ -s "$home.jpg" ] || fail "$program answered with an empty screen"
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "$program ended with status $status on SIGTERM"
}
serves_start_screen "$build/fenwold" "$scratch/build_home"
serves_start_screen "$program" "$scratch/home"
# It wrote only into its home, never into its installation.
[ -z "$(find "$root" -newer "$scratch/install.log" -not -type d | head -1)" ] ||
  fail "the installed program wrote into its installation: $(find "$root" -newer "$scratch/install.log" -not -type d | head -3)"

# 3. The rest of the build, and every warning of it.
cmake --build "$build" 2>&1 | tee -a "$scratch/build.log" | grep -v '^\[' || true
[ "${PIPESTATUS[0]}" = 0 ] || fail "the release build of the other targets failed"
if grep -q 'warning:' "$scratch/build.log"; then
  grep -B2 -A8 'warning:' "$scratch/build.log" >&2
  fail "the release build has $(grep -c 'warning:' "$scratch/build.log") warnings"
fi

# 3. The desktop entry and the metainfo.
desktop-file-validate "$root/usr/share/applications/fenwold.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/org.fenwold.Baseball.metainfo.xml" ||
  fail "the metainfo does not validate"

# 4. The Debian package.
(cd "$build" && cpack -G DEB >"$scratch/cpack.log") || fail "cpack failed: $(tail -20 "$scratch/cpack.log")"
package=$(ls -t "$build"/fenwold_*.deb | head -1)
dpkg-deb -I "$package" | grep -E '^ (Package|Version|Depends|Suggests):'
lintian --fail-on error --tag-display-limit 0 "$package" || fail "lintian found errors in $package"
echo "check_install: a fresh clone built outside it, warning-free; installed by the README's commands; its programs answered; package lintian-clean"

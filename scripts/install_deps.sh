#!/usr/bin/env bash
# Installs what Fenwold Baseball needs on a Debian 12 machine. Runs apt-get only when something is missing.
#
#   scripts/install_deps.sh run    what building and running the program needs (scripts/run.sh)
#   scripts/install_deps.sh test   that, and the test tools and servers (scripts/test.sh, CI); the default
#
# Nothing is written into the source tree: the build puts the program's fonts and its preset game beside the
# program.
set -euo pipefail

mode="${1:-test}"

# Building and running: the compiler and build tools, the libraries the program links, the fonts (the build
# copies DejaVu Sans beside the program; logos are lettered in the others) and the speech program.
run_packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev libexpat1-dev
  libsdl2-dev libcurl4-openssl-dev libssl-dev liblzma-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-linuxlibertine espeak-ng
)
# Testing: the test frameworks, the test build's compiler (clang, with the sanitizers and the fuzzer) and
# linker, the browser and display of the end-to-end tests, the page checkers, the servers the online tests
# talk to, and the checkers of the installed desktop entry, metainfo and Debian package.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick chromium curl clang libclang-rt-14-dev lld librsvg2-bin tidy
  mariadb-server mariadb-client sqlite3
  linkchecker
  pure-ftpd python3-aiosmtpd openssl
  desktop-file-utils appstream lintian
)

case "$mode" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

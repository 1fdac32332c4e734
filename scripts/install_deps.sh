#!/usr/bin/env bash
# Installs what building, running and testing Fenwold Baseball needs on a
# Debian 12 machine. Runs apt-get only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev libexpat1-dev
  libsdl2-dev libcurl4-openssl-dev libssl-dev espeak-ng fonts-dejavu-core
  fonts-dejavu-extra fonts-liberation2 fonts-linuxlibertine
  xvfb xauth imagemagick chromium curl python3 clang libclang-rt-14-dev librsvg2-bin tidy
  mariadb-server mariadb-client sqlite3
  linkchecker
  liblzma-dev pure-ftpd python3-aiosmtpd openssl
)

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

# The default skin's fonts: regular and bold DejaVu Sans from fonts-dejavu-core,
# copied into the skin's "fonts" folder (not kept in the repository).
top=$(cd "$(dirname "$0")/.." && pwd)
skin_fonts="$top/data/skins/wexo default/fonts"
mkdir -p "$skin_fonts"
for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  [ -s "$skin_fonts/$font" ] || cp "/usr/share/fonts/truetype/dejavu/$font" "$skin_fonts/$font"
done

# The program's own fonts folder ("$FONTDATA", which the start-up requires): the same DejaVu fonts,
# copied into data/fonts (not kept in the repository).
program_fonts="$top/data/fonts"
mkdir -p "$program_fonts"
for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  [ -s "$program_fonts/$font" ] || cp "/usr/share/fonts/truetype/dejavu/$font" "$program_fonts/$font"
done

# The start screen's preset game, data/quickstart_games/Majors.quick (not kept in the repository): a new
# world made from the shipped world data by the make_quickstart_game tool of a build, once one is built.
quick="$top/data/quickstart_games/Majors.quick"
if [ ! -s "$quick/world.dat" ]; then
  tool=$(ls -t "$top"/build/*/make_quickstart_game 2>/dev/null | head -n 1 || true)
  if [ -n "$tool" ]; then
    ASAN_OPTIONS=detect_leaks=0 "$tool" "$top/data" || echo "The preset game could not be made ($tool)."
  else
    echo "The preset game is made by scripts/install_deps.sh once a build holds make_quickstart_game."
  fi
fi

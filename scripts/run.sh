#!/usr/bin/env bash
# Installs the build dependencies, builds Fenwold Baseball and starts it.
# Arguments are passed to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install_deps.sh" run
build="$top/build/release"
"$top/scripts/build_release.sh" "$top" "$build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; fenwold serves its screen to a browser and prints the address (see README)" >&2
fi
exec "$build/fenwold" "$@"

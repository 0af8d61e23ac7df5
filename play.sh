#!/usr/bin/env bash
# Builds the game and starts it. With --build-only it stops after the build.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
  cd "$root"
  tools/install-packages.sh
  [[ -f build/build.ninja ]] || cmake --preset optimised
  cmake --build --preset optimised --target glorvane playtest
)
[[ ${1:-} == --build-only ]] || exec "$root/build/glorvane" "$@"

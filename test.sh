#!/usr/bin/env bash
# Runs every check: formatting, the recorded runs in the optimised build, and the rest under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh
tools/format.sh --check
for preset in optimised sanitized; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done

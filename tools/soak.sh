#!/usr/bin/env bash
# An hour of random presses on each of 20 seeds, from empty and from advanced saves, under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitized >/dev/null
cmake --build --preset sanitized --target monkey
for seed in {1..20}; do
  ((seed % 4 == 0)) && echo "$seed 60" || echo "$seed 60 advanced"
done | xargs -P "$(nproc)" -L 1 -t build-sanitized/monkey
echo "All 20 hours passed."

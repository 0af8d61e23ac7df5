#!/usr/bin/env bash
# Formats every C++ file. With --check it changes nothing and fails if a file is out of shape.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run -Werror)
find src tests tools benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format "${options[@]}"

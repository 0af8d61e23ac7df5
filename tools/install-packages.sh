#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -v -e '^#' -e '^$' packages.txt)
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  # Debian leaves sudo out when a root password is set at install time: su asks for that password instead.
  if command -v sudo >/dev/null; then as_root=(sudo); else as_root=(su root -c 'exec "$0" "$@"' --); fi
fi
# One command, so that su asks once.
"${as_root[@]}" sh -c 'apt-get update && exec env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"' \
  sh "${missing[@]}"

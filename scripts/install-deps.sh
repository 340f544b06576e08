#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that this machine lacks.
# Runs apt-get update only when something is missing; works as root or through sudo.
# With --web it also installs scripts/web-packages.txt and makes sure apt can fetch source
# packages (deb-src lines for the mirrors this machine already uses), for the browser build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lists=("$here/debian-packages.txt")
web=0
if [ "${1:-}" = "--web" ]; then
  web=1
  lists+=("$here/web-packages.txt")
fi
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  as_root=(false)
fi
export DEBIAN_FRONTEND=noninteractive
sources_added=0
if [ "$web" -eq 1 ] && ! "$here/add-deb-src.sh" --check; then
  "${as_root[@]}" "$here/add-deb-src.sh"
  sources_added=1
fi
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  if [ "$sources_added" -eq 1 ]; then "${as_root[@]}" apt-get update; fi
  exit 0
fi
echo "Installing missing packages: ${missing[*]}"
if [ "${as_root[*]}" = "false" ]; then
  echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

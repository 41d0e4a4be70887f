#!/bin/bash
# install-packages.sh SECTION...: installs what is missing from those sections of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
  exit 0
fi

missing=()
for section in "$@"; do
  while read -r package; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
  done < <(awk -v wanted="[$section]" '/^\[/ {inside = $1 == wanted} inside && /^[a-z]/ {print $1}' \
    packages.txt)
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update || echo "Going on with the package lists as they are." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"

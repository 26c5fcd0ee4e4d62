#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvane need.
# Runs apt-get update once and installs only what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libzip-dev zlib1g-dev libdeflate-dev
  calibre pdf2djvu djvulibre-bin poppler-utils
  fonts-liberation fonts-dejavu-core xvfb xauth xdg-utils file dbus-daemon
  zip unzip libarchive-tools
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian
)
# In CI, root on a throw-away machine: what the README's cluster recipes run on
# (tests/cluster/check-recipes.sh starts its own daemons from them).
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
  PACKAGES+=(slurm-wlm munge parallel openssh-server openssh-client jq python3)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "setup: installing needs root. Run as root, or install these packages:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"

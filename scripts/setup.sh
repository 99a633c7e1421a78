#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
# With --packaging also the tools that build and check the Debian package.
set -euo pipefail
PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-webengine-dev
  libgl-dev fonts-dejavu-core
  fonts-crosextra-carlito fonts-liberation poppler-utils
  # The hicolor PNG icons are rendered from the SVG at build time.
  librsvg2-bin
  # The manual pages are checked by man itself.
  man-db
  # Qt's own texts (message-box buttons, file and print dialogs) in Polish.
  qt6-translations-l10n
  # bench_monitor runs the program under a virtual X server and watches for its window.
  xvfb xdotool
)
if [ "${1:-}" = "--packaging" ]; then
  PACKAGES+=(dpkg-dev file lintian desktop-file-utils appstream shared-mime-info)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

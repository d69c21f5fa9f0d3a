#!/usr/bin/env bash
# Installs the Debian packages the build needs that are not installed yet.
# Installing needs root, or sudo for a normal user.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libfreetype-dev fonts-dejavu-core
  xvfb x11-apps xauth imagemagick xdotool
  libgl-dev libegl-dev libgl1-mesa-dri
  libavformat-dev libavcodec-dev libswscale-dev
  espeak-ng
  libcairo2-dev libcups2-dev poppler-utils
  clang
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root or sudo to install them." >&2
  exit 1
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
# With the argument "run", only those that building the program needs.
set -euo pipefail
packages=(g++ cmake ninja-build libfltk1.3-dev)
if [ "${1:-}" != run ]; then
  packages+=(clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev
    libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick ghostscript
    tesseract-ocr python3)
fi
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
  --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program or the tests need and
# this machine lacks. Quick when nothing is missing: it asks apt only for absent packages.
#   tools/install-deps.sh            what the program needs
#   tools/install-deps.sh --tests    that, plus the test and benchmark tools
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgl-dev libx11-dev fonts-liberation2 fonts-wine fonts-dejavu-core fonts-urw-base35)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libbenchmark-dev poppler-utils xvfb xauth clang-format)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"

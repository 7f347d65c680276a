#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test and play.
# Idempotent: packages already present are skipped, so a second run is quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libgles-dev libegl-dev libgl-dev mesa-utils libgl1-mesa-dri
  libopenal-dev libstb-dev libfreetype-dev fonts-dejavu-core
  libglm-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev liblzma-dev libsqlite3-dev libnotify-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

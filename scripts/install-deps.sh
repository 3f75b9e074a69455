#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the program and the tests need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite libqt6svg6
  qt6-qpa-plugins qt6-translations-l10n libgl-dev libxkbcommon-dev
  libjpeg62-turbo-dev nettle-dev libsqlite3-dev libgtest-dev libgmock-dev
  fonts-noto-cjk fonts-dejavu-core
  sqlite3 desktop-file-utils iproute2 xvfb
  clang-14 libclang-rt-14-dev llvm-14 lld
  valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it. The program speaks on loopback only (its new
# database holds the PC address 127.0.0.1).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target tavix
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting with the offscreen platform." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/bin/tavix
